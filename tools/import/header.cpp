#include "tools/import/header.h"

#include <array>
#include <optional>
#include <string_view>

#include "tools/import/text.h"
#include "toolkit/latin1.h"

namespace ft::importer {

namespace {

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
  if (digits == 0 || (digits < heading.size() && heading[digits] != ' ')) return std::nullopt;
  int number = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    number = number * 10 + (heading[i] - '0');
    if (number > 28) return 0;
  }
  return number >= 1 ? number : 0;
}

struct Named {
  std::string_view heading;
  ColumnKind kind;
};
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

}  // namespace

std::variant<FileColumns, std::vector<Fault>> ReadHeader(const std::vector<std::string>& headings,
                                                         Source at) {
  FileColumns file;
  std::vector<Fault> faults;
  const auto fault = [&](const std::string& column, const std::string& what) {
    faults.push_back({at, column, what});
  };
  // A column missing for more than one reason is told once.
  const auto missing = [&](const std::string& column, const std::string& why) {
    for (const Fault& f : faults) {
      if (f.column == column && f.what.starts_with("missing")) return;
    }
    fault(column, "missing: " + why);
  };
  // Where each named column and each category stands, for the second of a kind.
  std::array<std::optional<std::size_t>, NamedColumns.size()> named{};
  std::array<std::optional<std::size_t>, 29> categories{};
  for (std::size_t i = 0; i < headings.size(); ++i) {
    Column column;
    if (!IsUtf8(headings[i])) {
      fault(ColumnNumber(i), "the heading is not UTF-8 (save the file as CSV in UTF-8)");
      file.columns.push_back(column);
      continue;
    }
    column.heading = std::string(Trimmed(headings[i]));
    const std::string label = column.heading.empty() ? ColumnNumber(i) : column.heading;
    const std::string lower = Lower(column.heading);
    bool known = false;
    for (std::size_t k = 0; k < NamedColumns.size(); ++k) {
      if (lower != NamedColumns[k].heading) continue;
      known = true;
      column.kind = NamedColumns[k].kind;
      if (named[k]) {
        fault(label, "a second " + std::string(NamedColumns[k].heading) + " column (" +
                         ColumnNumber(*named[k]) + " is one)");
      }
      named[k] = i;
    }
    if (!known && column.heading.empty()) {
      known = true;
      column.kind = ColumnKind::Unnamed;
    }
    if (!known) {
      if (const std::optional<int> category = CategoryOfHeading(column.heading)) {
        known = true;
        if (*category == 0) {
          fault(label, "not a category's column: categories are 1 to 28");
        } else {
          column.kind = ColumnKind::CategoryHours;
          column.category = *category;
          const auto c = static_cast<std::size_t>(*category);
          if (categories[c]) {
            fault(label, "a second column for category " + std::to_string(*category) + " (" +
                             ColumnNumber(*categories[c]) + " is one)");
          }
          categories[c] = i;
          file.wide = true;
        }
      }
    }
    if (!known) {
      std::string what =
          "not a column the import reads (it reads " + std::string(KnownColumns) + ")";
      if (column.heading.find(';') != std::string::npos) {
        what +=
            "; the fields seem to be separated by semicolons, and a CSV file separates them "
            "by commas";
      }
      fault(label, what);
    }
    file.columns.push_back(column);
  }

  const auto has = [&](ColumnKind kind) {
    for (const Column& c : file.columns) {
      if (c.kind == kind) return true;
    }
    return false;
  };
  const auto first = [&](ColumnKind kind) -> std::string {
    for (const Column& c : file.columns) {
      if (c.kind == kind) return c.heading;
    }
    return "";
  };
  file.name = has(ColumnKind::Name);
  if (!has(ColumnKind::Id)) missing("id", "every file names its fire fighters by ID");
  if (file.wide) {
    // The wide form's hours column is the total of its categories.
    for (Column& c : file.columns) {
      if (c.kind == ColumnKind::Hours) c.kind = ColumnKind::Computed;
    }
    if (has(ColumnKind::Category)) {
      fault(first(ColumnKind::Category),
            "a category column cannot stand beside a column per category");
    }
    if (!has(ColumnKind::Month)) {
      missing("month", "a file with a column per category names the month of its hours");
    }
    file.cells = true;
  } else if (has(ColumnKind::Level) || has(ColumnKind::Category) || has(ColumnKind::Hours)) {
    for (const ColumnKind kind :
         {ColumnKind::Month, ColumnKind::Level, ColumnKind::Category, ColumnKind::Hours}) {
      if (has(kind)) continue;
      missing(HeadingOf(kind),
              "a file of hours cells names each cell by month, level and category, with its "
              "hours");
    }
    file.cells = true;
  }
  if (has(ColumnKind::Rate) && !has(ColumnKind::Month)) {
    missing("month", "a rate is the rate of a month");
  }
  if (!faults.empty()) return faults;
  return file;
}

}  // namespace ft::importer
