/*
 * Checks the report date's trip through its hand-over file: month, day and year as quoted
 * two-digit texts on one line ended by CR LF. The tests that use a file work in a temporary
 * directory and compare raw bytes, so quotes and line end count; parsing and formatting are also
 * tested without a file.
 */
#include "reportframe/report_date.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace ft {
namespace {

TEST(ReportDate, WritesTheQuotedLineAndReadsItBack) {
  test::TempDir dir;
  const auto path = dir.path() / "HDRREC.DAT";
  WriteReportDate(path, MakeReportDate(7, 4, 89));
  EXPECT_EQ(test::ReadFileBytes(path), "\"07\",\"04\",\"89\"\r\n");
  const auto date = ReadReportDate(path);
  ASSERT_TRUE(date);
  EXPECT_EQ(date->month, "07");
  EXPECT_EQ(date->day, "04");
  EXPECT_EQ(date->year, "89");
  // ReadReportDate must leave the file on disk, where TakeReportDate deletes it.
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(ReportDate, WriterReplacesAnOlderLongerFile) {
  test::TempDir dir;
  const auto path = dir.path() / "RPTDAT.DAT";
  // The new line is 16 bytes, so any leftover of the old 100 would show in the comparison.
  test::WriteFileBytes(path, std::string(100, 'x'));
  WriteReportDate(path, MakeReportDate(12, 31, 0));
  EXPECT_EQ(test::ReadFileBytes(path), "\"12\",\"31\",\"00\"\r\n");
}

TEST(ReportDate, TakeDeletesTheFileReadableOrNot) {
  test::TempDir dir;
  const auto path = dir.path() / "HDRREC.DAT";
  WriteReportDate(path, MakeReportDate(1, 2, 3));
  EXPECT_TRUE(TakeReportDate(path));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(TakeReportDate(path));  // missing
  // Content that gives no date is still deleted, so it cannot be read again later.
  test::WriteFileBytes(path, "garbage\r\n");
  EXPECT_FALSE(TakeReportDate(path));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ReportDate, ParsesAsASequentialReadDoes) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"\"07\",\"04\",\"89\"\r\n", true},
      {"\"07\",\"04\",\"89\"", true},             // no line end
      {"\"07\", \"04\",  \"89\"\n", true},        // blanks in front of values
      {"07,04,89\r\n", true},                     // unquoted values
      {"\"07\",\"04\"\r\n", false},               // two values
      {"\"07\",\"04\",\"89\",\"1\"\r\n", false},  // four values
      {"\"7\",\"04\",\"89\"\r\n", false},         // one digit
      {"\"0A\",\"04\",\"89\"\r\n", false},        // not digits
      {"", false},
      {"\"07\"x,\"04\",\"89\"\r\n", false},
  };
  for (const Case& c : cases) {
    const auto date = ParseReportDateLine(c.text);
    EXPECT_EQ(date.has_value(), c.ok) << c.text;
    // Each accepted text spells the same date, so one joined value checks all three fields and
    // that quotes and blanks were dropped.
    if (date && c.ok) {
      EXPECT_EQ(date->month + date->day + date->year, "070489") << c.text;
    }
  }
}

// Year 0 becomes 00, keeping the two digits the parser insists on.
TEST(ReportDate, MakeWritesTwoDigits) {
  const ReportDateRecord date = MakeReportDate(3, 31, 0);
  EXPECT_EQ(FormatReportDateLine(date), "\"03\",\"31\",\"00\"\r\n");
}

}  // namespace
}  // namespace ft
