#pragma once
// firetrain-import: a department's roster, hours and rates read from CSV
// files in the columns of firetrain-export, into its current set.
#include <ostream>

#include "tools/import/apply.h"

namespace ft::importer {

// Runs the import for the command line; what it did (or, for a dry run,
// would do) goes to out, faults and messages to err. Returns the exit
// status: 0 done, nothing to change, or a dry run without fault; 1 a fault
// in the files (nothing written), or the folder cannot take them; 2 an
// option refused. hooks are for tests that stop the run while it writes.
int RunImport(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
              const ImportHooks& hooks = {});

}  // namespace ft::importer
