/*
 * Turns a header row into columns, heading i giving column i, and settles which form the file has.
 * Each heading is tried as a named column, then as a category's column, and one with text that is
 * neither is refused. A HeaderReading carries the columns, the faults and the places already taken
 * through these steps. The form is checked last, since it depends on the whole row. Faults are
 * gathered rather than ending the reading, and a single one means that the caller gets the faults
 * and no columns.
 */
#include "tools/import/header.h"

#include <array>
#include <optional>
#include <string_view>

#include "toolkit/latin1.h"
#include "tools/import/text.h"

namespace ft::importer {

namespace {

// Only A to Z change, whatever the locale; the bytes of UTF-8 characters beyond ASCII lie outside
// that range and pass through untouched.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The category of a heading "N" or "N TITLE" (N from 1 to 28, leading
// zeros allowed); 0 for a heading of that form with another number;
// std::nullopt for a heading of another form.
std::optional<int> CategoryOfHeading(std::string_view heading) {
  std::size_t digits = 0;
  while (digits < heading.size() && heading[digits] >= '0' && heading[digits] <= '9') ++digits;
  // The digits must be the whole heading or be followed by a blank: "7" and "07 TITLE" go on,
  // while "7th" and "TITLE" are of another form.
  if (digits == 0 || (digits < heading.size() && heading[digits] != ' ')) return std::nullopt;
  int number = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    number = number * 10 + (heading[i] - '0');
    // Leaving here keeps a long run of digits from overflowing the int: "290" gives 2, then 29,
    // and returns before its last digit is added.
    if (number > 28) return 0;
  }
  return number >= 1 ? number : 0;
}

struct Named {
  std::string_view heading;
  ColumnKind kind;
};
// The headings stand in lower case because TakeNamed compares them with a lowered heading. title
// and amount share a kind, so a second column is recognised by its index in this table, not by its
// kind.
constexpr std::array<Named, 9> NamedColumns{{{"id", ColumnKind::Id},
                                             {"name", ColumnKind::Name},
                                             {"month", ColumnKind::Month},
                                             {"level", ColumnKind::Level},
                                             {"category", ColumnKind::Category},
                                             {"hours", ColumnKind::Hours},
                                             {"rate", ColumnKind::Rate},
                                             {"title", ColumnKind::Computed},
                                             {"amount", ColumnKind::Computed}}};

constexpr const char* KnownColumns =
    "id, name, month, level, category, hours, rate, title, amount, or a category's column "
    "headed \"N\" or \"N TITLE\"";

std::string HeadingOf(ColumnKind kind) {
  for (const Named& n : NamedColumns) {
    if (n.kind == kind) return std::string(n.heading);
  }
  return "";
}

std::string ColumnNumber(std::size_t i) { return "column " + std::to_string(i + 1); }

// A header row as it is read: the columns so far, the faults, and where
// each named column and each category stands, for the second of a kind.
struct HeaderReading {
  Source at;
  FileColumns file;
  std::vector<Fault> faults;
  std::array<std::optional<std::size_t>, NamedColumns.size()> named{};
  // Indexed by the category itself, hence 29 places for 1 to 28; place 0 stays empty.
  std::array<std::optional<std::size_t>, 29> categories{};
};

void Refuse(HeaderReading& r, const std::string& column, const std::string& what) {
  r.faults.push_back({r.at, column, what});
}

// A column missing for more than one reason is told once.
void Missing(HeaderReading& r, const std::string& column, const std::string& why) {
  for (const Fault& f : r.faults) {
    if (f.column == column && f.what.starts_with("missing")) return;
  }
  Refuse(r, column, "missing: " + why);
}

// Whether the heading names one of the named columns (any case).
bool TakeNamed(HeaderReading& r, Column& column, const std::string& label, std::size_t i) {
  const std::string lower = Lower(column.heading);
  bool known = false;
  for (std::size_t k = 0; k < NamedColumns.size(); ++k) {
    if (lower != NamedColumns[k].heading) continue;
    known = true;
    column.kind = NamedColumns[k].kind;
    if (r.named[k]) {
      Refuse(r, label,
             "a second " + std::string(NamedColumns[k].heading) + " column (" +
                 ColumnNumber(*r.named[k]) + " is one)");
    }
    // The newest place is kept, so with id in columns 1, 3 and 6 the fault for column 6 points at
    // column 3.
    r.named[k] = i;
  }
  return known;
}

// Whether the heading is of a category's column, "N" or "N TITLE".
bool TakeCategory(HeaderReading& r, Column& column, const std::string& label, std::size_t i) {
  const std::optional<int> category = CategoryOfHeading(column.heading);
  if (!category) return false;
  // A number out of range is told here and still answered with true, so that ReadHeading does not
  // refuse the heading again as unknown.
  if (*category == 0) {
    Refuse(r, label, "not a category's column: categories are 1 to 28");
    return true;
  }
  column.kind = ColumnKind::CategoryHours;
  column.category = *category;
  const auto c = static_cast<std::size_t>(*category);
  if (r.categories[c]) {
    Refuse(r, label,
           "a second column for category " + std::to_string(*category) + " (" +
               ColumnNumber(*r.categories[c]) + " is one)");
  }
  r.categories[c] = i;
  r.file.wide = true;
  return true;
}

void RefuseUnknown(HeaderReading& r, const Column& column, const std::string& label) {
  std::string what = "not a column the import reads (it reads " + std::string(KnownColumns) + ")";
  // A header such as "id;name;month" comes in as one heading that matches nothing, so the likely
  // cause is told with the fault.
  if (column.heading.find(';') != std::string::npos) {
    what +=
        "; the fields seem to be separated by semicolons, and a CSV file separates them "
        "by commas";
  }
  Refuse(r, label, what);
}

// The column of heading i.
Column ReadHeading(HeaderReading& r, std::size_t i, const std::string& heading) {
  // A column that is refused keeps the kind Computed it starts with, so CheckForm does not take it
  // for one the file needs. It is returned all the same, which keeps the columns in step with the
  // fields.
  Column column;
  // Checked before the heading is stored, so the fault names the column by its number and not by
  // unreadable bytes.
  if (!IsUtf8(heading)) {
    Refuse(r, ColumnNumber(i), "the heading is not UTF-8 (save the file as CSV in UTF-8)");
    return column;
  }
  column.heading = std::string(Trimmed(heading));
  const std::string label = column.heading.empty() ? ColumnNumber(i) : column.heading;
  if (TakeNamed(r, column, label, i)) return column;
  if (column.heading.empty()) {
    column.kind = ColumnKind::Unnamed;
    return column;
  }
  if (!TakeCategory(r, column, label, i)) RefuseUnknown(r, column, label);
  return column;
}

bool Has(const FileColumns& file, ColumnKind kind) {
  for (const Column& c : file.columns) {
    if (c.kind == kind) return true;
  }
  return false;
}

std::string FirstHeading(const FileColumns& file, ColumnKind kind) {
  for (const Column& c : file.columns) {
    if (c.kind == kind) return c.heading;
  }
  return "";
}

// Unlike the cells form, this one does not ask for a level column.
void CheckWideForm(HeaderReading& r) {
  // The wide form's hours column is the total of its categories.
  for (Column& c : r.file.columns) {
    if (c.kind == ColumnKind::Hours) c.kind = ColumnKind::Computed;
  }
  if (Has(r.file, ColumnKind::Category)) {
    Refuse(r, FirstHeading(r.file, ColumnKind::Category),
           "a category column cannot stand beside a column per category");
  }
  if (!Has(r.file, ColumnKind::Month)) {
    Missing(r, "month", "a file with a column per category names the month of its hours");
  }
  r.file.cells = true;
}

void CheckCellsForm(HeaderReading& r) {
  // Each absent column gets a fault of its own: "id,hours" is told that month, level and category
  // are missing.
  for (const ColumnKind kind :
       {ColumnKind::Month, ColumnKind::Level, ColumnKind::Category, ColumnKind::Hours}) {
    if (Has(r.file, kind)) continue;
    Missing(r, HeadingOf(kind),
            "a file of hours cells names each cell by month, level and category, with its "
            "hours");
  }
  r.file.cells = true;
}

// The columns the file's form needs beside one another.
void CheckForm(HeaderReading& r) {
  const FileColumns& file = r.file;
  r.file.name = Has(file, ColumnKind::Name);
  if (!Has(file, ColumnKind::Id)) Missing(r, "id", "every file names its fire fighters by ID");
  // The wide form is tested first because such a file may also have level or hours columns, which
  // would otherwise send it to the cells form. A file with neither form's columns, such as
  // "id,name", leaves cells false.
  if (file.wide) {
    CheckWideForm(r);
  } else if (Has(file, ColumnKind::Level) || Has(file, ColumnKind::Category) ||
             Has(file, ColumnKind::Hours)) {
    CheckCellsForm(r);
  }
  // In a file without a month this may be the second reason for the same fault; Missing then keeps
  // the first.
  if (Has(file, ColumnKind::Rate) && !Has(file, ColumnKind::Month)) {
    Missing(r, "month", "a rate is the rate of a month");
  }
}

}  // namespace

std::variant<FileColumns, std::vector<Fault>> ReadHeader(const std::vector<std::string>& headings,
                                                         Source at) {
  HeaderReading r;
  r.at = at;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    r.file.columns.push_back(ReadHeading(r, i, headings[i]));
  }
  CheckForm(r);
  // The moves are written out because a member of a local object is not moved by a plain return
  // and would be copied.
  if (!r.faults.empty()) return std::move(r.faults);
  return std::move(r.file);
}

}  // namespace ft::importer
