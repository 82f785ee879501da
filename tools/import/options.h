#pragma once
// The command line of firetrain-import:
//   firetrain-import [--year current|prior] [--replace | --merge] [--dry-run]
//                    [--encoding utf-8|cp1252|latin1] [--delimiter ,|;] DIR FILE.csv...
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "toolkit/exit_now.h"
#include "tools/import/apply.h"

namespace ft::importer {

// How the bytes of the files stand for their characters.
enum class Encoding { Utf8, Cp1252, Latin1 };

struct ImportOptions {
  Year year = Year::Current;
  bool replace = false;  // make the set anew from the files; else merge them into it
  bool dryRun = false;
  Encoding encoding = Encoding::Utf8;
  char delimiter = 0;  // ',' or ';' as asked for; 0: found from each file
  std::string dir;
  std::vector<std::string> files;
};

std::variant<ImportOptions, ExitNow> ParseImportOptions(int argc, const char* const* argv,
                                                        std::ostream& out, std::ostream& err);

}  // namespace ft::importer
