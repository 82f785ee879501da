// The printed list of ID numbers by name from random departments: every
// master in name order with the ID and the current and prior rate of the
// report month's training-year month, as the current set's files hold them;
// 51 names to a page and the total, through the sort round trip.
#include <gtest/gtest.h>

#include "tests/verify/page_tables.h"
#include "tests/verify/verify_support.h"

namespace ft::verify {
namespace {

class IdListVerify : public ::testing::TestWithParam<Department> {};

TEST_P(IdListVerify, PrintsTheNamesIdsAndRatesOfTheFiles) {
  const Department& d = GetParam();
  test::TempDir temp;
  // Every other department has one master missing from the ID index: it is
  // listed with rates 0.
  const MadeDepartment made =
      MakeRandomDepartment(temp.path(), {d.seed, d.fighters, d.deleted, d.seed % 2 == 1});
  const RawSet set = ReadRawSet(temp.path(), "KWR28", "EOD28.DAT");
  for (int month : d.months) {
    SCOPED_TRACE("report month " + std::to_string(month));
    const ReportDate date{TwoDigits(month), d.date.day, d.date.year};
    test::Harness h(temp.path());
    const RunResult result = h.Run("IDFIND", "2" + date.month + date.day + date.year + "Y");
    const Lines& printed = h.printer.lines;
    EXPECT_EQ(result.exitStatus, 3) << result.message;
    EXPECT_EQ(result.started, (std::vector<std::string>{"IDFIND", "RECSORT", "IDFIND"}));
    const Lines expected = IdList(set, month, date);
    EXPECT_EQ(FirstDifference(printed, expected), "");
    const std::vector<std::string> problems = CheckIdListPages(printed, set.masters.size());
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, the first: " << problems[0];
    if (made.droppedId != 0) {
      const std::string id = std::to_string(made.droppedId);
      bool zeros = false;
      for (const std::string& line : printed) {
        zeros = zeros ||
                (line.size() == 60 && line.substr(3, 5) == std::string(5 - id.size(), ' ') + id &&
                 line.substr(39) == " 0.0000        0.0000");
      }
      EXPECT_TRUE(zeros) << "ID " << id << " is not listed with rates 0";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(RandomDepartments, IdListVerify, ::testing::ValuesIn(Departments()),
                         PrintParam);

}  // namespace
}  // namespace ft::verify
