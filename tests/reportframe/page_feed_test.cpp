// The list of every fire fighter, read ahead of the pages printed: many
// more pages than are read ahead, in the order of the ID index (not of the
// masters), and the list stopped part-way by a damaged file or a printer
// that fails, with every page before the stop printed whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/reportframe/report_support.h"

namespace ft {
namespace {

using test::Fighter;

constexpr int Masters = 80;

// Master n has ID 1000 + n with each pair of neighbours swapped, so that
// the index walks the masters out of their order; every seventh is
// deleted; each has hours of its own in October and a rate of its own.
test::Department ManyFighters() {
  test::Department department;
  for (int n = 1; n <= Masters; ++n) {
    Fighter f;
    f.id = static_cast<float>(1000 + (n % 2 == 1 ? n + 1 : n - 1));
    f.name = "FIGHTER " + std::to_string(n);
    f.deleted = n % 7 == 0;
    f.current = test::RatesAll(10.0f + static_cast<float>(n) / 4);
    f.hours = {{1, 1 + n % 28, 4, 5 * n}, {3, 28 - n % 28, 4, n + 1}, {2, 15, 5, 3}};
    department.fighters.push_back(f);
  }
  return department;
}

// The names of the pages printed, in their order.
std::vector<std::string> PageNames(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i + 4 < lines.size(); ++i) {
    if (lines[i].find("PAGE") != std::string::npos) names.push_back(lines[i + 4].substr(1, 20));
  }
  return names;
}

// The list in full, as printed from the whole set.
std::vector<std::string> WholeList(const char* program, const char* keys) {
  test::ReportHarness<> rig;
  ManyFighters().WriteHistory(rig.Dir());
  test::HandOverReportDate(rig.Dir());
  rig.Run(program, keys);
  return rig.printer.lines;
}

TEST(PageFeed, EveryPageInTheOrderOfTheIndex) {
  std::vector<std::string> expected;
  for (int id = 1001; id <= 1000 + Masters; ++id) {
    const int n = id - 1000;
    const int master = n % 2 == 1 ? n + 1 : n - 1;
    if (master % 7 != 0) {
      std::string name = "FIGHTER " + std::to_string(master);
      name.resize(20, ' ');
      expected.push_back(name);
    }
  }
  for (const char* program : {"RPTMIND", "RPTMINDR", "RPTAIND", "RPTAINDR"}) {
    const bool monthly = program[3] == 'M';
    const std::vector<std::string> lines = WholeList(program, monthly ? "10YN" : "YN");
    EXPECT_EQ(PageNames(lines), expected) << program;
  }
}

TEST(PageFeed, AListStoppedPartWayKeepsEveryPageBeforeTheStopWhole) {
  struct Case {
    const char* what;
    const char* file;     // the file cut short (none: a printer that fails)
    std::uintmax_t keep;  // its bytes kept, or the line the printer fails at
    const char* message;
  };
  // Master 40 (ID 1039) is the 34th page: its detail group is cut inside
  // its level III record, or the masters end before it.
  const Case cases[] = {
      {"detail", "HST28002.DAT", (39 * 12 + 8) * 515,
       "HISTORY FILE HST28002.DAT DAMAGED - RESTORE THE HISTORY SET AGAIN"},
      {"masters", "HST28001.DAT", 39 * 510,
       "HISTORY FILE HST28001.DAT DAMAGED - RESTORE THE HISTORY SET AGAIN"},
      {"printer", nullptr, 2000,
       "REPORT NOT PRINTED - the printer file PRINTER.TXT cannot be written"},
  };
  const std::vector<std::string> whole = WholeList("RPTMINDR", "10YN");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ReportHarness<test::FailingPrinter> rig;
    rig.printer.failFromLine = c.file ? 1 << 30 : static_cast<int>(c.keep);
    ManyFighters().WriteHistory(rig.Dir());
    test::HandOverReportDate(rig.Dir());
    if (c.file) std::filesystem::resize_file(rig.File(c.file), c.keep);
    rig.Run("RPTMINDR", "10YN");
    EXPECT_EQ(rig.console.LastMessage(), c.message);
    std::vector<std::string> lines = rig.printer.lines;
    if (c.file) {
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.back(), "\f");
      lines.pop_back();
    }
    ASSERT_LT(lines.size(), whole.size());
    EXPECT_TRUE(std::equal(lines.begin(), lines.end(), whole.begin()));
    const std::size_t pages = PageNames(lines).size();
    if (c.file != nullptr && std::string_view(c.file) == "HST28002.DAT") {
      // The stopped page has its heading, name and header and the level
      // lines of levels I and II of its first group.
      EXPECT_EQ(pages, 34u);
      EXPECT_EQ(lines.back(), "");
      EXPECT_EQ(lines[lines.size() - 3].substr(0, 11), "   LEVEL II");
    } else if (c.file) {
      EXPECT_EQ(pages, 33u);
      EXPECT_EQ(whole[lines.size()], "\f");  // stopped at the end of a page
    } else {
      EXPECT_EQ(lines.size(), 1999u);
    }
  }
}

}  // namespace
}  // namespace ft
