// The eight reports printed from random departments, checked figure by
// figure against what the history files hold, and page by page against the
// page tables. Each report is chosen on the report menu with the report
// date and runs through the dispatcher until it hands back to the menu.
#include <gtest/gtest.h>

#include "printer/printer_destinations.h"
#include "tests/verify/page_tables.h"
#include "tests/verify/verify_support.h"

namespace ft::verify {
namespace {

class ReportsVerify : public ::testing::TestWithParam<Department> {
 protected:
  void SetUp() override {
    const Department& d = GetParam();
    made =
        MakeRandomDepartment(temp.path(), {d.seed, d.fighters, d.deleted, false, d.shuffleDetail});
    set = ReadRawSet(temp.path(), "HST28", "EODH28.DAT");
  }

  // Runs the report from the menu and compares everything it printed.
  void Check(int number, const std::string& keys, const Lines& expected) {
    const ReportKind& report = Report(number);
    SCOPED_TRACE("report " + std::to_string(number));
    test::Harness h(temp.path());
    const RunResult result = h.Run("RPTMENU", MenuKeys(number, GetParam().date) + keys);
    EXPECT_EQ(result.exitStatus, 3) << result.message;
    EXPECT_EQ(result.started,
              (std::vector<std::string>{"RPTMENU", std::string(report.program), "RPTMENU"}));
    const std::string difference = FirstDifference(h.printer.lines, expected);
    EXPECT_EQ(difference, "");
    std::vector<std::string> problems;
    for (const Lines& page : SplitPages(h.printer.lines, problems)) {
      for (const std::string& p : CheckReportPage(page, report)) problems.push_back(p);
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first: " << problems[0];
  }

  test::TempDir temp;
  MadeDepartment made;
  RawSet set;
};

// Pages joined as one program run prints them: a form-feed line before
// every page but the first, and one at the end.
struct Printout {
  Lines lines;
  void Page(const Lines& page) {
    if (!lines.empty()) lines.push_back("\f");
    Append(lines, page);
  }
  Lines End() const {
    Lines all = lines;
    all.push_back("\f");
    return all;
  }
};

// Reports 1, 2, 5 and 6: all personnel for the first month, then, after
// "N" to printing another, an ID that is not on file, the last master of
// the file (deleted) and a live fire fighter for the second month; F1.
TEST_P(ReportsVerify, ByIndividualPrintTheHoursAndAmountsOfEveryFireFighter) {
  const Department& d = GetParam();
  const std::int64_t live = LiveId(set, d.seed);
  const std::string single =
      IdKeys(UnknownId(set)) + IdKeys(set.masters.back().id) + IdKeys(live) + "N";
  const std::vector<std::int64_t> listed = ListedMasters(set);
  ASSERT_LT(listed.size(), set.masters.size() - 1);  // the deleted ones are passed over
  std::int64_t liveMaster = 0;
  for (std::size_t n = 1; n <= set.masters.size(); ++n) {
    if (set.masters[n - 1].id == live) liveMaster = static_cast<std::int64_t>(n);
  }
  for (int number : {1, 2, 5, 6}) {
    const ReportKind& report = Report(number);
    const int first = report.monthly ? d.months[0] : 0;
    const int second = report.monthly ? d.months[1] : 0;
    Printout out;
    int page = 0;
    for (std::int64_t n : listed) out.Page(IndividualPage(set, report, n, first, d.date, ++page));
    out.Page(IndividualPage(set, report, liveMaster, second, d.date, 1));
    const std::string keys =
        report.monthly ? TwoDigits(first) + "YN" + TwoDigits(second) + "N" + single + "{F1}"
                       : "YN" + std::string("N") + single + "N{F1}";
    Check(number, keys, out.End());
  }
}

// Reports 3, 4, 7 and 8: the department's page, "Y" for the same page
// again; reports 3 and 4 then "N" and the second month.
TEST_P(ReportsVerify, ByLevelAndCategoryPrintTheDepartmentSums) {
  const Department& d = GetParam();
  for (int number : {3, 4, 7, 8}) {
    const ReportKind& report = Report(number);
    Printout out;
    if (report.monthly) {
      const Lines firstPage =
          CategoryPage(set, report, AddDepartment(set, report, d.months[0]), d.months[0], d.date);
      out.Page(firstPage);
      out.Page(firstPage);
      out.Page(
          CategoryPage(set, report, AddDepartment(set, report, d.months[1]), d.months[1], d.date));
      Check(number, TwoDigits(d.months[0]) + "YN" + TwoDigits(d.months[1]) + "N{F1}", out.End());
    } else {
      const Lines page = CategoryPage(set, report, AddDepartment(set, report, 0), 0, d.date);
      out.Page(page);
      out.Page(page);
      Check(number, "YN", out.End());
    }
  }
}

// The departments hold the large figures the checks above are meant to
// cover: a fire fighter who trained 99.9 hours in every level-I cell has
// yearly amounts past every amount mask, and twenty of them push the
// department's yearly hours past "####.#".
TEST_P(ReportsVerify, TheLargeFiguresOverflowTheirMasks) {
  std::int64_t heavy = 0;  // the place of the first one's detail group
  for (std::int64_t n = 1; 12 * n <= set.DetailRecords(); ++n) {
    if (set.DetailId(12 * n - 11) == made.heavyIds[0]) heavy = n;
  }
  const Lines page = IndividualPage(set, Report(6), heavy, 0, GetParam().date, 1);
  // 12 x 99.9 hours = 1198.8 hours a cell, and more than 9,999.99 dollars
  // once the twelve monthly rates add up to over 100.1.
  EXPECT_EQ(page[9].substr(0, 23), "   LEVEL I    1198.8   ");
  EXPECT_NE(page[10].find('%'), std::string::npos) << page[10];
  EXPECT_NE(page[58].find("33,566.4"), std::string::npos) << page[58];  // 28 x 1198.8
  if (made.heavyIds.size() >= 9) {
    const Lines department =
        CategoryPage(set, Report(7), AddDepartment(set, Report(7), 0), 0, GetParam().date);
    EXPECT_EQ(department[8].substr(0, 15), "   LEVEL I    %") << department[8];
    EXPECT_NE(department[57].find('%'), std::string::npos) << department[57];
  }
}

// The printer destination gets every line with CR LF: report 7 to a file.
TEST_P(ReportsVerify, APrinterFileHoldsTheLinesWithCarriageReturnAndLineFeed) {
  const std::filesystem::path file = temp.path() / "PRINTER.TXT";
  test::BasicHarness<ScriptedConsole, FilePrinter> h(
      temp.path(), test::MadeByDefault<ScriptedConsole>(),
      [&](const std::filesystem::path&) { return FilePrinter(file); });
  const RunResult result = h.Run("RPTMENU", MenuKeys(7, GetParam().date) + "N");
  EXPECT_EQ(result.exitStatus, 3) << result.message;
  std::string expected;
  for (const std::string& line :
       CategoryPage(set, Report(7), AddDepartment(set, Report(7), 0), 0, GetParam().date)) {
    expected += line + "\r\n";
  }
  expected += "\f\r\n";
  EXPECT_EQ(FileBytes(file), expected);
}

INSTANTIATE_TEST_SUITE_P(RandomDepartments, ReportsVerify, ::testing::ValuesIn(Departments()),
                         PrintParam);

}  // namespace
}  // namespace ft::verify

namespace ft::verify {
namespace {

// A large department's list of all personnel runs past page 999, which the
// page number's mask "###" prints with the overflow sign.
TEST(ReportsVerifyLarge, PageNumbersPastNineHundredNinetyNine) {
  test::TempDir temp;
  MakeRandomDepartment(temp.path(), {5, 1004, 0, false, false});
  const RawSet set = ReadRawSet(temp.path(), "HST28", "EODH28.DAT");
  const ReportDate date{"05", "05", "05"};
  Lines expected;
  int page = 0;
  for (std::int64_t n : ListedMasters(set)) {
    if (!expected.empty()) expected.push_back("\f");
    Append(expected, IndividualPage(set, Report(5), n, 0, date, ++page));
  }
  expected.push_back("\f");
  ASSERT_EQ(page, 1002);  // the last master and the highest ID are deleted
  test::Harness h(temp.path());
  h.Run("RPTMENU", MenuKeys(5, date) + "YNN{F1}");
  EXPECT_EQ(FirstDifference(h.printer.lines, expected), "");
  EXPECT_EQ(expected[expected.size() - 60].substr(72), "PAGE %1002");
}

}  // namespace
}  // namespace ft::verify
