#pragma once
// The command line of firetrain-export:
//   firetrain-export [--set current|history] [--year current|prior] [--wide] [--bom] DIR
//   firetrain-export --shortfalls [--through MONTH] [--bom] DIR
//   firetrain-export [--set current|history] [--year current|prior] --xlsx FILE DIR
#include <ostream>
#include <string>
#include <variant>

#include "records/files.h"
#include "toolkit/exit_now.h"
#include "tools/export/export_set.h"

namespace ft::exporter {

struct ExportOptions {
  const FileSet* set = &CurrentSet;
  Year year = Year::Current;
  bool wide = false;
  bool bom = false;         // the UTF-8 byte-order mark first, for a spreadsheet to read UTF-8
  bool shortfalls = false;  // who is behind the training requirements, instead of the hours
  int through = 0;          // the last calendar month counted; 0: this month
  std::string xlsx;         // the workbook to write in place of the CSV; empty for the CSV
  std::string dir;
};

std::variant<ExportOptions, ExitNow> ParseExportOptions(int argc, const char* const* argv,
                                                        std::ostream& out, std::ostream& err);

}  // namespace ft::exporter
