#pragma once
// The files named on the command line read row by row into the changes
// they give, every field checked; each fault is told as it is found.
#include <string>
#include <vector>

#include "tools/import/changes.h"
#include "tools/import/faults.h"
#include "tools/import/options.h"

namespace ft::importer {

// Reads the files, in order, into changes. A file that cannot be opened
// or read (missing, a folder, a read error) is a fault of its own. The
// bytes are read in the encoding asked for; the fields are separated by
// the delimiter asked for (0: by what a first line "sep=" names, else by
// commas, or by semicolons where only they split the header into the
// columns the import reads).
void ReadFiles(const std::vector<std::string>& files, Encoding encoding, char delimiter,
               Changes& changes, FaultLog& log);

}  // namespace ft::importer
