#pragma once
// Readers for the department's year: the programs run as processes in a
// folder, the CSV of firetrain-export and the printed pages of the eight
// reports and of the ID list, read back as a person would read them, with
// nothing of the system's own code. Hours are counted in tenths and money
// in cents, so that sums compare exactly.
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/tmux.h"

namespace ft::test::year {

struct Ran {
  int status = -1;
  std::string output;  // standard output and error together
};

// Runs command through the shell in dir; what it sends where it was not
// told otherwise is its output.
inline Ran RunIn(const std::filesystem::path& dir, const std::string& command) {
  std::string output =
      RunCommand("cd " + Quote(dir.string()) + " && { " + command + "; } 2>&1; echo \"#$?\"");
  const auto mark = output.rfind('#');
  if (mark == std::string::npos) return {-1, output};
  Ran ran{std::atoi(output.c_str() + mark + 1), output};
  ran.output.resize(mark);
  return ran;
}

// "1,454.0" or "26,292.73" as a whole count of tenths or hundredths;
// std::nullopt for anything that is not such a number.
inline std::optional<long> Units(std::string text, int places) {
  std::string digits;
  int after = -1;
  bool negative = false;
  for (char c : text) {
    if (c == ',') continue;
    if (c == '-' && digits.empty() && !negative) {
      negative = true;
    } else if (c == '.' && after < 0) {
      after = 0;
    } else if (std::isdigit(static_cast<unsigned char>(c)) && after < places) {
      digits += c;
      if (after >= 0) ++after;
    } else if (!std::isdigit(static_cast<unsigned char>(c))) {
      return std::nullopt;
    }
  }
  if (digits.empty()) return std::nullopt;
  for (int i = after < 0 ? 0 : after; i < places; ++i) digits += '0';
  const long value = std::stol(digits);
  return negative ? -value : value;
}

// The fields of one CSV record (RFC 4180 quotes), the records of a text.
inline std::vector<std::vector<std::string>> CsvRecords(const std::string& text) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c == '\n') {
      records.push_back(std::move(fields));
      fields.assign(1, "");
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  if (fields.size() > 1 || !fields[0].empty()) records.push_back(std::move(fields));
  return records;
}

// One row of the export: one hours cell of one fire fighter.
struct HoursRow {
  std::string id, name;
  int month = 0;  // calendar month, 1 = January
  int level = 0;  // 1 to 3
  int category = 0;
  long tenths = 0;                  // hours
  long rate10000 = 0;               // the month's rate in ten-thousandths
  long cents = 0;                   // amount
  std::vector<std::string> fields;  // as read, in the header's order
};

struct HoursCsv {
  std::vector<std::string> header;
  std::vector<HoursRow> rows;
  std::string fault;  // what could not be read; empty when all was
};

inline int LevelNumber(const std::string& level) {
  return level == "I" ? 1 : level == "II" ? 2 : level == "III" ? 3 : 0;
}

inline HoursCsv ReadHoursCsv(const std::string& text) {
  HoursCsv csv;
  auto records = CsvRecords(text);
  const std::vector<std::string> expected{"id",    "name",  "month", "level", "category",
                                          "title", "hours", "rate",  "amount"};
  if (records.empty() || records[0] != expected) {
    csv.fault = "the header is not " + std::string(
                                           "id,name,month,level,category,title,hours,"
                                           "rate,amount");
    return csv;
  }
  csv.header = records[0];
  for (std::size_t n = 1; n < records.size(); ++n) {
    const auto& f = records[n];
    HoursRow row;
    row.fields = f;
    const auto hours = f.size() == 9 ? Units(f[6], 1) : std::nullopt;
    const auto rate = f.size() == 9 ? Units(f[7], 4) : std::nullopt;
    const auto cents = f.size() == 9 ? Units(f[8], 2) : std::nullopt;
    if (!hours || !rate || !cents || LevelNumber(f[3]) == 0) {
      csv.fault = "row " + std::to_string(n + 1) + " cannot be read";
      return csv;
    }
    row.id = f[0];
    row.name = f[1];
    row.month = std::atoi(f[2].c_str());
    row.level = LevelNumber(f[3]);
    row.category = std::atoi(f[4].c_str());
    row.tenths = *hours;
    row.rate10000 = *rate;
    row.cents = *cents;
    csv.rows.push_back(std::move(row));
  }
  return csv;
}

// Hours and amounts by level and category, and by level alone.
struct Tally {
  std::map<std::pair<int, int>, long> tenths, cents;
  std::array<long, 4> levelTenths{}, levelCents{};  // [1] to [3]
  bool operator==(const Tally&) const = default;
};

inline void Add(Tally& tally, int level, int category, long tenths, long cents) {
  if (tenths == 0 && cents == 0) return;
  tally.tenths[{level, category}] += tenths;
  tally.cents[{level, category}] += cents;
  tally.levelTenths[level] += tenths;
  tally.levelCents[level] += cents;
}

// The rows of the CSV for one month (0: the whole year), by fire fighter's
// name ("" for the whole department).
inline std::map<std::string, Tally> TallyRows(const std::vector<HoursRow>& rows, int month) {
  std::map<std::string, Tally> tallies;
  for (const HoursRow& row : rows) {
    if (month != 0 && row.month != month) continue;
    Add(tallies[row.name], row.level, row.category, row.tenths, row.cents);
    Add(tallies[""], row.level, row.category, row.tenths, row.cents);
  }
  return tallies;
}

inline std::string Tenths(long tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(std::labs(tenths % 10));
}
inline std::string Cents(long cents) {
  const long part = std::labs(cents % 100);
  return std::to_string(cents / 100) + (part < 10 ? ".0" : ".") + std::to_string(part);
}

// Where a tally printed (with amounts or not) differs from one summed;
// empty when they agree.
inline std::string Differences(const Tally& printed, const Tally& summed, bool amounts) {
  std::ostringstream out;
  const char* const levels[] = {"", "I", "II", "III"};
  std::set<std::pair<int, int>> cells;
  for (const auto& [cell, value] : printed.tenths) cells.insert(cell);
  for (const auto& [cell, value] : summed.tenths) cells.insert(cell);
  auto at = [](const std::map<std::pair<int, int>, long>& m, std::pair<int, int> cell) {
    const auto it = m.find(cell);
    return it == m.end() ? 0L : it->second;
  };
  for (const auto& cell : cells) {
    const std::string where =
        std::string(" level ") + levels[cell.first] + " category " + std::to_string(cell.second);
    if (at(printed.tenths, cell) != at(summed.tenths, cell)) {
      out << where << ": printed " << Tenths(at(printed.tenths, cell)) << " hours, the CSV sums "
          << Tenths(at(summed.tenths, cell)) << ";";
    }
    if (amounts && at(printed.cents, cell) != at(summed.cents, cell)) {
      out << where << ": printed " << Cents(at(printed.cents, cell)) << ", the CSV sums "
          << Cents(at(summed.cents, cell)) << ";";
    }
  }
  for (int level = 1; level <= 3; ++level) {
    if (printed.levelTenths[level] != summed.levelTenths[level]) {
      out << " total of level " << levels[level] << ": printed "
          << Tenths(printed.levelTenths[level]) << " hours, the CSV sums "
          << Tenths(summed.levelTenths[level]) << ";";
    }
    if (amounts && printed.levelCents[level] != summed.levelCents[level]) {
      out << " total amount of level " << levels[level] << ": printed "
          << Cents(printed.levelCents[level]) << ", the CSV sums "
          << Cents(summed.levelCents[level]) << ";";
    }
  }
  return out.str();
}

// The words of a line, split at blanks.
inline std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The printed lines, without their line ends; a form feed ends a line.
inline std::vector<std::string> PrintedLines(const std::string& printout) {
  std::vector<std::string> lines(1);
  for (char c : printout) {
    if (c == '\n' || c == '\f') {
      lines.emplace_back();
    } else if (c != '\r') {
      lines.back() += c;
    }
  }
  return lines;
}

// Numbers of one row (units of places decimals), or std::nullopt when a word
// is not a number.
inline std::optional<std::vector<long>> Numbers(const std::vector<std::string>& words,
                                                std::size_t from, int places) {
  std::vector<long> numbers;
  for (std::size_t i = from; i < words.size(); ++i) {
    const auto n = Units(words[i], places);
    if (!n) return std::nullopt;
    numbers.push_back(*n);
  }
  return numbers;
}

// One page of a training report as it reads.
struct ReportPage {
  std::string heading;   // the first line, trimmed
  std::string month;     // "OCTOBER" from "FOR MONTH OF OCTOBER"; empty for a year
  std::string name;      // the fire fighter of a page by individual
  Tally cells;           // the cells of the page
  Tally totals;          // the TOTALS lines, in levelTenths and levelCents
  bool amounts = false;  // whether amounts stand under the hours
  std::string fault;     // a line that could not be read
};

inline bool IsReportHeading(const std::string& line) {
  return line.find("ACTIVITY BY") != std::string::npos && line.find("PAGE") != std::string::npos;
}

// The amounts on the line after a row of hours, when it holds them.
inline std::optional<std::vector<long>> AmountsBelow(const std::vector<std::string>& lines,
                                                     std::size_t i) {
  if (i + 1 >= lines.size() || Words(lines[i + 1]).empty()) return std::nullopt;
  return Numbers(Words(lines[i + 1]), 0, 2);
}

// A "LEVEL n" row of the block whose category numbers are categories.
inline void ReadLevelRow(const std::vector<std::string>& lines, std::size_t i,
                         const std::vector<long>& categories, ReportPage& page) {
  const auto words = Words(lines[i]);
  const int level = LevelNumber(words.size() > 1 ? words[1] : "");
  const auto hours = Numbers(words, 2, 1);
  const auto amounts = AmountsBelow(lines, i);
  if (level == 0 || !hours || hours->size() != categories.size() ||
      (amounts && amounts->size() != categories.size())) {
    page.fault = "cannot read \"" + lines[i] + "\"";
    return;
  }
  page.amounts = page.amounts || amounts.has_value();
  for (std::size_t c = 0; c < categories.size(); ++c) {
    // Category numbers were read in tenths.
    Add(page.cells, level, static_cast<int>(categories[c] / 10), (*hours)[c],
        amounts ? (*amounts)[c] : 0);
  }
}

// "TOTALS - LEVEL I 1,454.0 LEVEL II 705.5 LEVEL III 304.0", amounts below.
inline void ReadTotals(const std::vector<std::string>& lines, std::size_t i, ReportPage& page) {
  const auto words = Words(lines[i]);
  const auto amounts = AmountsBelow(lines, i);
  if (words.size() != 11 || (amounts && amounts->size() != 3)) {
    page.fault = "cannot read \"" + lines[i] + "\"";
    return;
  }
  for (int level = 1; level <= 3; ++level) {
    const auto hours = Units(words[1 + 3 * level], 1);
    if (!hours) page.fault = "cannot read \"" + lines[i] + "\"";
    page.totals.levelTenths[level] = hours.value_or(0);
    page.totals.levelCents[level] = amounts ? (*amounts)[level - 1] : 0;
  }
}

inline std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The lines of one page, from its heading to the next.
inline ReportPage ReadPage(const std::vector<std::string>& lines, std::size_t from,
                           std::size_t to) {
  ReportPage page;
  page.heading = Trimmed(lines[from]);
  std::vector<long> categories;
  std::vector<std::string> before;  // the lines above the first block
  for (std::size_t i = from + 1; i < to && page.fault.empty(); ++i) {
    const auto words = Words(lines[i]);
    if (words.empty()) continue;
    const auto numbers = Numbers(words, 0, 1);
    if (categories.empty() && !numbers) {
      const std::string text = Trimmed(lines[i]);
      if (text.rfind("FOR MONTH OF ", 0) == 0) {
        page.month = text.substr(13);
      } else {
        before.push_back(text);
      }
    } else if (numbers && !categories.empty() && words[0].find('.') != std::string::npos) {
      continue;  // the amounts under a row, read with it
    } else if (numbers) {
      categories = *numbers;
    } else if (words[0] == "LEVEL") {
      ReadLevelRow(lines, i, categories, page);
    } else if (words[0] == "TOTALS") {
      ReadTotals(lines, i, page);
    }
  }
  // Above the first block: the name of a page by individual, then the titles.
  if (before.size() == 2) page.name = before[0];
  return page;
}

// Every page of the training reports in a printout.
inline std::vector<ReportPage> ReadReportPages(const std::string& printout) {
  const auto lines = PrintedLines(printout);
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (IsReportHeading(lines[i])) starts.push_back(i);
  }
  std::vector<ReportPage> pages;
  for (std::size_t p = 0; p < starts.size(); ++p) {
    pages.push_back(
        ReadPage(lines, starts[p], p + 1 < starts.size() ? starts[p + 1] : lines.size()));
  }
  return pages;
}

// The list of ID numbers by name: ID to name, and the count of its TOTAL line.
struct IdList {
  std::map<std::string, std::string> names;  // by ID
  std::map<std::string, long> currentRates;  // by ID, ten-thousandths
  long total = -1;
};

inline IdList ReadIdList(const std::string& printout) {
  IdList list;
  for (const std::string& line : PrintedLines(printout)) {
    const auto words = Words(line);
    if (words.size() == 3 && words[1] == "-" && words[2] == "TOTAL") {
      list.total = Units(words[0], 0).value_or(-1);
      continue;
    }
    if (words.size() < 4 || !Units(words[0], 0) || words[0].find('.') != std::string::npos) {
      continue;
    }
    const auto current = Units(words[words.size() - 2], 4);
    const auto prior = Units(words[words.size() - 1], 4);
    if (!current || !prior) continue;
    const std::size_t idEnd = line.find(words[0]) + words[0].size();
    const std::size_t rateStart = line.rfind(words[words.size() - 2]);
    list.names[words[0]] = Trimmed(line.substr(idEnd, rateStart - idEnd));
    list.currentRates[words[0]] = *current;
  }
  return list;
}

}  // namespace ft::test::year
