#pragma once
// The command line of firetrain-import:
//   firetrain-import [--year current|prior] [--replace | --merge] [--dry-run] DIR FILE.csv...
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "tools/import/apply.h"

namespace ft::importer {

struct ImportOptions {
  Year year = Year::Current;
  bool replace = false;  // make the set anew from the files; else merge them into it
  bool dryRun = false;
  std::string dir;
  std::vector<std::string> files;
};

// The exit status when the command line ends the run before any import:
// 0 after --help (the usage on out), 2 for an option refused (why on err).
struct ExitNow {
  int status;
};

std::variant<ImportOptions, ExitNow> ParseImportOptions(int argc, const char* const* argv,
                                                        std::ostream& out, std::ostream& err);

}  // namespace ft::importer
