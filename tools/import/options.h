#pragma once
// The command line of firetrain-import:
//   firetrain-import [--year current|prior] [--replace | --merge] [--dry-run] DIR FILE.csv...
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "toolkit/exit_now.h"
#include "tools/import/apply.h"

namespace ft::importer {

struct ImportOptions {
  Year year = Year::Current;
  bool replace = false;  // make the set anew from the files; else merge them into it
  bool dryRun = false;
  std::string dir;
  std::vector<std::string> files;
};

std::variant<ImportOptions, ExitNow> ParseImportOptions(int argc, const char* const* argv,
                                                        std::ostream& out, std::ostream& err);

}  // namespace ft::importer
