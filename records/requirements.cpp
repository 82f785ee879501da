/*
 * Turns the text of a requirements file into checked requirements, and requirements back into
 * text. Parsing goes line by line: a line is split into fields, the first line that is not blank
 * maps the columns, and each later one is read through that map. The helpers add to one shared
 * list of faults and compare its size with that on entry to tell whether they succeeded. Places
 * are checked for duplicates once all lines are read, and a single fault withholds every
 * requirement.
 */
#include "records/requirements.h"

#include <algorithm>
#include <array>
#include <optional>

#include "records/control.h"
#include "records/detail_fields.h"
#include "records/files.h"
#include "records/format.h"
#include "storage/files.h"
#include "storage/record_file.h"

namespace ft {

namespace {

// The order here is the index used by the four constants below, by Columns::field and by the flags
// in ReadHeader, so all of them must change together.
constexpr std::array<std::string_view, 4> Headings{"category", "level", "hours", "per"};
constexpr std::size_t CategoryColumn = 0;
constexpr std::size_t LevelColumn = 1;
constexpr std::size_t HoursColumn = 2;
constexpr std::size_t PerColumn = 3;

// The file is small; a longer one is not a requirements file, and a value
// in a fault is shown only this long.
constexpr std::size_t MostShownValue = 24;
// Every requirement there can be takes a few KB.
constexpr std::size_t MostFileBytes = 64 * 1024;

// Changes only A to Z, whatever the locale, so the bytes of other UTF-8 characters pass through
// untouched.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The result is a view into the caller's text and is valid only as long as that text is.
std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Quoted(std::string_view value) {
  if (value.size() > MostShownValue)
    return "\"" + std::string(value.substr(0, MostShownValue)) + "...\"";
  return "\"" + std::string(value) + "\"";
}

// The fields of one line as RFC 4180 writes them, blanks around each taken
// away; std::nullopt when a quoted field is not closed on its line.
std::optional<std::vector<std::string>> SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  // Each pass reads one field and stops at its comma or at the end of the line. A comma at the
  // very end starts one more pass, so "3,I," gives three fields, the last one empty.
  for (;;) {
    std::string field;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    if (at < line.size() && line[at] == '"') {
      ++at;
      for (;;) {
        if (at >= line.size()) return std::nullopt;
        if (line[at] == '"') {
          // A doubled quote inside quotes stands for one quote and does not close the field.
          if (at + 1 < line.size() && line[at + 1] == '"') {
            field += '"';
            at += 2;
            continue;
          }
          ++at;
          break;
        }
        field += line[at++];
      }
      // Only blanks may stand between the closing quote and the next comma; other text there also
      // gives std::nullopt.
      const std::size_t comma = line.find(',', at);
      const std::string_view rest =
          line.substr(at, comma == std::string_view::npos ? line.size() - at : comma - at);
      if (!Trimmed(rest).empty()) return std::nullopt;
      at = comma == std::string_view::npos ? line.size() : comma;
    } else {
      const std::size_t comma = line.find(',', at);
      const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      field = std::string(line.substr(at, end - at));
      at = end;
    }
    // Quoted fields are trimmed too, so blanks just inside the quotes do not count.
    fields.emplace_back(Trimmed(field));
    if (at >= line.size()) return fields;
    ++at;  // the comma
  }
}

// Which field holds each of the four columns, from the header's headings.
struct Columns {
  // field[c] is the position within a line of the column Headings[c], so the file may hold its
  // columns in any order. count is the number of headings, and a line with more fields than that
  // is at fault.
  std::array<std::size_t, 4> field{};
  std::size_t count = 0;
};

std::optional<Columns> ReadHeader(const std::vector<std::string>& headings, std::uint32_t line,
                                  std::vector<RequirementFault>& faults) {
  Columns columns;
  columns.count = headings.size();
  std::array<bool, 4> seen{};
  const std::size_t before = faults.size();
  for (std::size_t f = 0; f < headings.size(); ++f) {
    const std::string heading = Lower(headings[f]);
    const auto named = std::find(Headings.begin(), Headings.end(), heading);
    if (named == Headings.end()) {
      faults.push_back(
          {line, headings[f], "not a column of the requirements (category, level, hours, per)"});
      continue;
    }
    // With the header "per,category,level,hours" the fields become {1, 2, 3, 0}: category is found
    // at position 1 and per at position 0.
    const auto c = static_cast<std::size_t>(named - Headings.begin());
    if (seen[c]) faults.push_back({line, headings[f], "the column is named twice"});
    seen[c] = true;
    columns.field[c] = f;
  }
  for (std::size_t c = 0; c < Headings.size(); ++c) {
    // A misspelt heading therefore gives two faults, one for the unknown name and one for the
    // column that is then lacking.
    if (!seen[c]) faults.push_back({line, std::string(Headings[c]), "the header lacks the column"});
  }
  if (faults.size() != before) return std::nullopt;
  return columns;
}

// Two digits at most keep the sum from overflowing; a leading zero is allowed, so "03" is 3.
std::optional<int> Category(std::string_view text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > Categories) return std::nullopt;
  return value;
}

std::optional<int> Level(std::string_view text) {
  const std::string lower = Lower(text);
  if (lower == "i") return 1;
  if (lower == "ii") return 2;
  if (lower == "iii") return 3;
  // Here 0 is a valid value, so a caller must test whether the optional is filled and not the
  // number in it.
  if (lower == "all") return 0;
  return std::nullopt;
}

// Hours with at most one decimal, 0.1 to 999.9, as tenths.
std::optional<int> Tenths(std::string_view text) {
  // Without a point, find gives npos and whole takes the entire text. "12.5" becomes 12, then 120,
  // then 125; "7" becomes 70 and ".5" becomes 5.
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // A point must be followed by exactly one digit, so "6." and "6.25" are both turned down.
  if (point != std::string_view::npos && decimals.size() != 1) return std::nullopt;
  // Three digits before the point bound the result at 9999 tenths.
  if (whole.size() > 3 || (whole.empty() && decimals.empty())) return std::nullopt;
  int value = 0;
  for (char c : whole) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  value *= 10;
  if (!decimals.empty()) {
    if (decimals[0] < '0' || decimals[0] > '9') return std::nullopt;
    value += decimals[0] - '0';
  }
  // The digits alone would let "0" and "0.0" through.
  if (value < 1) return std::nullopt;
  return value;
}

std::optional<Per> PerOf(std::string_view text) {
  const std::string lower = Lower(text);
  if (lower == "year") return Per::Year;
  if (lower == "month") return Per::Month;
  return std::nullopt;
}

// One line of requirements; faults for what is wrong in it.
std::optional<Requirement> ReadLine(const std::vector<std::string>& fields, const Columns& columns,
                                    std::uint32_t line, std::vector<RequirementFault>& faults) {
  const std::size_t before = faults.size();
  // A comma too many counts as well: "3,I,6,year," has an empty fifth field and is reported as
  // "field 5".
  if (fields.size() > columns.count) {
    faults.push_back(
        {line, "field " + std::to_string(columns.count + 1), "the header has no column here"});
  }
  // A line that ends early and a field left empty are the same fault, "missing". The view returned
  // points into fields, which outlives its use here.
  const auto value = [&](std::size_t c) -> std::optional<std::string_view> {
    const std::size_t f = columns.field[c];
    if (f >= fields.size() || fields[f].empty()) {
      faults.push_back({line, std::string(Headings[c]), "missing"});
      return std::nullopt;
    }
    return std::string_view(fields[f]);
  };
  Requirement r;
  // Runs one column's reader and stores the value only when it succeeds. A failure adds a fault
  // and lets the next column be checked, so one pass tells everything wrong in the line.
  const auto check = [&](std::size_t c, auto read, auto& into, std::string_view rule) {
    const std::optional<std::string_view> text = value(c);
    if (!text) return;
    const auto read_value = read(*text);
    if (!read_value) {
      faults.push_back({line, std::string(Headings[c]), Quoted(*text) + ": " + std::string(rule)});
      return;
    }
    into = *read_value;
  };
  check(CategoryColumn, Category, r.category, "must be a category number 1 to 28");
  check(LevelColumn, Level, r.level, "must be I, II, III or all");
  check(HoursColumn, Tenths, r.tenths, "must be hours 0.1 to 999.9, at most one decimal");
  check(PerColumn, PerOf, r.per, "must be year or month");
  // After a failed check r still holds a default in that column, so it must not leave this
  // function.
  if (faults.size() != before) return std::nullopt;
  return r;
}

// Keeps the line beside the requirement, since sorting loses the file's order and a duplicate's
// fault names both lines.
struct Placed {
  Requirement requirement;
  std::uint32_t line;
};

// Sorting puts equal places next to each other, so comparing neighbours finds the duplicates. The
// sort must be stable: the earlier line then stays in front and the fault falls on the later one.
// The caller's vector is left sorted, and ParseRequirements relies on that for the order of its
// result.
void CheckPlaces(std::vector<Placed>& placed, std::vector<RequirementFault>& faults) {
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    return RequirementBefore(a.requirement, b.requirement);
  });
  for (std::size_t i = 1; i < placed.size(); ++i) {
    const Placed& first = placed[i - 1];
    const Placed& second = placed[i];
    if (!SamePlace(first.requirement, second.requirement)) continue;
    faults.push_back({second.line, "category",
                      "a second requirement of category " +
                          std::to_string(second.requirement.category) + ", level " +
                          std::string(LevelText(second.requirement.level)) + ", per " +
                          std::string(PerText(second.requirement.per)) + " (the first is on line " +
                          std::to_string(first.line) + ")"});
  }
}

}  // namespace

bool RequirementBefore(const Requirement& a, const Requirement& b) {
  // Level 0 (all) after the single levels.
  const auto levelOrder = [](int level) { return level == 0 ? 4 : level; };
  if (a.category != b.category) return a.category < b.category;
  if (a.level != b.level) return levelOrder(a.level) < levelOrder(b.level);
  // Equal requirements give false both ways, as the sorts that use this order require.
  return a.per == Per::Year && b.per == Per::Month;
}

// The hours are left out on purpose of the comparison: two different amounts for one place
// contradict each other and count as duplicates.
bool SamePlace(const Requirement& a, const Requirement& b) {
  return a.category == b.category && a.level == b.level && a.per == b.per;
}

RequirementsRead ParseRequirements(std::string_view text) {
  RequirementsRead read;
  // Left in, the mark would become part of the first heading, which would then match no column.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::optional<Columns> columns;
  bool headerRead = false;
  std::vector<Placed> placed;
  std::uint32_t line = 0;
  while (!text.empty()) {
    // Counted before blank lines are skipped, so that the numbers in faults agree with the lines
    // of the file.
    ++line;
    const std::size_t end = text.find('\n');
    std::string_view content = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    if (Trimmed(content).empty()) continue;
    const std::optional<std::vector<std::string>> fields = SplitFields(content);
    if (!fields) {
      read.faults.push_back({line, "line", "a quoted value is not closed on its line"});
      // Without a header no later line can be read, so parsing ends; after it, only the bad line
      // is passed over and the rest is still checked.
      if (!headerRead) return read;
      continue;
    }
    if (!headerRead) {
      headerRead = true;
      columns = ReadHeader(*fields, line, read.faults);
      // Returning here ensures that columns is filled whenever a later line reaches ReadLine.
      if (!columns) return read;
      continue;
    }
    if (const std::optional<Requirement> r = ReadLine(*fields, *columns, line, read.faults)) {
      placed.push_back({*r, line});
    }
  }
  // Duplicates are found in the order of places, not of lines, so they are gathered apart and the
  // joined list is sorted by line. A stable sort keeps the faults of one line in the order they
  // were found.
  std::vector<RequirementFault> duplicates;
  CheckPlaces(placed, duplicates);
  read.faults.insert(read.faults.end(), duplicates.begin(), duplicates.end());
  std::stable_sort(
      read.faults.begin(), read.faults.end(),
      [](const RequirementFault& a, const RequirementFault& b) { return a.line < b.line; });
  if (read.faults.empty()) {
    for (const Placed& p : placed) read.requirements.push_back(p.requirement);
  }
  return read;
}

// Sorts its own copy, so the caller's list keeps its order. Category 1, level 0, 160 tenths,
// monthly is written as "1,all,16.0,month", which ParseRequirements reads back to the same values.
std::string FormatRequirements(std::vector<Requirement> requirements) {
  std::stable_sort(requirements.begin(), requirements.end(), RequirementBefore);
  std::string text(RequirementsHeader);
  for (const Requirement& r : requirements) {
    text += std::to_string(r.category) + "," + std::string(LevelText(r.level)) + "," +
            TenthsText(r.tenths) + "," + std::string(PerText(r.per)) + "\r\n";
  }
  return text;
}

std::string RequirementFaultLine(std::string_view file, const RequirementFault& fault) {
  return std::string(file) + ":" + std::to_string(fault.line) + ": " + fault.column + ": " +
         fault.what;
}

RequirementsRead ReadRequirements(const std::filesystem::path& dir) {
  // Asking for one byte more than is allowed lets the size check tell a file of exactly 65536
  // bytes from a longer one.
  const std::optional<std::string> text = ReadTextFile(dir / RequirementsFile, MostFileBytes + 1);
  // An empty result has no faults either, so a missing file requires nothing and is no error.
  if (!text) return {};
  if (text->size() > MostFileBytes) {
    RequirementsRead read;
    read.faults.push_back(
        {1, "file",
         "longer than " + std::to_string(MostFileBytes / 1024) + " KB: not a requirements file"});
    return read;
  }
  return ParseRequirements(*text);
}

std::string RequirementChange(const Requirement& r) {
  return "requirement " + std::to_string(r.category) + " " + std::string(LevelText(r.level)) + " " +
         std::string(PerText(r.per));
}

std::string_view LevelText(int level) {
  switch (level) {
    case 1:
      return "I";
    case 2:
      return "II";
    case 3:
      return "III";
    default:
      return "all";
  }
}

std::string_view PerText(Per per) { return per == Per::Year ? "year" : "month"; }

std::string TenthsText(std::int64_t tenths) {
  // The sign is taken off first because / and % round toward zero: -5 would lose its sign in the
  // whole part, and here gives "-0.5".
  const bool negative = tenths < 0;
  const std::int64_t a = negative ? -tenths : tenths;
  return (negative ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

}  // namespace ft
