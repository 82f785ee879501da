#include "records/shortfalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/detail.h"
#include "records/rates.h"

namespace ft {
namespace {

// Hours of level 1..3, category 1..28, calendar month 1..12, in tenths.
struct Cell {
  int level;
  int category;
  int month;
  int tenths;
};

YearTenths TenthsOf(const std::vector<Cell>& cells) {
  YearTenths tenths{};
  for (const Cell& c : cells) {
    tenths[static_cast<std::size_t>(c.level - 1)][static_cast<std::size_t>(c.category - 1)]
          [static_cast<std::size_t>(TrainingMonth(c.month) - 1)] = c.tenths;
  }
  return tenths;
}

TEST(Shortfalls, YearlyRequirementsAreDueProRataHalvesUp) {
  // Category 3 of level I: 0.5 in July, 2.0 in December, 1.0 in June.
  const YearTenths tenths = TenthsOf({{1, 3, 7, 5}, {1, 3, 12, 20}, {1, 3, 6, 10}, {2, 3, 7, 50}});
  const struct {
    int hours;  // tenths a year
    int through;
    std::int64_t required, done, shortBy;
  } cases[] = {
      {120, 7, 10, 5, 5},         // the first month: 12.0 x 1 / 12 = 1.0
      {18, 7, 2, 5, 0},           // 0.15 is 0.2, halves up; met by 0.5
      {10, 7, 1, 5, 0},           // 0.083 is 0.1
      {120, 11, 50, 5, 45},       // November: 5 months; December's hours not yet counted
      {120, 12, 60, 25, 35},      // December: 6 months
      {120, 6, 120, 35, 85},      // the last month: the whole 12.0, every month counted
      {35, 6, 35, 35, 0},         // exactly met
      {9999, 1, 5833, 25, 5808},  // 999.9 x 7 / 12 = 583.275 is 583.3
  };
  for (const auto& c : cases) {
    const Standing s = Measure({3, 1, c.hours, Per::Year}, tenths, MonthsCounted(c.through));
    EXPECT_EQ(s.required, c.required) << c.hours << " through " << c.through;
    EXPECT_EQ(s.done, c.done) << c.hours << " through " << c.through;
    EXPECT_EQ(s.shortBy, c.shortBy) << c.hours << " through " << c.through;
    EXPECT_EQ(s.monthsShort, 0) << c.hours << " through " << c.through;
  }
}

TEST(Shortfalls, AMonthlyRequirementHoldsInEachMonthOnItsOwn) {
  // 16 hours a month of category 1, level II: July 10.0, August 30.0 (more
  // than enough, which does not make up for July), September 16.0, October
  // nothing, November 15.9.
  const YearTenths tenths =
      TenthsOf({{2, 1, 7, 100}, {2, 1, 8, 300}, {2, 1, 9, 160}, {2, 1, 11, 159}});
  const Requirement monthly{1, 2, 160, Per::Month};
  const Standing first = Measure(monthly, tenths, MonthsCounted(7));
  EXPECT_EQ(first.required, 160);
  EXPECT_EQ(first.done, 100);
  EXPECT_EQ(first.shortBy, 60);
  EXPECT_EQ(MonthsText(first.monthsShort), "JUL");

  const Standing autumn = Measure(monthly, tenths, MonthsCounted(11));
  EXPECT_EQ(autumn.required, 800);
  EXPECT_EQ(autumn.done, 719);
  EXPECT_EQ(autumn.shortBy, 60 + 160 + 1);
  EXPECT_EQ(MonthsText(autumn.monthsShort), "JUL OCT NOV");

  const Standing year = Measure(monthly, tenths, MonthsCounted(6));
  EXPECT_EQ(year.required, 1920);
  EXPECT_EQ(MonthsText(year.monthsShort), "JUL OCT NOV DEC JAN FEB MAR APR MAY JUN");
  EXPECT_EQ(year.shortBy, 60 + 160 + 1 + 7 * 160);

  const Standing met = Measure({1, 2, 100, Per::Month}, tenths, MonthsCounted(9));
  EXPECT_TRUE(met.Met());
  EXPECT_EQ(met.monthsShort, 0);
}

TEST(Shortfalls, EveryLevelAddsTheThreeLevelsAndASingleLevelOnlyItsOwn) {
  const YearTenths tenths =
      TenthsOf({{1, 5, 7, 30}, {2, 5, 7, 20}, {3, 5, 7, 10}, {1, 6, 7, 99}, {3, 5, 8, 40}});
  const std::vector<Requirement> requirements{{5, 1, 60, Per::Month},
                                              {5, 2, 60, Per::Month},
                                              {5, 3, 60, Per::Month},
                                              {5, 0, 60, Per::Month},
                                              {5, 0, 60, Per::Year}};
  const std::vector<Shortfall> shortfalls = Shortfalls(requirements, tenths, MonthsCounted(7));
  ASSERT_EQ(shortfalls.size(), 3u);
  EXPECT_EQ(shortfalls[0].requirement.level, 1);
  EXPECT_EQ(shortfalls[0].standing.shortBy, 30);
  EXPECT_EQ(shortfalls[1].requirement.level, 2);
  EXPECT_EQ(shortfalls[1].standing.shortBy, 40);
  EXPECT_EQ(shortfalls[2].requirement.level, 3);
  EXPECT_EQ(shortfalls[2].standing.shortBy, 50);
  // All three levels: 6.0 in July meets both; through August the monthly
  // one falls short by 2.0 (4.0 of level III only).
  const std::vector<Shortfall> august = Shortfalls({requirements[3]}, tenths, MonthsCounted(8));
  ASSERT_EQ(august.size(), 1u);
  EXPECT_EQ(august[0].standing.done, 100);
  EXPECT_EQ(august[0].standing.shortBy, 20);
  EXPECT_EQ(MonthsText(august[0].standing.monthsShort), "AUG");
}

TEST(Shortfalls, TheHoursAreTheCurrentYearCellsOfTheGroup) {
  std::string group;
  for (int k = 1; k <= 12; ++k) {
    DetailRecord d;
    d.IdNumber = 42;
    d.RecordCode = k;
    // Every record a value of its own in July's first cell and June's last.
    d.cells[0] = k;
    d.cells[DetailCells - 1] = 100 + k;
    for (const std::string& text : PackDetailRecord(d).chunks) group += text;
    group += "    ";
  }
  ASSERT_EQ(group.size(), 12u * DetailLength);
  const YearTenths tenths = CurrentYearTenths(group);
  // Level II is records 5 (categories 1-14) and 6 (15-28); 7 and 8 the prior year.
  EXPECT_EQ(tenths[1][0][0], 5);
  EXPECT_EQ(tenths[1][13][11], 105);
  EXPECT_EQ(tenths[1][14][0], 6);
  EXPECT_EQ(tenths[1][27][11], 106);
  EXPECT_EQ(tenths[2][27][11], 110);
  int sum = 0;
  for (const auto& level : tenths) {
    for (const auto& category : level) {
      for (int v : category) sum += v;
    }
  }
  EXPECT_EQ(sum, (1 + 2 + 5 + 6 + 9 + 10) + (101 + 102 + 105 + 106 + 109 + 110));
  // A group cut short reads as far as it goes.
  EXPECT_EQ(CurrentYearTenths(group.substr(0, 2 * DetailLength))[0][14][0], 2);
  EXPECT_EQ(CurrentYearTenths(group.substr(0, 2 * DetailLength))[1][0][0], 0);
}

TEST(Shortfalls, TheShareOfThoseMeetingIsInTenthsOfAPercentHalvesUp) {
  EXPECT_EQ(ShareTenthsOfPercent(1, 3), 333);
  EXPECT_EQ(ShareTenthsOfPercent(2, 3), 667);
  EXPECT_EQ(ShareTenthsOfPercent(1, 8), 125);
  EXPECT_EQ(ShareTenthsOfPercent(1, 16), 63);  // 6.25 is 6.3
  EXPECT_EQ(ShareTenthsOfPercent(5, 5), 1000);
  EXPECT_EQ(ShareTenthsOfPercent(0, 0), 0);
}

}  // namespace
}  // namespace ft
