// The export of a sample department against sums of its files read straight
// from their bytes; and the program itself on the command line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "tests/tools/export/export_support.h"
#include "tests/verify/raw_files.h"
#include "tools/sample/sample.h"

namespace ft {
namespace {

using test::Export;

// What the files say the export must hold: the number of non-zero cells of
// the year's detail records of the live fire fighters of the first counter-1
// index entries, their tenths and their cents at their months' rates.
struct Sums {
  std::int64_t fighters = 0;
  std::int64_t cells = 0;
  std::int64_t tenths = 0;
  std::int64_t cents = 0;
};

Sums SumsOf(const verify::RawSet& set, bool prior) {
  Sums sums;
  for (std::int64_t p = 0; p < set.counter1; ++p) {
    const std::int64_t n = set.idIndex[static_cast<std::size_t>(p)].masterRecord;
    if (set.masters[static_cast<std::size_t>(n - 1)].deleted) continue;
    ++sums.fighters;
    for (int level = 0; level < 3; ++level) {
      for (int upper = 0; upper < 2; ++upper) {
        const std::int64_t r = 12 * (n - 1) + 1 + 4 * level + upper + (prior ? 2 : 0);
        for (int k = 1; k <= 168; ++k) {
          const std::int64_t t = set.Cell(r, k);
          if (t == 0) continue;
          const int month = (k - 1) / 14 + 1;
          const std::int64_t rate = prior ? set.PriorRate(n, month) : set.CurrentRate(n, month);
          ++sums.cells;
          sums.tenths += t;
          sums.cents += (t * rate + 500) / 1000;  // h x r rounded to cents, halves up
        }
      }
    }
  }
  return sums;
}

std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (std::size_t next; (next = text.find(by, at)) != std::string::npos; at = next + by.size()) {
    parts.push_back(text.substr(at, next - at));
  }
  parts.push_back(text.substr(at));
  return parts;
}

// "12.3" in tenths, "45.67" in cents: the digits without the point.
std::int64_t Units(const std::string& decimal) {
  std::string digits;
  for (char c : decimal)
    if (c != '.') digits.push_back(c);
  return std::stoll(digits);
}

// The sums of an export: rows, and the hours and amount columns.
Sums SumsOfCsv(const std::string& csv, bool wide) {
  std::vector<std::string> rows = Split(csv, "\r\n");
  EXPECT_EQ(rows.back(), "");  // every row ends with CR LF
  rows.pop_back();
  Sums sums;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    // The sample's names and titles hold no comma and no quote.
    const std::vector<std::string> fields = Split(rows[i], ",");
    if (wide) {
      EXPECT_EQ(fields.size(), 32u) << rows[i];
      std::int64_t categories = 0;
      for (std::size_t c = 2; c < 30; ++c) categories += Units(fields[c]);
      const std::int64_t hours = Units(fields[30]);
      EXPECT_EQ(categories, hours) << rows[i];
      ++sums.fighters;
      sums.tenths += hours;
      sums.cents += Units(fields[31]);
    } else {
      EXPECT_EQ(fields.size(), 9u) << rows[i];
      ++sums.cells;
      sums.tenths += Units(fields[6]);
      sums.cents += Units(fields[8]);
    }
  }
  return sums;
}

TEST(ExportSample, RowsHoursAndAmountsAgreeWithTheFiles) {
  test::TempDir dir;
  SampleOptions options;
  options.fighters = 300;
  options.deleted = 25;
  options.seed = 11;
  options.history = true;
  MakeSampleDepartment(dir.path(), options);
  const std::string d = dir.path().string();
  for (const std::string set : {"current", "history"}) {
    const verify::RawSet raw = set == "current"
                                   ? verify::ReadRawSet(dir.path(), "KWR28", "EOD28.DAT")
                                   : verify::ReadRawSet(dir.path(), "HST28", "EODH28.DAT");
    for (const std::string year : {"current", "prior"}) {
      const Sums expected = SumsOf(raw, year == "prior");
      const std::string shown = "--set " + set + " --year " + year;
      EXPECT_GT(expected.cells, 0) << shown;

      const test::ExportRun cells = Export({"--set", set, "--year", year, d});
      ASSERT_EQ(cells.status, 0) << shown << cells.err;
      const Sums got = SumsOfCsv(cells.out, false);
      EXPECT_EQ(got.cells, expected.cells) << shown;
      EXPECT_EQ(got.tenths, expected.tenths) << shown;
      EXPECT_EQ(got.cents, expected.cents) << shown;

      const test::ExportRun wide = Export({"--set", set, "--year", year, "--wide", d});
      ASSERT_EQ(wide.status, 0) << shown << wide.err;
      const Sums gotWide = SumsOfCsv(wide.out, true);
      EXPECT_EQ(gotWide.fighters, expected.fighters) << shown;
      EXPECT_EQ(gotWide.tenths, expected.tenths) << shown;
      EXPECT_EQ(gotWide.cents, expected.cents) << shown;
    }
  }
}

// firetrain-export beside firetrain-sample in the build.
std::string ExportBinary() {
  return (std::filesystem::path(FT_SAMPLE_BINARY).parent_path() / "firetrain-export").string();
}

int ExitStatus(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ExportProgram, WritesTheRowsOnStandardOutputAndEndsWithTheStatus) {
  ASSERT_TRUE(std::filesystem::exists(ExportBinary())) << ExportBinary() << " is not built";
  test::TempDir dir;
  const std::filesystem::path dept = dir.path() / "dept";
  SampleOptions options;
  options.fighters = 40;
  options.deleted = 3;
  MakeSampleDepartment(dept, options);
  const std::string out = (dir.path() / "out.csv").string();
  const std::string err = (dir.path() / "err.txt").string();
  const std::string tail = " >" + out + " 2>" + err;

  EXPECT_EQ(ExitStatus(ExportBinary() + " --wide " + dept.string() + tail), 0);
  EXPECT_EQ(test::ReadFileBytes(out), Export({"--wide", dept.string()}).out);
  EXPECT_EQ(test::ReadFileBytes(err), "");

  EXPECT_EQ(ExitStatus(ExportBinary() + " --set backup " + dept.string() + tail), 2);
  EXPECT_EQ(test::ReadFileBytes(out), "");
  EXPECT_NE(test::ReadFileBytes(err).find("--set"), std::string::npos);

  EXPECT_EQ(ExitStatus(ExportBinary() + " " + dir.path().string() + tail), 1);
  EXPECT_NE(test::ReadFileBytes(err).find("is not a department"), std::string::npos);
}

}  // namespace
}  // namespace ft
