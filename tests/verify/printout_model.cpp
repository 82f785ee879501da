/*
 * Computes the printouts that the reports and the ID list should give, straight from the raw
 * records of a set. An individual page sums its own detail records, while a category page prints
 * the sums that AddDepartment has collected before; both then share the same heading, header,
 * level and total lines. Each line is put together by LineAt from pieces at fixed columns, with
 * numbers formatted by Masked. All sums are integers, hours in tenths, rates in ten-thousandths
 * and amounts in cents, so no floating-point rounding enters.
 */
#include "tests/verify/printout_model.h"

#include <algorithm>
#include <stdexcept>

namespace ft::verify {

namespace {

// Report finds a row by its position, so row n must stay at index n - 1. The amount masks are all
// eight wide but differ in range: 12345.67 fits #####.##, while its comma makes it overflow
// #,###.##.
constexpr std::array<ReportKind, 8> Reports{{
    {1, "RPTMIND", "MONTHLY ACTIVITY BY INDIVIDUAL", true, true, false, ""},
    {2, "RPTMINDR", "MONTHLY ACTIVITY BY INDIVIDUAL", true, true, true, "#####.##"},
    {3, "RPTMCAT", "MONTHLY ACTIVITY BY LEVEL AND CATEGORY", true, false, false, ""},
    {4, "RPTMCATR", "MONTHLY ACTIVITY BY LEVEL AND CATEGORY", true, false, true, "#,###.##"},
    {5, "RPTAIND", "ANNUAL ACTIVITY BY INDIVIDUAL", false, true, false, ""},
    {6, "RPTAINDR", "ANNUAL ACTIVITY BY INDIVIDUAL", false, true, true, "#,###.##"},
    {7, "RPTACAT", "ANNUAL ACTIVITY BY LEVEL AND CATEGORY", false, false, false, ""},
    {8, "RPTACATR", "ANNUAL ACTIVITY BY LEVEL AND CATEGORY", false, false, true, "#####.##"},
}};

constexpr std::array<std::string_view, 12> MonthNames{
    "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

constexpr std::array<std::string_view, 3> LevelNames{"LEVEL I", "LEVEL II", "LEVEL III"};

// Takes 1 to 12; month 0 gives an empty name.
std::string MonthName(int calendarMonth) {
  return calendarMonth == 0 ? ""
                            : std::string(MonthNames[static_cast<std::size_t>(calendarMonth - 1)]);
}

// h hours at rate r is INT(h x r x 100 + 1/2) cents; t tenths at R ten-thousandths.
std::int64_t Cents(std::int64_t tenths, std::int64_t rate) { return (tenths * rate + 500) / 1000; }

// Always four lines; an annual report has an empty line in place of the month.
void Heading(Lines& out, const ReportKind& report, const ReportDate& date, int page,
             int calendarMonth) {
  out.push_back(LineAt()
                    .Put(11, report.title)
                    .Put(58, "DATE " + date.month + "-" + date.day + "-" + date.year)
                    .Put(73, "PAGE ")
                    .Put(78, Masked("###", page), 3)
                    .text);
  out.push_back("");
  out.push_back(report.monthly ? LineAt().Put(15, "FOR MONTH OF " + MonthName(calendarMonth)).text
                               : "");
  out.push_back("");
}

// group runs from 1 to 4 and covers seven categories: group 2 has 8 to 14.
void CategoryHeader(Lines& out, const RawSet& set, int group) {
  LineAt titles;
  LineAt numbers;
  for (int k = 0; k < 7; ++k) {
    const int category = 7 * (group - 1) + k + 1;
    titles.Put(17 + 9 * k, set.titles[static_cast<std::size_t>(category - 1)]);
    const std::string digits = std::to_string(category);
    // Right-aligned in two columns: 9 goes to column 28, and 10 to columns 36 and 37.
    numbers.Put(18 + 9 * k + 2 - static_cast<int>(digits.size()), digits);
  }
  out.push_back(titles.text);
  out.push_back(numbers.text);
  out.push_back("");
}

// Sums for each level over the four groups of a page, indexed by level - 1. LevelLines adds to
// them and TotalLines prints them.
struct Totals {
  std::array<std::int64_t, 3> tenths{};
  std::array<std::int64_t, 3> cents{};
};

// Besides printing, this adds the seven values to the totals, so it must run exactly once for each
// group and level of a page.
void LevelLines(Lines& out, const ReportKind& report, int level,
                const std::array<std::int64_t, 7>& tenths, const std::array<std::int64_t, 7>& cents,
                Totals& totals) {
  LineAt hours;
  hours.Put(4, LevelNames[static_cast<std::size_t>(level - 1)]);
  LineAt amounts;
  for (int k = 0; k < 7; ++k) {
    // The width of 6 lets Put move the later fields right when this number overflows.
    hours.Put(15 + 9 * k, Masked("####.#", tenths[static_cast<std::size_t>(k)]), 6);
    totals.tenths[static_cast<std::size_t>(level - 1)] += tenths[static_cast<std::size_t>(k)];
    if (report.withRates) {
      amounts.Put(14 + 9 * k, Masked(report.amountMask, cents[static_cast<std::size_t>(k)]),
                  static_cast<int>(report.amountMask.size()));
      totals.cents[static_cast<std::size_t>(level - 1)] += cents[static_cast<std::size_t>(k)];
    }
  }
  out.push_back(hours.text);
  out.push_back(report.withRates ? amounts.text : "");
  out.push_back("");
}

// Must come after all LevelLines calls of the page. The second line is left out, not printed
// empty, when the report has no rates.
void TotalLines(Lines& out, const ReportKind& report, const Totals& totals) {
  out.push_back(LineAt()
                    .Put(4, "TOTALS - LEVEL I")
                    .Put(22, Masked("##,###.#", totals.tenths[0]), 8)
                    .Put(35, "LEVEL II")
                    .Put(45, Masked("##,###.#", totals.tenths[1]), 8)
                    .Put(59, "LEVEL III")
                    .Put(70, Masked("##,###.#", totals.tenths[2]), 8)
                    .text);
  if (report.withRates) {
    out.push_back(LineAt()
                      .Put(21, Masked("###,###.##", totals.cents[0]), 10)
                      .Put(44, Masked("###,###.##", totals.cents[1]), 10)
                      .Put(69, Masked("###,###.##", totals.cents[2]), 10)
                      .text);
  }
}

}  // namespace

// Numbers outside 1 to 8 throw std::out_of_range; 0 does too, as the cast makes it a huge index.
const ReportKind& Report(int number) { return Reports.at(static_cast<std::size_t>(number - 1)); }

// units counts the last decimal place of the mask: 85 under ####.# is 8.5, padded on the left to
// six characters.
std::string Masked(std::string_view mask, std::int64_t units) {
  const std::size_t point = mask.find('.');
  const std::string_view whole = mask.substr(0, point);
  const int decimals =
      point == std::string_view::npos ? 0 : static_cast<int>(mask.size() - point - 1);
  const auto positions = static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '#') +
                                                  std::count(whole.begin(), whole.end(), ','));
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  std::string digits = std::to_string(units / scale);
  if (whole.find(',') != std::string_view::npos) {
    // Works from the right, so an insertion does not move the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
      digits.insert(static_cast<std::size_t>(at), ",");
    }
  }
  std::string text = digits;
  if (point != std::string_view::npos) {
    // Adding scale and cutting its leading 1 keeps the zeros: 1205 cents leave 5, 100 + 5 is 105,
    // and the text is 12.05.
    text += "." + std::to_string(scale + units % scale).substr(1);
  }
  // digits already holds its commas, so they are counted as positions too. An overflowed number is
  // printed in full after a %, longer than its mask: 123456 tenths under ####.# give %12345.6,
  // eight characters for six.
  if (digits.size() > positions) return "%" + text;
  return std::string(mask.size() - text.size(), ' ') + text;
}

// push_ is how far overflowed numbers have moved the rest of the line. After %12345.6 in a field
// of 6 it grows by 2, and a piece meant for column 24 starts in 26. A negative maskWidth leaves it
// alone.
LineAt& LineAt::Put(int column, std::string_view piece, int maskWidth) {
  const auto at = static_cast<std::size_t>(column - 1 + push_);
  // Without this test the resize below would cut off text already on the line.
  if (text.size() > at) throw std::logic_error("texts overlap on a printed line");
  text.resize(at, ' ');
  text += piece;
  if (maskWidth >= 0) push_ += static_cast<int>(piece.size()) - maskWidth;
  return *this;
}

// n is the master's record number, counted from 1. Its detail records are found by position, not
// by ID.
Lines IndividualPage(const RawSet& set, const ReportKind& report, std::int64_t n, int calendarMonth,
                     const ReportDate& date, int page) {
  Lines out;
  Heading(out, report, date, page, calendarMonth);
  out.push_back(LineAt().Put(2, set.masters[static_cast<std::size_t>(n - 1)].name).text);
  out.push_back("");
  CategoryHeader(out, set, 1);
  // Twelve detail records for each master: master 3 has records 25 to 36.
  const std::int64_t b = 12 * n - 11;
  Totals totals;
  for (int g = 1; g <= 4; ++g) {
    for (int level = 1; level <= 3; ++level) {
      // Each level has four records, of which the first holds categories 1 to 14 and the second 15
      // to 28. For master 1, level 2, group 3 this is 1 + 4 + 1 = 6.
      const std::int64_t r = b + 4 * (level - 1) + (g >= 3 ? 1 : 0);
      std::array<std::int64_t, 7> tenths{};
      std::array<std::int64_t, 7> cents{};
      for (int k = 0; k < 7; ++k) {
        const int j = (g % 2 == 1 ? 1 : 8) + k;
        for (int m = 1; m <= 12; ++m) {
          // A monthly report keeps one month of the training year; an annual one adds up all
          // twelve.
          if (report.monthly && m != TrainingYearMonth(calendarMonth)) continue;
          // A record holds 14 categories for each month in turn, so month 2 starts at cell 15.
          const int t = set.Cell(r, 14 * (m - 1) + j);
          tenths[static_cast<std::size_t>(k)] += t;
          // Each month is rounded to cents before it is added. A tenth of an hour at 0.0500 in
          // each of two months gives 1 + 1 = 2 cents, where both tenths together would give 1.
          if (report.withRates)
            cents[static_cast<std::size_t>(k)] += Cents(t, set.CurrentRate(n, m));
        }
      }
      LevelLines(out, report, level, tenths, cents, totals);
    }
    out.push_back("");
    if (g < 4) CategoryHeader(out, set, g + 1);
  }
  TotalLines(out, report, totals);
  return out;
}

// The order is that of the ID index, not of the master file; a master missing from the index is
// not listed.
std::vector<std::int64_t> ListedMasters(const RawSet& set) {
  std::vector<std::int64_t> listed;
  for (const RawIndexEntry& entry : set.idIndex) {
    if (!set.masters[static_cast<std::size_t>(entry.masterRecord - 1)].deleted) {
      listed.push_back(entry.masterRecord);
    }
  }
  return listed;
}

// Sums by level and category over the whole department. The owner of each group of twelve detail
// records is looked up by the ID in its first record, since the rates and the deleted mark belong
// to the master.
DepartmentTables AddDepartment(const RawSet& set, const ReportKind& report, int calendarMonth) {
  DepartmentTables tables;
  for (std::int64_t start = 1; start <= set.DetailRecords(); start += 12) {
    const auto owner = set.Find(set.DetailId(start));
    // Tested before the deleted mark, so the group of a deleted master needs its ID in the index
    // as well.
    if (!owner) throw std::logic_error("a detail group whose ID is not in the index");
    if (set.masters[static_cast<std::size_t>(*owner - 1)].deleted) continue;
    for (int level = 1; level <= 3; ++level) {
      for (int upper = 0; upper <= 1; ++upper) {
        const std::int64_t r = start + 4 * (level - 1) + upper;
        for (int j = 1; j <= 14; ++j) {
          // The second record continues the categories: its column 3 is index 2 + 14 = 16, which
          // is category 17.
          const auto c = static_cast<std::size_t>(j - 1 + 14 * upper);
          for (int m = 1; m <= 12; ++m) {
            if (report.monthly && m != TrainingYearMonth(calendarMonth)) continue;
            const int t = set.Cell(r, 14 * (m - 1) + j);
            tables.tenths[static_cast<std::size_t>(level - 1)][c] += t;
            if (report.withRates) {
              tables.cents[static_cast<std::size_t>(level - 1)][c] +=
                  Cents(t, set.CurrentRate(*owner, m));
            }
          }
        }
      }
    }
  }
  return tables;
}

// tables must come from AddDepartment with the same report and month. The department fits on one
// page, so the page number is always 1.
Lines CategoryPage(const RawSet& set, const ReportKind& report, const DepartmentTables& tables,
                   int calendarMonth, const ReportDate& date) {
  const bool report3 = report.monthly && !report.withRates;
  Lines out;
  Heading(out, report, date, 1, calendarMonth);
  out.push_back("");
  if (report3) out.push_back("");
  CategoryHeader(out, set, 1);
  Totals totals;
  for (int g = 1; g <= 4; ++g) {
    for (int level = 1; level <= 3; ++level) {
      std::array<std::int64_t, 7> tenths{};
      std::array<std::int64_t, 7> cents{};
      for (int k = 0; k < 7; ++k) {
        const auto c = static_cast<std::size_t>(7 * (g - 1) + k);
        tenths[static_cast<std::size_t>(k)] = tables.tenths[static_cast<std::size_t>(level - 1)][c];
        cents[static_cast<std::size_t>(k)] = tables.cents[static_cast<std::size_t>(level - 1)][c];
      }
      LevelLines(out, report, level, tenths, cents, totals);
    }
    out.push_back("");
    if (g < 4) CategoryHeader(out, set, g + 1);
  }
  TotalLines(out, report, totals);
  if (report3) out.push_back("");
  return out;
}

// Lists every entry of set.masters, deleted ones included, and counts them all in the total.
Lines IdList(const RawSet& set, int calendarMonth, const ReportDate& date) {
  struct Entry {
    std::string key;  // name and the ID's MBF bytes, the order of the sort
    std::string name;
    std::int64_t id, current, prior;
  };
  const int slot = TrainingYearMonth(calendarMonth);
  std::vector<Entry> entries;
  for (const RawMaster& master : set.masters) {
    // A master that is not in the index or has no rates keeps its own ID and prints with rates 0.
    Entry e{"", master.name, master.id, 0, 0};
    const auto p = set.Find(master.id);
    if (p && set.HasRates(*p)) {
      e.id = set.RatesId(*p);
      e.current = set.CurrentRate(*p, slot);
      e.prior = set.PriorRate(*p, slot);
    }
    // Equal names are ordered by the bytes of the ID, not by comparing the numbers.
    e.key = e.name + MbfBytes(e.id);
    entries.push_back(e);
  }
  // Stable, so entries with the same name and ID stay in master file order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.key < b.key; });

  Lines out;
  int page = 0;
  int onPage = 0;
  const auto heading = [&] {
    if (page > 0) out.push_back("\f");
    ++page;
    out.push_back("");
    out.push_back(LineAt()
                      .Put(21, "ID NUMBERS BY NAME")
                      .Put(56, "DATE")
                      .Put(61, date.month + "-" + date.day + "-" + date.year)
                      .Put(71, "PAGE")
                      .Put(76, Masked("####", page), 4)
                      .text);
    out.push_back("");
    out.push_back(
        LineAt().Put(4, "ID NO.").Put(16, "NAME").Put(38, "CURRENT RATE   PRIOR RATE").text);
    out.push_back("");
    // Starting from 4, the 51st name makes this 55 and brings the next heading at once, even when
    // no name follows. CheckIdListPages counts its pages by the same rule.
    onPage = 4;
  };
  heading();
  for (const Entry& e : entries) {
    out.push_back(LineAt()
                      .Put(4, Masked("#####", e.id), 5)
                      .Put(16, e.name)
                      .Put(40, Masked("##.####", e.current), 7)
                      .Put(54, Masked("##.####", e.prior), 7)
                      .text);
    if (++onPage > 54) heading();
  }
  // Printed for an empty set too: the first heading is unconditional, and the total is then 0.
  out.push_back("");
  out.push_back(LineAt()
                    .Put(5, Masked("####", static_cast<std::int64_t>(entries.size())), 4)
                    .Put(11, "- TOTAL")
                    .text);
  out.push_back("\f");
  return out;
}

}  // namespace ft::verify
