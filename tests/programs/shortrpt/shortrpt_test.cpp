// The report of who is behind the training requirements through the
// dispatcher: its selection screen, the printed pages on a hand-worked
// department (which agree line for line with the export's rows), one fire
// fighter, and a requirements file with faults, missing or met by all.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "records/department.h"
#include "records/requirements.h"
#include "storage/form_feed.h"
#include "tests/support/harness.h"
#include "tests/support/screen.h"
#include "tests/tools/export/export_support.h"
#include "tests/tools/export/shortfall_department.h"

namespace ft::test {
namespace {

// Runs SHORTRPT on scripted keys and compares its screen and printed lines with figures worked by
// hand and with the rows of the shortfall export. ShortRun puts the department and the
// requirements on disk and only then runs the program, all in its constructor, so a test just
// reads the result, the console and Printed. Tests that need a damaged or an empty folder set up a
// Harness themselves. The expected pages are built from shared strings, so a change in the
// report's layout has to be made there too.
std::string Trimmed(std::string row) {
  // On a row of blanks the search gives npos, and npos + 1 wraps to 0, so the whole row is erased
  // and the result is empty.
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// The date 01-03-27, through August, all personnel.
constexpr std::string_view AllThroughAugust = "010327{ENTER}08{ENTER}Y";

struct ShortRun {
  Harness h;
  RunResult result;

  // By default the department and the requirements are the pair that BehindPrintout was worked
  // from; std::nullopt leaves the requirements file out.
  explicit ShortRun(std::string_view keys,
                    const std::optional<std::string>& requirements = BehindRequirements) {
    WriteCurrent(h.Dir(), BehindDepartment());
    if (requirements) WriteFileBytes(h.File(std::string(RequirementsFile)), *requirements);
    result = h.Run("SHORTRPT", keys);
  }
  // Gives each printer line its own newline, so a form-feed line shows as "\f\n" in the expected
  // texts.
  std::string Printed() const {
    std::string text;
    for (const std::string& line : h.printer.lines) text += line + "\n";
    return text;
  }
};

// Must stay above BehindPrintout, which is built from it: strings at namespace scope are
// initialised in the order they are defined.
const std::string FirstPageHeading =
    "          TRAINING REQUIREMENTS NOT MET                  DATE 01-03-27  PAGE   1\n"
    "\n"
    "              JULY THROUGH AUGUST - 2 MONTHS COUNTED\n"
    "\n";

// Through August two months count. A monthly 16.0 requires 2 x 16.0 = 32.0, so ADAMS with 26.0 is
// 6.0 short; a yearly 6.0 requires 6.0 x 2 / 12 = 1.0. The second page counts who meets each
// requirement: COOK is short of all three and ADAMS only of FIRE II, which gives 0 of 2 (0.0%)
// once and 1 of 2 (50.0%) twice.
const std::string BehindPrintout =
    FirstPageHeading +
    "   ID NAME                 CATEGORY LEVEL  PER  REQUIRED    DONE   SHORT\n"
    "\n"
    "  101 ADAMS JOHN            1 FIRE  II     MONTH    32.0    26.0     6.0\n"
    "      MONTHS SHORT: AUG\n"
    "\n"
    "  150 COOK PAT              1 FIRE  II     MONTH    32.0     0.0    32.0\n"
    "      MONTHS SHORT: JUL AUG\n"
    "  150 COOK PAT              1 FIRE  ALL    MONTH    32.0     0.0    32.0\n"
    "      MONTHS SHORT: JUL AUG\n"
    "  150 COOK PAT              3 HAZ   I      YEAR      1.0     0.0     1.0\n"
    "\n"
    "\f\n"
    "          TRAINING REQUIREMENTS NOT MET                  DATE 01-03-27  PAGE   2\n"
    "\n"
    "              JULY THROUGH AUGUST - 2 MONTHS COUNTED\n"
    "\n"
    "      REQUIREMENTS MET TO DATE BY THE 2 FIRE FIGHTERS COUNTED\n"
    "\n"
    "      CATEGORY LEVEL  PER       HOURS   TO DATE  MEETING    SHARE\n"
    "\n"
    "       1 FIRE  II     MONTH      16.0      32.0        0      0.0%\n"
    "       1 FIRE  ALL    MONTH      16.0      32.0        1     50.0%\n"
    "       3 HAZ   I      YEAR        6.0       1.0        1     50.0%\n";

TEST(ShortRpt, TheSelectionScreenAsksTheDateTheMonthAndWhoIsCounted) {
  ShortRun run("");
  EXPECT_EQ(run.result.exitStatus, 3);
  ExpectScreen(run.h.console, R"(
KWS20007                         WHO IS BEHIND                        F1 = MENU



                              REPORT DATE  __/__/__

                              THROUGH MONTH  __

                              LIST ALL PERSONNEL (Y/N) _

                              ENTER ID NO  _____



                    THE TRAINING YEAR IS COUNTED FROM JULY THROUGH
                    THE MONTH GIVEN (1 = JANUARY ... 12 = DECEMBER)









)");
  ShortRun typed("010327{ENTER}08{ENTER}");
  EXPECT_EQ(Trimmed(typed.h.console.Row(5)), "                              REPORT DATE  01/03/27");
  EXPECT_EQ(Trimmed(typed.h.console.Row(7)),
            "                              THROUGH MONTH   8  AUGUST");
}

TEST(ShortRpt, EveryFireFighterBehindThenTheShareMeetingEachRequirement) {
  ShortRun run(std::string(AllThroughAugust) + "N{F1}");
  EXPECT_EQ(run.result.exitStatus, 0) << run.result.message;
  // The text ends without a form feed; the last one comes when the program is left, as a print job
  // of its own.
  EXPECT_EQ(run.Printed(), BehindPrintout + "\f\n");
  EXPECT_EQ(run.h.printer.jobEnds.size(), 2u);  // the report, then the last form feed
}

// The fields of a line, split at blanks.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

TEST(ShortRpt, ThePrintedLinesAndTheExportedRowsAgreeLineForLine) {
  // The year starts in July, so these count 1, 2, 6 and 12 months; 06 is the end of the year and
  // not an early month.
  for (const char* through : {"07", "08", "12", "06"}) {
    ShortRun run("010327{ENTER}" + std::string(through) + "{ENTER}YN{F1}");
    // The export reads the same folder as the report, so a difference can only come from the two
    // programs.
    const ExportRun csv = Export({"--shortfalls", "--through", through, run.h.Dir().string()});
    ASSERT_EQ(csv.status, 0) << csv.err;
    // The rows as the printed lines would give them: id, name, category,
    // title, level, per, required, done, short, months.
    std::string printedRows = "id,name,category,title,level,per,required,done,short,months\r\n";
    const std::vector<std::string>& lines = run.h.printer.lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::vector<std::string> w = Words(lines[i]);
      // A fire fighter's line has ten words, given a two-word name and a one-word title. The count
      // alone is not enough: "REQUIREMENTS MET TO DATE BY THE 2 FIRE FIGHTERS COUNTED" has ten as
      // well, and its first word is no number. The share lines do start with a number but have
      // only eight words.
      if (w.size() != 10 || w[0].find_first_not_of("0123456789") != std::string::npos) continue;
      std::string months;
      // The months stand on the line after, behind a label of 20 characters; a yearly requirement
      // has no such line and leaves the column empty.
      if (i + 1 < lines.size() && lines[i + 1].rfind("      MONTHS SHORT: ", 0) == 0) {
        months = lines[i + 1].substr(20);
      }
      // The print has ALL, YEAR and MONTH in capitals where the export has small letters; levels
      // such as II are the same in both.
      const std::string level = w[5] == "ALL" ? "all" : w[5];
      const std::string per = w[6] == "YEAR" ? "year" : "month";
      // Through August the ADAMS line becomes 101,ADAMS JOHN,1,FIRE,II,month,32.0,26.0,6.0,AUG.
      printedRows += w[0] + "," + w[1] + " " + w[2] + "," + w[3] + "," + w[4] + "," + level + "," +
                     per + "," + w[7] + "," + w[8] + "," + w[9] + "," + months + "\r\n";
    }
    // Comparing the whole text also catches a row missing, added or out of order.
    EXPECT_EQ(printedRows, csv.out) << "through " << through;
  }
}

TEST(ShortRpt, OneFireFighterIsCountedAloneAndADeletedOneIsNoValidId) {
  ShortRun run("010327{ENTER}08{ENTER}N205{ENTER}");
  EXPECT_EQ(Trimmed(run.h.console.Row(24)), "INVALID ID NO");
  EXPECT_TRUE(run.h.printer.lines.empty());

  ShortRun one("010327{ENTER}08{ENTER}N101{ENTER}N{F1}");
  const std::string printed = one.Printed();
  EXPECT_NE(
      printed.find("  101 ADAMS JOHN            1 FIRE  II     MONTH    32.0    26.0     6.0\n"),
      std::string::npos)
      << printed;
  EXPECT_EQ(printed.find("COOK"), std::string::npos) << printed;
  EXPECT_NE(printed.find("REQUIREMENTS MET TO DATE BY THE 1 FIRE FIGHTER COUNTED\n"),
            std::string::npos);
  // The share is taken over the one fire fighter asked for: ADAMS meets FIRE ALL, so it is 1 of 1,
  // 100.0%, where the full report has 50.0%.
  EXPECT_NE(printed.find("       1 FIRE  II     MONTH      16.0      32.0        0      0.0%\n"
                         "       1 FIRE  ALL    MONTH      16.0      32.0        1    100.0%\n"),
            std::string::npos)
      << printed;
}

TEST(ShortRpt, AFileWithFaultsOrNoDepartmentIsSaidOnTheMessageLineAndNothingIsPrinted) {
  ShortRun run(AllThroughAugust, "category,level,hours,per\r\n3,IV,6,year\r\n");
  EXPECT_EQ(run.result.exitStatus, 3);
  EXPECT_TRUE(run.h.printer.lines.empty());
  EXPECT_EQ(Trimmed(run.h.console.Row(24)), RequirementsFaultMessage);
  // The selection screen stays up under the message.
  EXPECT_EQ(run.h.console.Row(1).substr(0, 8), "KWS20007");

  Harness empty;
  EXPECT_EQ(empty.Run("SHORTRPT", AllThroughAugust).exitStatus, 3);
  EXPECT_TRUE(empty.printer.lines.empty());
  EXPECT_EQ(Trimmed(empty.console.Row(24)), NoDepartmentMessage);
  // A run without a department must not create files either.
  EXPECT_TRUE(std::filesystem::is_empty(empty.Dir()));
}

TEST(ShortRpt, ADamagedSetStopsTheReportWithItsFileNamed) {
  HistoryOptions entriesMissing;
  entriesMissing.counter1 = 5;  // entries 4 and 5 are not there: ADAMS and COOK are printed
  HistoryOptions groupCut;
  groupCut.detailRecordsDropped = 1;  // COOK's group is cut short: ADAMS is printed
  const struct {
    HistoryOptions damage;
    std::string says;
  } cases[] = {
      {entriesMissing, "KWR28001.IDX IS DAMAGED - firetrain-check SHOWS WHAT IS WRONG"},
      {groupCut, "KWR28002.DAT IS DAMAGED - firetrain-check SHOWS WHAT IS WRONG"},
  };
  for (const auto& c : cases) {
    // A fresh folder for each case, so that one damage does not carry over into the next.
    Harness h;
    WriteCurrent(h.Dir(), BehindDepartment(), c.damage);
    WriteFileBytes(h.File(std::string(RequirementsFile)), BehindRequirements);
    EXPECT_EQ(h.Run("SHORTRPT", AllThroughAugust).exitStatus, 3);
    EXPECT_EQ(Trimmed(h.console.Row(24)), c.says);
    EXPECT_EQ(h.console.Row(1).substr(0, 8), "KWS20007");
    // The page begun is ejected.
    ASSERT_FALSE(h.printer.lines.empty()) << c.says;
    // Four heading lines, the column titles and a blank come first, so index 6 is the first fire
    // fighter's line: ADAMS was printed before the damage was met.
    EXPECT_NE(h.printer.lines[6].find("ADAMS JOHN"), std::string::npos) << c.says;
    EXPECT_EQ(h.printer.lines.back(), FormFeedLine) << c.says;
  }
}

// A missing file and an empty one give the same message. In the third case 101 has 26.0 hours in
// category 1, far above 0.1 a year.
TEST(ShortRpt, NoRequirementsOrNoneUnmetLeaveNobodyBehind) {
  const struct {
    std::optional<std::string> requirements;
    std::string says;
  } cases[] = {
      {std::nullopt, "NO TRAINING REQUIREMENTS ARE SET (REQUIRE.CSV)"},
      {"", "NO TRAINING REQUIREMENTS ARE SET (REQUIRE.CSV)"},
      {"category,level,hours,per\r\n1,all,0.1,year\r\n", "NO FIRE FIGHTER IS BEHIND"},
  };
  for (const auto& c : cases) {
    // ADAMS meets 0.1 a year of category 1; COOK is asked for alone.
    ShortRun run("010327{ENTER}08{ENTER}N101{ENTER}N{F1}", c.requirements);
    const std::string printed = run.Printed();
    // rfind with position 0 matches only at the very start, so this fixes the whole first page up
    // to its form feed.
    EXPECT_EQ(printed.rfind(FirstPageHeading +
                                "   ID NAME                 CATEGORY LEVEL  PER  REQUIRED    "
                                "DONE   SHORT\n\n      " +
                                c.says + "\n\f\n",
                            0),
              0u)
        << printed;
    // The page of shares follows even when nobody is listed or no requirement is set.
    EXPECT_NE(printed.find("BY THE 1 FIRE FIGHTER COUNTED"), std::string::npos) << printed;
  }
}

}  // namespace
}  // namespace ft::test
