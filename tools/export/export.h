#pragma once
// firetrain-export: a department's training hours as CSV on standard output,
// or with --xlsx FILE as a workbook in FILE.
#include <ostream>

namespace ft::exporter {

// Runs the export for the command line; the rows go to out (nothing, with
// --xlsx), messages to err. Returns the exit status: 0 done, 1 the folder is not a department or
// a file cannot be read (nothing but the header may then have been written,
// or, for a fault of the disk while reading, the rows before it; a workbook
// is then not written, and a FILE that stood there stands as it was), 2 an
// option refused.
int RunExport(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace ft::exporter
