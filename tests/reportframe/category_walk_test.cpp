// The detail walk of the level-and-category reports on departments that
// are not the small one of the golden pages: a file that ends inside a
// group, groups out of master order, and totals too large for the masks.
#include <gtest/gtest.h>

#include "tests/reportframe/report_support.h"

namespace ft {
namespace {

using test::Fighter;
using ReportHarness = test::ReportHarness<>;

TEST(CategoryWalk, ADetailFileThatEndsInsideAGroupEndsTheWalkThere) {
  // BAKER's group lacks its last three records (level III categories 15-28
  // and the prior year). His level III categories 1-14 still count once;
  // nothing is added in place of the missing record.
  ReportHarness rig;
  const Fighter adams{
      .id = 101, .name = "ADAMS JOHN", .current = test::RatesAll(10.0f), .hours = {{1, 3, 10, 15}}};
  const Fighter baker{.id = 205,
                      .name = "BAKER MARY",
                      .current = test::RatesAll(11.0f),
                      .hours = {{1, 3, 10, 20}, {3, 1, 10, 10}, {3, 28, 10, 5}}};
  test::HistoryOptions options;
  options.detailRecordsDropped = 3;
  test::Department{.fighters = {adams, baker}}.WriteHistory(rig.Dir(), options);
  test::HandOverReportDate(rig.Dir());
  rig.Run("RPTMCAT", "10N{F1}");
  const std::vector<std::string>& lines = rig.printer.lines;
  ASSERT_EQ(lines.size(), 61u);  // the page of report 3, its form feed at the end
  EXPECT_EQ(lines[9], "   LEVEL I       0.0      0.0      3.5      0.0      0.0      0.0      0.0");
  EXPECT_EQ(lines[15],
            "   LEVEL III     1.0      0.0      0.0      0.0      0.0      0.0      0.0");
  EXPECT_EQ(lines[41],
            "   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0");  // 15-21
  EXPECT_EQ(lines[54],
            "   LEVEL III     0.0      0.0      0.0      0.0      0.0      0.0      0.0");  // 22-28
  EXPECT_EQ(lines[58],
            "   TOTALS - LEVEL I       3.5     LEVEL II       0.0      LEVEL III       1.0");
}

TEST(CategoryWalk, LargeTotalsOverflowTheMasksAndStayExact) {
  // 101 fire fighters with 99.9 hours of level I category 1 in July at
  // 12.3456: 10 089.9 hours; each amount 1 233.33 (1 233.32544 rounded),
  // 124 566.33 in all, to the cent.
  test::Department d;
  for (int i = 0; i < 101; ++i) {
    d.fighters.push_back({.id = static_cast<float>(1000 + i),
                          .name = "FIGHTER",
                          .current = test::RatesAll(12.3456f),
                          .hours = {{1, 1, 7, 999}}});
  }
  ReportHarness rig;
  d.WriteHistory(rig.Dir());
  test::HandOverReportDate(rig.Dir());
  rig.Run("RPTACATR", "N");
  const std::vector<std::string>& lines = rig.printer.lines;
  ASSERT_EQ(lines.size(), 60u);
  // The overflowing value pushes the rest of its line two columns right.
  EXPECT_EQ(lines[8],
            "   LEVEL I    %10089.9      0.0      0.0      0.0      0.0      0.0      0.0");
  EXPECT_EQ(lines[9],
            "             %124566.33     0.00     0.00     0.00     0.00     0.00     0.00");
  EXPECT_EQ(lines[57],
            "   TOTALS - LEVEL I  10,089.9     LEVEL II       0.0      LEVEL III       0.0");
  EXPECT_EQ(lines[58],
            "                    124,566.33                   0.00                     0.00");
}

TEST(CategoryWalk, GroupsAreOwnedByTheirIdNotTheirPosition) {
  // Masters BAKER (1), ADAMS (2); the detail groups in the other order. By
  // the IDs of the groups: 1.5 h at 10.00 + 2.0 h at 11.00 = 37.00 (by
  // position it would be 1.5 at 11.00 + 2.0 at 10.00 = 36.50).
  ReportHarness rig;
  const Fighter adams{
      .id = 101, .name = "ADAMS JOHN", .current = test::RatesAll(10.0f), .hours = {{1, 3, 10, 15}}};
  const Fighter baker{
      .id = 205, .name = "BAKER MARY", .current = test::RatesAll(11.0f), .hours = {{1, 3, 10, 20}}};
  test::HistoryOptions options;
  options.reverseDetailGroups = true;
  test::Department{.fighters = {baker, adams}}.WriteHistory(rig.Dir(), options);
  test::HandOverReportDate(rig.Dir());
  rig.Run("RPTMCATR", "10N{F1}");
  ASSERT_GE(rig.printer.lines.size(), 10u);
  EXPECT_EQ(rig.printer.lines[8],
            "   LEVEL I       0.0      0.0      3.5      0.0      0.0      0.0      0.0");
  EXPECT_EQ(rig.printer.lines[9],
            "                 0.00     0.00    37.00     0.00     0.00     0.00     0.00");
}

}  // namespace
}  // namespace ft
