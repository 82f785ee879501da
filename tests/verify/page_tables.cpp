/*
 * Checks printed lines by position: a page is compared with a list of expected line kinds built
 * for its report, and the ID list with a fixed layout. PageTable turns the block ranges into that
 * list through Expand, CheckReportPage walks it beside the page, and Fits judges one line at a
 * time. Problems are collected as texts instead of stopping at the first, so one run shows them
 * all. FirstDifference stands apart and compares two whole printouts line by line. Columns are
 * counted from 1 throughout, as print positions.
 */
#include "tests/verify/page_tables.h"

#include <array>
#include <cctype>

namespace ft::verify {

namespace {

// What a single printed line must look like; Fits has one case for each.
enum class Kind {
  Heading,
  Month,
  Empty,
  Name,
  Title,
  Number,
  Hours,
  Amounts,
  Totals,
  AmountTotals
};

// One line of a page table. The level, 1 to 3, is read for Hours lines alone and stays 0 for the
// others.
struct Expected {
  Kind kind;
  int level = 0;  // Hours
};

// The page tables as line ranges: what each range holds.
enum class Block { Heading, Name, Empty, Header, Levels, Totals };
// first and last are line numbers from 1, both included. The number of lines comes from Expand and
// the block, not from these two, so changing a range here does not by itself change the length of
// a page.
struct Range {
  int first, last;
  Block block;
};

// Four groups of seven categories, each a three-line header and nine level lines. The ranges add
// up to 60 lines, which is the page with rates; without rates it has 59.
constexpr std::array<Range, 16> IndividualTable{{{1, 4, Block::Heading},
                                                 {5, 5, Block::Name},
                                                 {6, 6, Block::Empty},
                                                 {7, 9, Block::Header},
                                                 {10, 18, Block::Levels},
                                                 {19, 19, Block::Empty},
                                                 {20, 22, Block::Header},
                                                 {23, 31, Block::Levels},
                                                 {32, 32, Block::Empty},
                                                 {33, 35, Block::Header},
                                                 {36, 44, Block::Levels},
                                                 {45, 45, Block::Empty},
                                                 {46, 48, Block::Header},
                                                 {49, 57, Block::Levels},
                                                 {58, 58, Block::Empty},
                                                 {59, 60, Block::Totals}}};

// Line 60 of the individual pages and line 59 of the category pages (the
// amount totals) are printed only in the reports with rates.
// Report 4; reports 7 and 8 have the same lines, report 3 one more empty
// line before the first header and one after the totals.
constexpr std::array<Range, 15> CategoryTable{{{1, 4, Block::Heading},
                                               {5, 5, Block::Empty},
                                               {6, 8, Block::Header},
                                               {9, 17, Block::Levels},
                                               {18, 18, Block::Empty},
                                               {19, 21, Block::Header},
                                               {22, 30, Block::Levels},
                                               {31, 31, Block::Empty},
                                               {32, 34, Block::Header},
                                               {35, 43, Block::Levels},
                                               {44, 44, Block::Empty},
                                               {45, 47, Block::Header},
                                               {48, 56, Block::Levels},
                                               {57, 57, Block::Empty},
                                               {58, 59, Block::Totals}}};

// Appends the lines of one block. The report decides three things: whether the heading names a
// month, whether the amount lines are filled, and whether there is an amount total.
void Expand(Block block, const ReportKind& report, std::vector<Expected>& out) {
  switch (block) {
    case Block::Heading:
      out.insert(out.end(), {{Kind::Heading},
                             {Kind::Empty},
                             {report.monthly ? Kind::Month : Kind::Empty},
                             {Kind::Empty}});
      break;
    case Block::Name:
      out.push_back({Kind::Name});
      break;
    case Block::Empty:
      out.push_back({Kind::Empty});
      break;
    case Block::Header:
      out.insert(out.end(), {{Kind::Title}, {Kind::Number}, {Kind::Empty}});
      break;
    case Block::Levels:
      // Three lines for each level. Without rates the amount line is still there but empty, so the
      // block has nine lines in every report.
      for (int level = 1; level <= 3; ++level) {
        out.push_back({Kind::Hours, level});
        out.push_back({report.withRates ? Kind::Amounts : Kind::Empty});
        out.push_back({Kind::Empty});
      }
      break;
    case Block::Totals:
      out.push_back({Kind::Totals});
      // Unlike the amount lines of the levels, this line is left out, not printed empty, when
      // there are no rates.
      if (report.withRates) out.push_back({Kind::AmountTotals});
      break;
  }
}

// Gives 60 lines for individual pages with rates and 59 without; category pages have 59 with
// rates, 58 without, and 60 in report 3 with its two extra empty lines.
std::vector<Expected> PageTable(const ReportKind& report) {
  std::vector<Expected> table;
  if (report.byIndividual) {
    for (const Range& r : IndividualTable) Expand(r.block, report, table);
  } else {
    // Among the category reports only number 3 is monthly without rates, so the two flags identify
    // it.
    const bool report3 = report.monthly && !report.withRates;
    for (const Range& r : CategoryTable) {
      Expand(r.block, report, table);
      if (report3 && r.first == 5) table.push_back({Kind::Empty});
    }
    if (report3) table.push_back({Kind::Empty});
  }
  return table;
}

// The number line of each group without its 17 leading blanks. The numbers are nine positions
// apart and right-aligned, so 1 stands in column 19 and 15 in columns 18 and 19.
constexpr std::array<std::string_view, 4> NumberLines{
    " 1        2        3        4        5        6        7",
    " 8        9       10       11       12       13       14",
    "15       16       17       18       19       20       21",
    "22       23       24       25       26       27       28"};
constexpr std::array<std::string_view, 3> LevelNames{"LEVEL I", "LEVEL II", "LEVEL III"};
constexpr std::array<std::string_view, 12> MonthNames{
    "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// n must not be negative: the cast would turn it into a huge length.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A line too short to reach the column gives false, so callers need no length check of their own.
bool CharAt(const std::string& line, int column, char c) {
  return static_cast<int>(line.size()) >= column && line[static_cast<std::size_t>(column - 1)] == c;
}

// The length is tested first because compare throws when its start lies beyond the end of the
// line.
bool TextAt(const std::string& line, int column, std::string_view text) {
  return line.size() >= column - 1 + text.size() &&
         line.compare(static_cast<std::size_t>(column - 1), text.size(), text) == 0;
}

// Where the decimal points must stand when no value overflowed.
bool PointsAt(const std::string& line, std::initializer_list<int> columns) {
  for (int c : columns) {
    if (!CharAt(line, c, '.')) return false;
  }
  return true;
}

// Masked puts a % before a number too wide for its mask. Everything after it moves right, so Fits
// then drops its checks of width and decimal points and keeps those of the text on the left.
bool Overflowed(const std::string& line) { return line.find('%') != std::string::npos; }

// group counts the Title lines met so far on the page and picks the numbers for the Number line
// below. The caller starts it at 0 and must pass the lines in page order.
bool Fits(const std::string& line, const Expected& e, const ReportKind& report, int& group) {
  const bool over = Overflowed(line);
  switch (e.kind) {
    case Kind::Empty:
      return line.empty();
    case Kind::Heading:
      // The date has two-digit parts from column 63, which puts the dashes in 65 and 68. The page
      // number fills columns 78 to 80; its value is not checked here.
      return TextAt(line, 1, Blanks(10)) && TextAt(line, 11, report.title) &&
             TextAt(line, 58, "DATE ") && CharAt(line, 65, '-') && CharAt(line, 68, '-') &&
             TextAt(line, 73, "PAGE ") && line.size() == 80;
    case Kind::Month:
      // Any month name passes here; whether it is the right month is not decided by this check.
      for (std::string_view month : MonthNames) {
        if (line == Blanks(14) + "FOR MONTH OF " + std::string(month)) return true;
      }
      return false;
    case Kind::Name:
      // A blank and then a name field of 20 characters.
      return line.size() == 21 && line[0] == ' ';
    case Kind::Title:
      // Counted before the line is judged, so a bad title line does not also make the number line
      // after it fail.
      ++group;
      return line.size() == 74 && TextAt(line, 1, Blanks(16));
    case Kind::Number:
      return line == Blanks(17) + std::string(NumberLines[static_cast<std::size_t>(group - 1)]);
    case Kind::Hours: {
      const std::string name(LevelNames[static_cast<std::size_t>(e.level - 1)]);
      // Level name and padding fill columns 4 to 14. Seven fields of six follow, nine columns
      // apart from 15: the first has its point in 19, the last ends in 74.
      return TextAt(line, 1, Blanks(3) + name + Blanks(11 - static_cast<int>(name.size()))) &&
             (over || (line.size() == 74 && PointsAt(line, {19, 28, 37, 46, 55, 64, 73})));
    }
    case Kind::Amounts:
      // Amount fields are eight wide and start in column 14, one before the hours, so that their
      // points stand in the same columns.
      return TextAt(line, 1, Blanks(13)) &&
             (over || (line.size() == 75 && PointsAt(line, {19, 28, 37, 46, 55, 64, 73})));
    case Kind::Totals:
      return TextAt(line, 1, "   TOTALS - LEVEL I") &&
             (over || (line.size() == 77 && PointsAt(line, {28, 51, 76}) &&
                       TextAt(line, 35, "LEVEL II") && TextAt(line, 59, "LEVEL III")));
    case Kind::AmountTotals:
      // Ten-wide fields from columns 21, 44 and 69 put the points under those of the hour totals.
      return TextAt(line, 1, Blanks(20)) &&
             (over || (line.size() == 78 && PointsAt(line, {28, 51, 76})));
  }
  return false;
}

}  // namespace

// Only pages closed by a form-feed line are returned; lines after the last one are reported as a
// problem and left out. Two form feeds in a row give an empty page.
std::vector<Lines> SplitPages(const Lines& printed, std::vector<std::string>& problems) {
  std::vector<Lines> pages;
  Lines page;
  for (const std::string& line : printed) {
    if (line == "\f") {
      pages.push_back(page);
      page.clear();
      continue;
    }
    // A form feed inside a longer line does not split the page, so it is reported here.
    if (line.find_first_of("\f\r\n") != std::string::npos) {
      problems.push_back("a printed line holds a control character: " + line);
    }
    if (line.size() > 80 && !Overflowed(line)) {
      problems.push_back("a line wider than 80 print positions: " + line);
    }
    page.push_back(line);
  }
  // After a closing form feed the page is empty, but it is also empty when nothing was printed,
  // hence the second test.
  if (!page.empty() || printed.empty())
    problems.push_back("the printout does not end with a form-feed line");
  return pages;
}

std::vector<std::string> CheckReportPage(const Lines& page, const ReportKind& report) {
  std::vector<std::string> problems;
  const std::vector<Expected> table = PageTable(report);
  // A wrong length is reported, and the lines that both have are still compared, which shows where
  // the page went off its table.
  if (page.size() != table.size()) {
    problems.push_back("report " + std::to_string(report.number) + ": a page of " +
                       std::to_string(page.size()) + " lines, the table has " +
                       std::to_string(table.size()));
  }
  int group = 0;
  for (std::size_t i = 0; i < page.size() && i < table.size(); ++i) {
    if (!Fits(page[i], table[i], report, group)) {
      problems.push_back("report " + std::to_string(report.number) + ", line " +
                         std::to_string(i + 1) + " does not fit its table: \"" + page[i] + "\"");
    }
  }
  return problems;
}

std::vector<std::string> CheckIdListPages(const Lines& printed, std::size_t names) {
  std::vector<std::string> problems;
  const std::vector<Lines> pages = SplitPages(printed, problems);
  // The heading of a new page is printed right after the 51st name, even if no name follows. So 50
  // names take one page, 51 take two, the second with just the total, and 102 take three.
  const std::size_t expectedPages = names / 51 + 1;
  if (pages.size() != expectedPages) {
    problems.push_back(std::to_string(pages.size()) + " pages for " + std::to_string(names) +
                       " names");
  }
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const Lines& page = pages[p];
    const bool last = p + 1 == pages.size();
    // With 60 names page 1 holds 51 and page 2 the other 9; their lengths are 5 + 51 = 56 and 5 +
    // 9 + 2 = 16 lines.
    const std::size_t details = last ? names - 51 * p : 51;
    const std::size_t length = 5 + details + (last ? 2 : 0);
    if (page.size() != length) {
      problems.push_back("page " + std::to_string(p + 1) + " has " + std::to_string(page.size()) +
                         " lines, not " + std::to_string(length));
      // The checks below index the page by its expected length, so a page of another length gets
      // this one problem only.
      continue;
    }
    std::string number = std::to_string(p + 1);
    number = Blanks(4 - static_cast<int>(number.size())) + number;
    const std::string& title = page[1];
    // The width of 79 is tested before substr(75), which takes the page number from columns 76 to
    // 79.
    if (!(page[0].empty() && page[2].empty() && page[4].empty() && TextAt(title, 1, Blanks(20)) &&
          TextAt(title, 21, "ID NUMBERS BY NAME") && TextAt(title, 56, "DATE") &&
          CharAt(title, 63, '-') && CharAt(title, 66, '-') && TextAt(title, 71, "PAGE") &&
          title.size() == 79 && title.substr(75) == number &&
          page[3] == "   ID NO." + Blanks(6) + "NAME" + Blanks(18) + "CURRENT RATE   PRIOR RATE")) {
      problems.push_back("page " + std::to_string(p + 1) + ": the heading does not fit its layout");
    }
    for (std::size_t d = 5; d < 5 + details; ++d) {
      const std::string& line = page[d];
      // An overflowed number is a problem here, unlike on the report pages. The ID ends in column
      // 8, which must be a digit, the name fills 16 to 35, and the rates have their points in 42
      // and 56.
      if (Overflowed(line) || line.size() != 60 || !TextAt(line, 1, Blanks(3)) ||
          !std::isdigit(static_cast<unsigned char>(line[7])) || !TextAt(line, 9, Blanks(7)) ||
          !TextAt(line, 36, Blanks(4)) || !CharAt(line, 42, '.') || !CharAt(line, 56, '.')) {
        problems.push_back("page " + std::to_string(p + 1) + ", detail line " +
                           std::to_string(d - 4) + " does not fit its layout: \"" + line + "\"");
      }
    }
    if (last) {
      std::string total = std::to_string(names);
      total = Blanks(4 - static_cast<int>(total.size())) + total;
      if (!page[5 + details].empty() || page[6 + details] != Blanks(4) + total + "  - TOTAL") {
        problems.push_back("the total line does not fit its layout: \"" + page.back() + "\"");
      }
    }
  }
  return problems;
}

// page and line are counted alongside the index so that a difference can be found on paper; a
// form-feed line counts as the last line of the page it closes.
std::string FirstDifference(const Lines& printed, const Lines& expected) {
  int page = 1, line = 0;
  for (std::size_t i = 0; i < printed.size() && i < expected.size(); ++i) {
    ++line;
    if (printed[i] != expected[i]) {
      return "printed line " + std::to_string(i + 1) + " (page " + std::to_string(page) +
             ", line " + std::to_string(line) + ")\n  printed:  \"" + printed[i] +
             "\"\n  expected: \"" + expected[i] + "\"";
    }
    if (printed[i] == "\f") {
      ++page;
      line = 0;
    }
  }
  // Reached when all common lines are equal, so one printout is the beginning of the other.
  if (printed.size() != expected.size()) {
    return std::to_string(printed.size()) + " lines printed, " + std::to_string(expected.size()) +
           " expected";
  }
  return "";
}

}  // namespace ft::verify
