// The reports of the current training year: the report menu CYMENU and the
// eight reports CYMIND .. CYACATR print from the current set what the
// history reports print from the history set, with the year on line 2 of
// every page heading.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "programs/cymenu/cymenu.h"
#include "records/files.h"
#include "records/program_names.h"
#include "storage/form_feed.h"
#include "tests/reportframe/report_support.h"
#include "tests/support/report_menu_screen.h"
#include "tests/support/screen.h"

namespace ft {
namespace {

using test::ExpectScreen;
using test::ReportMenuScreen;
using test::WithMessage;
using test::WithRow;

constexpr std::array<SetPart, 9> AllParts{SetPart::Control,   SetPart::Master, SetPart::IdIndex,
                                          SetPart::NameIndex, SetPart::Detail, SetPart::Summary,
                                          SetPart::Custom,    SetPart::Rates,  SetPart::Counters};

// The October department as the current set alone: its history set
// written, then each file moved to the current set's name.
void OctoberAsCurrentSet(const std::filesystem::path& dir) {
  test::OctoberDepartment().WriteHistory(dir);
  for (const SetPart part : AllParts) {
    const std::filesystem::path from = dir / FileOf(HistorySet, part).name;
    if (std::filesystem::exists(from)) {
      std::filesystem::rename(from, dir / FileOf(CurrentSet, part).name);
    }
  }
}

// The printed lines cut into pages at the form-feed lines.
std::vector<std::vector<std::string>> Pages(const MemoryPrinter& printer) {
  std::vector<std::vector<std::string>> pages(1);
  for (const std::string& line : printer.lines) {
    if (line == FormFeedLine) {
      pages.emplace_back();
    } else {
      pages.back().push_back(line);
    }
  }
  return pages;
}

// Line 2 of a page heading in the reports of the current year.
const std::string kYearLine = std::string(10, ' ') + "CURRENT TRAINING YEAR";

// The menu of the current year: row 2 says which year it is.
const std::string kCurrentYearMenu =
    WithRow(ReportMenuScreen, 2,
            "                        CURRENT TRAINING YEAR                 F2 = ADVANCE FORM");

struct ReportCase {
  int number;        // 1..8
  const char* keys;  // from the selection screen to the hand-over
};

TEST(CurrentYearReports, PrintTheHistoryPagesWithTheYearOnLineTwo) {
  // Each report on the same department, once as the history set and once
  // as the current set: every page the same but for line 2 of its heading.
  // Keys as the golden printouts: several pages (list all, "Y" to print
  // again), one fire fighter, the rates reports and the one-page reports.
  const ReportCase cases[] = {{1, "10YYN{F1}"}, {2, "03YN{F1}"}, {2, "10N101{ENTER}N{F1}"},
                              {3, "10YN{F1}"},  {4, "10N{F1}"},  {5, "N101{ENTER}NN{F1}"},
                              {6, "YNN{F1}"},   {7, "YN"},       {8, "N"}};
  for (const ReportCase& c : cases) {
    const std::string history(ReportProgramNames[static_cast<std::size_t>(c.number - 1)]);
    const std::string current(CurrentYearReportNames[static_cast<std::size_t>(c.number - 1)]);
    SCOPED_TRACE(current + " after " + c.keys);
    test::Harness was;
    test::October(was.Dir());
    was.Run(history, c.keys);
    test::Harness now;
    OctoberAsCurrentSet(now.Dir());
    test::HandOverReportDate(now.Dir());
    const RunResult result = now.Run(current, c.keys);

    EXPECT_EQ(result.started, (std::vector<std::string>{current, "CYMENU"})) << result.message;
    EXPECT_FALSE(std::filesystem::exists(now.File("HDRREC.DAT")));
    auto expected = Pages(was.printer);
    ASSERT_GE(expected.size(), 2u);  // the pages, then the eject at the end
    for (std::size_t p = 0; p + 1 < expected.size(); ++p) {
      ASSERT_GE(expected[p].size(), 4u);
      ASSERT_EQ(expected[p][1], "");
      expected[p][1] = kYearLine;
    }
    EXPECT_EQ(Pages(now.printer), expected);
  }
}

TEST(CurrentYearReports, ARatesReportPricesTheCurrentSetsHours) {
  // ADAMS in March: 1.5 hours of category 10, level II, at his March rate
  // of 10.25 make 15.38 (15.375 rounded half up); the heading says the year.
  test::Harness h;
  OctoberAsCurrentSet(h.Dir());
  test::HandOverReportDate(h.Dir());
  h.Run("CYMINDR", "03N101{ENTER}N{F1}");
  ASSERT_EQ(h.printer.lines.size(), 61u);  // the page of 60 lines, the eject
  const std::vector<std::string> heading(h.printer.lines.begin(), h.printer.lines.begin() + 5);
  EXPECT_EQ(heading, (std::vector<std::string>{"          MONTHLY ACTIVITY BY INDIVIDUAL" +
                                                   std::string(17, ' ') + "DATE 07-04-89  PAGE   1",
                                               kYearLine, "              FOR MONTH OF MARCH", "",
                                               " ADAMS JOHN          "}));
  // Lines 26 and 27: level II of categories 8-14, hours and amounts.
  EXPECT_EQ(h.printer.lines[25],
            "   LEVEL II      0.0      0.0      1.5      0.0      0.0      0.0      0.0");
  EXPECT_EQ(h.printer.lines[26],
            "                 0.00     0.00    15.38     0.00     0.00     0.00     0.00");
  EXPECT_EQ(h.printer.lines[58],
            "   TOTALS - LEVEL I       0.0     LEVEL II       1.5      LEVEL III       0.0");
  EXPECT_EQ(h.printer.lines[59],
            "                          0.00                  15.38                     0.00");
}

// Runs CYMENU alone with the keys: its hand-over, or "" when it still
// waited for a key when they ran out.
struct MenuRun {
  test::Harness h;
  std::string next;
  explicit MenuRun(const std::string& keys, bool currentSet = true) {
    if (currentSet) OctoberAsCurrentSet(h.Dir());
    h.console.AddKeys(keys);
    try {
      next = RunCyMenu(h.session).program;
    } catch (const KeysRanOut&) {
    }
  }
  bool DateFileExists() const { return std::filesystem::exists(h.File("HDRREC.DAT")); }
};

TEST(CurrentYearMenu, PaintsTheReportMenuWithTheYearOnRowTwo) {
  MenuRun run("");
  ExpectScreen(run.h.console, kCurrentYearMenu);
  EXPECT_EQ(run.h.console.CursorRow(), 3);
  EXPECT_EQ(run.h.console.CursorColumn(), 42);
}

TEST(CurrentYearMenu, HandsTheDateToTheReportOfTheCurrentYear) {
  for (int n = 1; n <= 8; ++n) {
    MenuRun run(std::to_string(n) + "070489Y");
    EXPECT_EQ(run.next, CurrentYearReportNames[static_cast<std::size_t>(n - 1)]) << n;
    EXPECT_EQ(test::ReadFileBytes(run.h.File("HDRREC.DAT")), "\"07\",\"04\",\"89\"\r\n") << n;
  }
}

TEST(CurrentYearMenu, F1LeavesForTheMainMenu) {
  for (const char* keys : {"{F1}", "4{F1}", "40704{F1}"}) {
    MenuRun run(keys);
    EXPECT_EQ(run.next, "MAINMENU") << keys;
    EXPECT_FALSE(run.DateFileExists()) << keys;
  }
  // Through the dispatcher, the run ends at the main menu.
  test::Harness h;
  OctoberAsCurrentSet(h.Dir());
  EXPECT_EQ(h.Run("CYMENU", "{F1}").started, (std::vector<std::string>{"CYMENU", "MAINMENU"}));
}

TEST(CurrentYearMenu, ChainsToTheReportAndBack) {
  // Report 3 for October from the menu, printed, F1 back to the menu.
  test::Harness h;
  OctoberAsCurrentSet(h.Dir());
  const RunResult result = h.Run("CYMENU", "3070489Y10N{F1}");
  EXPECT_EQ(result.started, (std::vector<std::string>{"CYMENU", "CYMCAT", "CYMENU"}));
  ASSERT_GE(h.printer.lines.size(), 2u);
  EXPECT_EQ(h.printer.lines[1], kYearLine);
  ExpectScreen(h.console, kCurrentYearMenu);
}

// Each file of the folder with its length.
std::map<std::string, std::uintmax_t> Listing(const std::filesystem::path& dir) {
  std::map<std::string, std::uintmax_t> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    files[entry.path().filename().string()] = entry.file_size();
  }
  return files;
}

constexpr std::string_view kNoSet = "NO TRAINING FILES ON DISK - RESTORE A BACK-UP FIRST";

TEST(CurrentYearMenu, WithoutACurrentSetSaysSoAndGoesBackToTheMainMenu) {
  // A folder with the history set only: nothing of the current one. The
  // menu waits for a key under the message, then starts the main menu.
  test::Harness h;
  test::OctoberDepartment().WriteHistory(h.Dir());
  const auto before = Listing(h.Dir());
  EXPECT_THROW(RunCyMenu(h.session), KeysRanOut);
  ExpectScreen(h.console, WithMessage(kCurrentYearMenu, std::string(kNoSet) + " - PRESS ANY KEY"));
  h.console.AddKeys("x");
  EXPECT_EQ(RunCyMenu(h.session).program, "MAINMENU");
  EXPECT_EQ(Listing(h.Dir()), before);
  EXPECT_TRUE(h.printer.lines.empty());
}

TEST(CurrentYearReports, WithoutACurrentSetSayItAndCreateNothing) {
  // An empty folder, and one with the history set only (and a report date).
  for (const bool history : {false, true}) {
    for (const std::string_view program : CurrentYearReportNames) {
      test::ReportHarness<> h;
      if (history) test::October(h.Dir());
      auto before = Listing(h.Dir());
      before.erase("HDRREC.DAT");  // the date is consumed all the same
      const RunResult result = h.Run(std::string(program));
      SCOPED_TRACE(std::string(program) +
                   (history ? " beside a history set" : " in an empty folder"));
      EXPECT_EQ(result.started, (std::vector<std::string>{std::string(program), "CYMENU"}));
      EXPECT_EQ(h.console.LastMessage(), kNoSet);
      EXPECT_EQ(Listing(h.Dir()), before);
      EXPECT_FALSE(h.printer.Printed());
    }
  }
}

TEST(CurrentYearReports, AFileMissingFromTheCurrentSetIsNamedAndNotCreated) {
  struct Missing {
    std::string_view file;
    const char* program;
  };
  const Missing cases[] = {{CurrentSet.master, "CYMIND"},
                           {CurrentSet.idIndex, "CYACAT"},
                           {CurrentSet.detail, "CYMCAT"},
                           {CurrentSet.counters, "CYAIND"},
                           {CurrentSet.rates, "CYACATR"}};
  for (const Missing& c : cases) {
    test::ReportHarness<> h;
    OctoberAsCurrentSet(h.Dir());
    std::filesystem::remove(h.File(std::string(c.file)));
    test::HandOverReportDate(h.Dir());
    const RunResult result = h.Run(c.program);
    SCOPED_TRACE(std::string(c.program) + " without " + std::string(c.file));
    EXPECT_EQ(result.started, (std::vector<std::string>{c.program, "CYMENU"}));
    EXPECT_EQ(h.console.LastMessage(),
              "TRAINING FILE " + std::string(c.file) + " DAMAGED - RESTORE A BACK-UP FIRST");
    EXPECT_FALSE(std::filesystem::exists(h.File(std::string(c.file))));
    EXPECT_FALSE(h.printer.Printed());
  }
}

}  // namespace
}  // namespace ft
