// The report frame around the pages: selection screens, the closing
// question, the form-feed lines, and what a damaged history set, a missing
// report date or a failing printer do.
#include <gtest/gtest.h>

#include "tests/reportframe/golden_pages.h"
#include "tests/reportframe/report_support.h"
#include "tests/support/screen.h"

namespace ft {
namespace {

using ReportHarness = test::ReportHarness<>;
using test::ExpectScreen;

const std::vector<std::string> kBackToMenu{"RPTMENU"};

std::vector<std::string> Programs(const RunResult& result) {
  return std::vector<std::string>(result.started.begin() + 1, result.started.end());
}

TEST(SelectionScreen, MonthlyByIndividual) {
  ReportHarness rig;
  test::October(rig.Dir());
  rig.Run("RPTMIND", "10N");
  ExpectScreen(rig.console, R"(
KWS29004                 MONTHLY ACTIVITY BY INDIVIDUAL               F1 = MENU





                              SELECT MONTH  10    OCTOBER

                              LIST ALL PERSONNEL (Y/N) N

                              ENTER ID NO  _____














)");

  EXPECT_EQ(rig.console.CursorRow(), 11);
  EXPECT_EQ(rig.console.CursorColumn(), 44);
}

TEST(SelectionScreen, MonthNameIsRewrittenWhole) {
  ReportHarness rig;
  test::October(rig.Dir());
  // September, then back from the list-all answer (Backspace, then the
  // answer) to the month: May.
  rig.Run("RPTMIND", "09{BS}N05");
  ExpectScreen(rig.console, R"(
KWS29004                 MONTHLY ACTIVITY BY INDIVIDUAL               F1 = MENU





                              SELECT MONTH   5    MAY

                              LIST ALL PERSONNEL (Y/N) N

                              ENTER ID NO  _____














)");
  EXPECT_EQ(rig.console.CursorRow(), 9);
}

TEST(SelectionScreen, LevelAndCategoryScreens) {
  ReportHarness withRates;
  test::October(withRates.Dir());
  withRates.Run("RPTMCATR", "");
  ExpectScreen(withRates.console, R"(
KWS29005             MONTHLY ACTIVITY BY LEVEL AND CATEGORY           F1 = MENU





                              SELECT MONTH  __


















)");

  ReportHarness withoutRates;
  test::October(withoutRates.Dir());
  withoutRates.Run("RPTMCAT", "");
  ExpectScreen(withoutRates.console, R"(
KWS29005                                                              F1 = MENU





                              SELECT MONTH  __


















)");
}

TEST(SelectionScreen, AnnualByIndividual) {
  ReportHarness rig;
  test::October(rig.Dir());
  rig.Run("RPTAINDR", "N");
  ExpectScreen(rig.console, R"(
KWS29006                  ANNUAL ACTIVITY BY INDIVIDUAL               F1 = MENU





                              LIST ALL PERSONNEL (Y/N) N

                              ENTER ID NO  _____
















)");

  EXPECT_EQ(rig.console.CursorRow(), 9);
  EXPECT_EQ(rig.console.CursorColumn(), 44);
}

TEST(SelectionScreen, InvalidIdIsAskedAgain) {
  // 999 is not in the index, 150 and 300 are deleted masters: each gives
  // "INVALID ID NO" and the ID is asked again; 101 is then printed.
  // The ID stays in its field, row 11, under the message.
  const std::string_view asked = R"(
KWS29004                 MONTHLY ACTIVITY BY INDIVIDUAL               F1 = MENU





                              SELECT MONTH  10    OCTOBER

                              LIST ALL PERSONNEL (Y/N) N














INVALID ID NO

)";
  const struct {
    const char* id;
    const char* row11;
  } cases[] = {{"999", "                              ENTER ID NO    999"},
               {"150", "                              ENTER ID NO    150"},
               {"300", "                              ENTER ID NO    300"}};
  for (const auto& [id, row11] : cases) {
    ReportHarness rig;
    test::October(rig.Dir());
    rig.Run("RPTMINDR", std::string("10N") + id + "{ENTER}");
    SCOPED_TRACE(id);
    ExpectScreen(rig.console, test::WithRow(asked, 11, row11));
    EXPECT_EQ(rig.console.CursorRow(), 11) << id;
    EXPECT_EQ(rig.console.CursorColumn(), 44) << id;
    EXPECT_TRUE(rig.printer.lines.empty()) << id;
  }
  ReportHarness rig;
  test::October(rig.Dir());
  const RunResult result = rig.Run("RPTMINDR", "10N999{ENTER}101{ENTER}N{F1}");
  EXPECT_EQ(Programs(result), kBackToMenu);
  EXPECT_EQ(rig.printer.Bytes(), test::PrinterBytes(test::kReport2AdamsOctober));
}

TEST(SelectionScreen, FunctionKeysOtherThanF1AskTheFieldAgain) {
  // F2 and F10 in the month and the ID, minus in both, and F2, "y" and
  // Ctrl+W in the list-all answer (a yes/no answer asks again on anything
  // but F1).
  ReportHarness rig;
  test::October(rig.Dir());
  const RunResult result = rig.Run("RPTMINDR", "{F2}{F10}5-10{F2}y{CTRL-W}N{F5}7-101{ENTER}N{F1}");
  EXPECT_EQ(Programs(result), kBackToMenu);
  EXPECT_EQ(rig.printer.Bytes(), test::PrinterBytes(test::kReport2AdamsOctober));
}

TEST(SelectionScreen, EnterTakesMonthOneAndIdOne) {
  ReportHarness rig;
  test::October(rig.Dir());
  rig.Run("RPTMIND", "{ENTER}N{ENTER}");
  ExpectScreen(rig.console, R"(
KWS29004                 MONTHLY ACTIVITY BY INDIVIDUAL               F1 = MENU





                              SELECT MONTH   1    JANUARY

                              LIST ALL PERSONNEL (Y/N) N

                              ENTER ID NO      1












INVALID ID NO

)");
}

TEST(ClosingQuestion, YesPrintsTheSameReportAgainBehindAFormFeed) {
  ReportHarness rig;
  test::October(rig.Dir());
  const RunResult result = rig.Run("RPTMINDR", "10N101{ENTER}Y");
  ExpectScreen(rig.console, R"(











                              PRINT ANOTHER REPORT (Y/N) _













)");
  const std::string page = test::PrinterBytes(test::kReport2AdamsOctober);
  const std::string onePage = page.substr(0, page.size() - 3);  // without the closing form feed
  EXPECT_EQ(rig.printer.Bytes(), onePage + "\f\r\n" + onePage);
  (void)result;
}

TEST(ClosingQuestion, NoShowsTheSelectionAgainAndTheNextRunStartsWithAFormFeed) {
  ReportHarness rig;
  test::October(rig.Dir());
  const RunResult result = rig.Run("RPTAIND", "N101{ENTER}NN101{ENTER}NN{F1}");
  EXPECT_EQ(Programs(result), kBackToMenu);
  const std::string page = test::PrinterBytes(test::kReport5Adams);
  const std::string onePage = page.substr(0, page.size() - 3);
  // Page 1 both times; the second report begins with a form-feed line.
  EXPECT_EQ(rig.printer.Bytes(), onePage + "\f\r\n" + onePage + "\f\r\n");
}

TEST(ClosingQuestion, ListAllAgainPrintsEveryPageAgain) {
  ReportHarness rig;
  test::October(rig.Dir());
  rig.Run("RPTMIND", "10YYN{F1}");
  const std::string pages = test::PrinterBytes(test::kReport1ListAllOctober);
  const std::string run = pages.substr(0, pages.size() - 3);
  EXPECT_EQ(rig.printer.Bytes(), run + "\f\r\n" + run + "\f\r\n");
}

TEST(ClosingQuestion, CategoryReportPrintsFromTheSameTablesOrAddsAgain) {
  // "Y" prints the page again; "N" clears the tables, and the same month
  // selected again gives the same figures (nothing is added twice).
  ReportHarness rig;
  test::October(rig.Dir());
  rig.Run("RPTMCATR", "10YN10N{F1}");
  const std::string page = test::PrinterBytes(test::kReport4October);
  const std::string onePage = page.substr(0, page.size() - 3);
  EXPECT_EQ(rig.printer.Bytes(), onePage + "\f\r\n" + onePage + "\f\r\n" + onePage + "\f\r\n");
}

TEST(ClosingQuestion, AnnualCategoryReportAgain) {
  ReportHarness rig;
  test::October(rig.Dir());
  const RunResult result = rig.Run("RPTACATR", "YN");
  EXPECT_EQ(Programs(result), kBackToMenu);
  const std::string page = test::PrinterBytes(test::kReport8);
  const std::string onePage = page.substr(0, page.size() - 3);
  EXPECT_EQ(rig.printer.Bytes(), onePage + "\f\r\n" + onePage + "\f\r\n");
}

TEST(ReportEnd, F1OnTheSelectionScreenEjectsAPage) {
  for (const char* program : {"RPTMIND", "RPTMINDR", "RPTMCAT", "RPTMCATR"}) {
    ReportHarness rig;
    test::October(rig.Dir());
    const RunResult result = rig.Run(program, "{F1}");
    EXPECT_EQ(Programs(result), kBackToMenu) << program;
    EXPECT_EQ(rig.printer.Bytes(), "\f\r\n") << program;
  }
  for (const char* program : {"RPTAIND", "RPTAINDR"}) {
    ReportHarness rig;
    test::October(rig.Dir());
    const RunResult result = rig.Run(program, "N{F1}");
    EXPECT_EQ(Programs(result), kBackToMenu) << program;
    EXPECT_EQ(rig.printer.Bytes(), "\f\r\n") << program;
  }
}

TEST(ReportEnd, F1InTheListAllAnswerEndsTheReportToo) {
  // The list-all answer is the first field of reports 5 and 6 and follows
  // the month in reports 1 and 2; F1 (or Ctrl+A) there leaves as in every
  // other field, also after "y" and Backspace in the answer.
  const struct {
    const char* program;
    const char* keys;
  } cases[] = {{"RPTAIND", "{F1}"},         {"RPTAINDR", "{CTRL-A}"},
               {"RPTAIND", "y{BS}{F1}"},    {"RPTMIND", "10{F1}"},
               {"RPTMINDR", "10x{CTRL-A}"}, {"RPTAINDR", "N101{ENTER}N{F1}"}};
  for (const auto& c : cases) {
    ReportHarness rig;
    test::October(rig.Dir());
    const RunResult result = rig.Run(c.program, c.keys);
    EXPECT_EQ(Programs(result), kBackToMenu) << c.program << " " << c.keys;
    EXPECT_EQ(rig.printer.Bytes().substr(
                  rig.printer.Bytes().size() >= 3 ? rig.printer.Bytes().size() - 3 : 0),
              "\f\r\n")
        << c.program << " " << c.keys;
    EXPECT_EQ(rig.console.ScreenId(), "KWS30009") << c.program << " " << c.keys;
  }
  // Only the form-feed line when nothing was printed.
  ReportHarness rig;
  test::October(rig.Dir());
  rig.Run("RPTAIND", "{F1}");
  EXPECT_EQ(rig.printer.Bytes(), "\f\r\n");
}

TEST(ReportEnd, WithoutTheReportDateNothingIsPrinted) {
  ReportHarness rig;
  test::OctoberDepartment().WriteHistory(rig.Dir());
  const RunResult result = rig.Run("RPTACATR", "");
  EXPECT_EQ(Programs(result), kBackToMenu);
  EXPECT_TRUE(rig.printer.lines.empty());
  ExpectScreen(rig.console.LastPause(), R"(























NO REPORT DATE (HDRREC.DAT) - START THE REPORT FROM THE REPORT MENU

)");

  // A damaged date file: the same, and the file is gone afterwards.
  ReportHarness damaged;
  test::OctoberDepartment().WriteHistory(damaged.Dir());
  test::WriteFileBytes(damaged.File("HDRREC.DAT"), "\"07\",\"04\"\r\n");
  damaged.Run("RPTMIND", "");
  EXPECT_TRUE(damaged.printer.lines.empty());
  ExpectScreen(damaged.console.LastPause(), R"(























NO REPORT DATE (HDRREC.DAT) - START THE REPORT FROM THE REPORT MENU

)");
  EXPECT_FALSE(std::filesystem::exists(damaged.File("HDRREC.DAT")));
}

TEST(ReportEnd, ADamagedHistorySetIsReportedAndNeverWaitedFor) {
  struct Case {
    const char* what;
    const char* program;
    const char* keys;
    const char* file;  // the file cut short
    std::uintmax_t keep;
    const char* message;
  };
  // ADAMS (101) is master 3; his master and pay-rate records are cut off.
  const Case cases[] = {
      {"master of an ID", "RPTMIND", "10N101{ENTER}", "HST28001.DAT", 2 * 510,
       "HISTORY FILE HST28001.DAT DAMAGED - RESTORE THE HISTORY SET AGAIN"},
      {"master in the list", "RPTAIND", "Y", "HST28001.DAT", 2 * 510,
       "HISTORY FILE HST28001.DAT DAMAGED - RESTORE THE HISTORY SET AGAIN"},
      {"pay rates of an ID", "RPTMINDR", "10N101{ENTER}", "HST28005.DAT", 2 * 200,
       "HISTORY FILE HST28005.DAT DAMAGED - RESTORE THE HISTORY SET AGAIN"},
      {"master of a group", "RPTACAT", "", "HST28001.DAT", 2 * 510,
       "HISTORY FILE HST28001.DAT DAMAGED - RESTORE THE HISTORY SET AGAIN"},
      {"pay rates of a group", "RPTMCATR", "10", "HST28005.DAT", 2 * 200,
       "HISTORY FILE HST28005.DAT DAMAGED - RESTORE THE HISTORY SET AGAIN"},
      {"pay rates in the list", "RPTAINDR", "Y", "HST28005.DAT", 2 * 200,
       "HISTORY FILE HST28005.DAT DAMAGED - RESTORE THE HISTORY SET AGAIN"},
      {"detail of a page", "RPTMIND", "10N101{ENTER}", "HST28002.DAT", 30 * 515,
       "HISTORY FILE HST28002.DAT DAMAGED - RESTORE THE HISTORY SET AGAIN"},
  };
  for (const Case& c : cases) {
    ReportHarness rig;
    test::October(rig.Dir());
    std::filesystem::resize_file(rig.File(c.file), c.keep);
    const RunResult result = rig.Run(c.program, c.keys);
    EXPECT_EQ(Programs(result), kBackToMenu) << c.what;
    EXPECT_EQ(rig.console.LastMessage(), c.message) << c.what;
    ASSERT_FALSE(rig.printer.lines.empty()) << c.what;
    EXPECT_EQ(rig.printer.lines.back(), "\f") << c.what;
  }
}

TEST(ReportEnd, APageCutShortByTheDetailFileKeepsWhatWasPrinted) {
  // ADAMS owns detail records 25-36; with 30 left the level II record of
  // categories 1-14 (29) is there and level III (33) is not: the page
  // stops inside group 1 after the lines of levels I and II.
  ReportHarness rig;
  test::October(rig.Dir());
  std::filesystem::resize_file(rig.File("HST28002.DAT"), 30 * 515);
  rig.Run("RPTMIND", "10N101{ENTER}");
  const std::vector<std::string>& lines = rig.printer.lines;
  ASSERT_EQ(lines.size(), 16u);  // heading, name, header 1, levels I and II, form feed
  EXPECT_EQ(lines[12],
            "   LEVEL II      0.0      0.0      0.0      0.0      0.0      0.0      0.0");
  EXPECT_EQ(lines[15], "\f");
}

TEST(ReportEnd, AGroupWhoseIdIsNotInTheIndexStopsTheCategoryReports) {
  struct Case {
    const char* program;
    const char* keys;
    const char* message;
  };
  const Case cases[] = {{"RPTMCAT", "10", "INVALID ID NUMBER"},
                        {"RPTMCATR", "10", "INVALID ID NUMBER"},
                        {"RPTACAT", "", "INVALID ID NO"},
                        {"RPTACATR", "", "INVALID ID NO"}};
  for (const Case& c : cases) {
    ReportHarness rig;
    test::HistoryOptions options;
    options.idsLeftOutOfIndex = {205};
    test::OctoberDepartment().WriteHistory(rig.Dir(), options);
    test::HandOverReportDate(rig.Dir());
    const RunResult result = rig.Run(c.program, c.keys);
    EXPECT_EQ(Programs(result), kBackToMenu) << c.program;
    EXPECT_EQ(rig.console.LastMessage(), c.message) << c.program;
    EXPECT_EQ(rig.printer.Bytes(), "\f\r\n") << c.program;
  }
}

TEST(ReportEnd, APrinterThatFailsIsReportedAndTheReportIsNotTakenAsPrinted) {
  for (int failFrom : {1, 30}) {
    test::ReportHarness<test::FailingPrinter> rig;
    rig.printer.failFromLine = failFrom;
    test::October(rig.Dir());
    const RunResult result = rig.Run("RPTMINDR", "10N101{ENTER}");
    EXPECT_EQ(Programs(result), kBackToMenu) << failFrom;
    SCOPED_TRACE(failFrom);
    ExpectScreen(rig.console.LastPause(), R"(











                                   PLEASE WAIT











REPORT NOT PRINTED - the printer file PRINTER.TXT cannot be written

)");
    EXPECT_EQ(static_cast<int>(rig.printer.lines.size()), failFrom - 1);
  }
  // A destination that takes the lines but fails when the report's print
  // job ends, before the closing question: the same message, and the run
  // goes on with the report menu.
  test::ReportHarness<test::FailingAtEndPrinter> rig;
  test::October(rig.Dir());
  const RunResult result = rig.Run("RPTMINDR", "10N101{ENTER}");
  EXPECT_EQ(Programs(result), kBackToMenu);
  EXPECT_EQ(result.exitStatus, 3) << result.message;  // waiting on the report menu
  ExpectScreen(rig.console.LastPause(), R"(











                                   PLEASE WAIT











REPORT NOT PRINTED - the printer file PRINTER.TXT cannot be written

)");
}

TEST(ReportEnd, AnEmptyHistoryIndex) {
  // List-all prints nothing; a single ID is not on file.
  ReportHarness rig;
  test::Department{}.WriteHistory(rig.Dir());
  test::HandOverReportDate(rig.Dir());
  const RunResult result = rig.Run("RPTAINDR", "YNN7{ENTER}");
  ExpectScreen(rig.console, R"(
KWS29006                  ANNUAL ACTIVITY BY INDIVIDUAL               F1 = MENU





                              LIST ALL PERSONNEL (Y/N) N

                              ENTER ID NO      7














INVALID ID NO

)");
  EXPECT_TRUE(rig.printer.lines.empty());
  (void)result;
}

TEST(ReportEnd, AnEmptyDetailFileGivesAPageOfZeros) {
  ReportHarness rig;
  test::Department{}.WriteHistory(rig.Dir());
  test::HandOverReportDate(rig.Dir());
  rig.Run("RPTACAT", "N");
  ASSERT_EQ(rig.printer.lines.size(), 59u);  // the page and the form-feed line
  EXPECT_EQ(rig.printer.lines[57],
            "   TOTALS - LEVEL I       0.0     LEVEL II       0.0      LEVEL III       0.0");
}

}  // namespace
}  // namespace ft
