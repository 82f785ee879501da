#pragma once
// The header row of a file: which of the export's columns it holds, and in
// which of the export's forms.
//
//   id,name                               the roster
//   id,name,month,level,category,hours    one row per hours cell (with
//                                         rate, title and amount as well)
//   id,name,month,"1 FIRE",...,"28"       one row per fire fighter and
//                                         month, a column per category (the
//                                         wide form, level I unless a level
//                                         column names another)
//
// id is always there; the others as the file needs them, in any order.
#include <string>
#include <variant>
#include <vector>

#include "tools/import/faults.h"

namespace ft::importer {

enum class ColumnKind {
  Id,
  Name,
  Month,
  Level,
  Category,
  Hours,          // the hours of the row's cell
  Rate,           // the month's rate
  CategoryHours,  // the wide form: the hours of one category
  Computed,       // title, amount, and the wide form's total hours: not read
  Unnamed,        // no heading: its fields must be empty
};

struct Column {
  ColumnKind kind = ColumnKind::Computed;
  std::string heading;  // as the file writes it, blanks around it taken away
  int category = 0;     // 1..28 for CategoryHours
};

struct FileColumns {
  std::vector<Column> columns;  // by field, from the first
  bool wide = false;            // a column per category
  bool cells = false;           // its rows name hours cells
  bool name = false;            // it has a name column
};

// The columns of a header row (the headings as UTF-8 texts), or what is
// wrong with them, each fault naming its column.
std::variant<FileColumns, std::vector<Fault>> ReadHeader(const std::vector<std::string>& headings,
                                                         Source at);

}  // namespace ft::importer
