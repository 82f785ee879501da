// The report menu on the scripted screen: the screen, the fields, F1, F2,
// the confirmation and the hand-off of the report date.
#include "programs/rptmenu/rptmenu.h"

#include <gtest/gtest.h>

#include "records/format.h"
#include "storage/fault.h"
#include "tests/reportframe/report_support.h"
#include "tests/support/harness.h"
#include "tests/support/report_menu_screen.h"
#include "tests/support/screen.h"

namespace ft {
namespace {

using test::ExpectScreen;
using test::ReportMenuScreen;
using test::WithMessage;
using test::WithRow;

// The menu asking for the confirmation of the report and the date on row 3.
std::string AskingDataCorrect(std::string_view row3) {
  return WithRow(WithRow(ReportMenuScreen, 3, row3), 4,
                 "                              DATA CORRECT (Y/N) _");
}

// The menu painted again with the date that Enter alone keeps.
std::string MenuScreenWithDate(const std::string& date) {
  std::string screen(ReportMenuScreen);
  return screen.replace(screen.find("__/__/__"), 8, date);
}

// The menu offers the reports only where there is a history set to report on.
void WriteHistorySet(const test::Harness& h) { test::OctoberDepartment().WriteHistory(h.Dir()); }

// Runs RPTMENU alone with the keys: its hand-over, or "" when it still
// waited for a key when they ran out.
struct MenuRun {
  test::Harness h;
  std::string next;
  explicit MenuRun(const std::string& keys) {
    WriteHistorySet(h);
    h.console.AddKeys(keys);
    try {
      next = RunRptMenu(h.session).program;
    } catch (const KeysRanOut&) {
    }
  }
  const std::string& Next() const { return next; }
  std::string DateFile() const { return test::ReadFileBytes(h.File("HDRREC.DAT")); }
  bool DateFileExists() const { return std::filesystem::exists(h.File("HDRREC.DAT")); }
};

TEST(ReportMenu, PaintsItsScreen) {
  MenuRun run("");
  ExpectScreen(run.h.console, ReportMenuScreen);
  EXPECT_EQ(run.h.console.CursorRow(), 3);
  EXPECT_EQ(run.h.console.CursorColumn(), 42);
}

TEST(ReportMenu, HandsTheDateToTheChosenReport) {
  struct Case {
    const char* keys;
    const char* program;
    const char* date;
  };
  const Case cases[] = {
      {"4070489Y", "RPTMCATR", "\"07\",\"04\",\"89\"\r\n"},
      {"1{ENTER}7{ENTER}4{ENTER}89Y", "RPTMIND", "\"07\",\"04\",\"89\"\r\n"},
      {"{ENTER}123199Y", "RPTMIND", "\"12\",\"31\",\"99\"\r\n"},  // Enter chooses report 1
      {"80231{ENTER}Y", "RPTACATR", "\"02\",\"31\",\"00\"\r\n"},  // day 31 in February; year 00
      {"2100389Y", "RPTMINDR", "\"10\",\"03\",\"89\"\r\n"},
      {"3100389Y", "RPTMCAT", "\"10\",\"03\",\"89\"\r\n"},
      {"5100389Y", "RPTAIND", "\"10\",\"03\",\"89\"\r\n"},
      {"6100389Y", "RPTAINDR", "\"10\",\"03\",\"89\"\r\n"},
      {"7100389Y", "RPTACAT", "\"10\",\"03\",\"89\"\r\n"},
  };
  for (const Case& c : cases) {
    MenuRun run(c.keys);
    EXPECT_EQ(run.Next(), c.program) << c.keys;
    EXPECT_EQ(run.DateFile(), c.date) << c.keys;
    EXPECT_TRUE(run.h.printer.lines.empty()) << c.keys;
  }
}

TEST(ReportMenu, AsksForConfirmationAtRowFour) {
  MenuRun run("4070489");
  ExpectScreen(
      run.h.console,
      AskingDataCorrect(
          "                        ENTER REPORT NO  4  DATE 07/04/89          ON PRINTER"));
  EXPECT_EQ(run.h.console.CursorRow(), 4);
  EXPECT_EQ(run.h.console.CursorColumn(), 50);
  EXPECT_FALSE(run.DateFileExists());
}

TEST(ReportMenu, ReplacesAnOldDateFile) {
  test::Harness h;
  WriteHistorySet(h);
  test::WriteFileBytes(h.File("HDRREC.DAT"), std::string(300, 'x'));
  h.console.AddKeys("1010101Y");
  EXPECT_EQ(RunRptMenu(h.session).program, "RPTMIND");
  EXPECT_EQ(test::ReadFileBytes(h.File("HDRREC.DAT")), "\"01\",\"01\",\"01\"\r\n");
}

TEST(ReportMenu, ADateFileThatCannotBeWrittenIsReportedAndNothingStarts) {
  // A folder in the way of "HDRREC.DAT": the message, the screen again with
  // the date kept, and no hand-over.
  test::Harness h;
  WriteHistorySet(h);
  std::filesystem::create_directory(h.File("HDRREC.DAT"));
  h.console.AddKeys("1070489Y");
  EXPECT_THROW(RunRptMenu(h.session), KeysRanOut);
  ExpectScreen(
      h.console,
      WithMessage(
          WithRow(ReportMenuScreen, 3,
                  "                        ENTER REPORT NO  _  DATE 07/04/89          ON PRINTER"),
          "THE REPORT DATE CANNOT BE WRITTEN (HDRREC.DAT) - CHECK THE DISK"));
  EXPECT_EQ(h.console.CursorRow(), 3);
  EXPECT_EQ(h.console.CursorColumn(), 42);
}

TEST(ReportMenu, ConfirmationTakesOnlyUpperCaseYOrN) {
  // "y", "x", F1 and Backspace at the confirmation only ask again.
  MenuRun run("4070489yx{F1}{BS}Y");
  EXPECT_EQ(run.Next(), "RPTMCATR");
}

TEST(ReportMenu, NoAtTheConfirmationPaintsTheScreenAgainKeepingTheDate) {
  // "N", then report 5 with Enter on the three date fields: the date typed
  // before is offered again; the report number starts again from 1.
  MenuRun run("4070489N5{ENTER}{ENTER}{ENTER}");
  ExpectScreen(
      run.h.console,
      AskingDataCorrect(
          "                        ENTER REPORT NO  5  DATE 07/04/89          ON PRINTER"));
}

TEST(ReportMenu, F1LeavesForTheUtilitiesMenuFromAnyField) {
  for (const char* keys : {"{F1}", "4{F1}", "407{F1}", "40704{F1}", "{CTRL-A}"}) {
    MenuRun run(keys);
    EXPECT_EQ(run.Next(), "UTILMENU") << keys;
    EXPECT_FALSE(run.DateFileExists()) << keys;
    EXPECT_TRUE(run.h.printer.lines.empty()) << keys;
  }
}

TEST(ReportMenu, F2InTheReportNumberAdvancesTheFormOnce) {
  MenuRun run("407{F2}{F2}{F2}");
  // F2 in the month field asks the month again and prints nothing.
  EXPECT_TRUE(run.h.printer.lines.empty());
  MenuRun eject("40704{BS}{BS}{BS}{BS}{F2}");
  // Back to the report number by Backspace, then F2: one form-feed line.
  ASSERT_EQ(eject.h.printer.Bytes(), "\f\r\n");
  // The screen is painted again with the date that Enter keeps: the year
  // was left by Backspace with its 00.
  ExpectScreen(eject.h.console, MenuScreenWithDate("07/04/00"));
}

TEST(ReportMenu, TheScreenPaintedAgainShowsTheDateThatEnterKeeps) {
  const struct {
    const char* keys;
    const char* date;
  } cases[] = {
      {"4070489N", "07/04/89"},                          // "N" at the confirmation
      {"4070489N{F2}", "07/04/89"},                      // then F2 in the report number
      {"47{ENTER}4{ENTER}5{ENTER}N", "07/04/05"},        // one-digit entries
      {"4070489N5{ENTER}{ENTER}{ENTER}N", "07/04/89"},   // kept by Enter alone
      {"4070489N6120{F2}{BS}{BS}{BS}{F2}", "12/04/89"},  // a new month, F2 asks it again
      {"{F2}", "__/__/__"},                              // nothing taken yet
  };
  for (const auto& c : cases) {
    MenuRun run(c.keys);
    SCOPED_TRACE(c.keys);
    ExpectScreen(run.h.console, MenuScreenWithDate(c.date));
    EXPECT_EQ(run.h.console.CursorRow(), 3) << c.keys;
    EXPECT_EQ(run.h.console.CursorColumn(), 42) << c.keys;
  }
}

TEST(ReportMenu, F2RepaintsAndOffersTheDateTypedBefore) {
  // Backspace from the year back to the report number, F2 there, then
  // report 2 with Enter in the three date fields.
  MenuRun run("10704{BS}{BS}{BS}{F2}2{ENTER}{ENTER}{ENTER}Y");
  EXPECT_EQ(run.h.printer.Bytes(), "\f\r\n");
  EXPECT_EQ(run.Next(), "RPTMINDR");
}

TEST(ReportMenu, BackspaceInTheMonthGoesBackToTheReportNumber) {
  // The month holds 07 from the first pass; Backspace in its first position
  // goes back to the report number, and 6 is taken there; Enter then keeps
  // the date typed before.
  MenuRun run("1070489N1{BS}6{ENTER}{ENTER}{ENTER}Y");
  EXPECT_EQ(run.Next(), "RPTAINDR");
}

TEST(ReportMenu, BackspaceInTheReportNumberStaysThereAndAsksItOnce) {
  // Backspace in field 1 keeps the cursor there; after the number the loop
  // goes straight on to the month (no second pass over the report number).
  MenuRun run("{BS}3070489Y");
  EXPECT_EQ(run.Next(), "RPTMCAT");
}

TEST(ReportMenu, OutOfRangeValuesAreRefused) {
  // 9 and 0 as report numbers, month 13 and 00, day 32: each field starts again.
  MenuRun run("90313000701320489Y");
  EXPECT_EQ(run.Next(), "RPTMCAT");
}

TEST(ReportMenu, FunctionKeysAndMinusInTheDateAskTheFieldAgain) {
  MenuRun run("4{F3}07-{F10}04{CTRL-W}89Y");
  EXPECT_EQ(run.Next(), "RPTMCATR");
}

TEST(ReportMenu, AOneDigitEntryShowsWithTwoDigits) {
  MenuRun run("47{ENTER}4{ENTER}9{ENTER}");
  ExpectScreen(
      run.h.console,
      AskingDataCorrect(
          "                        ENTER REPORT NO  4  DATE 07/04/09          ON PRINTER"));
}

TEST(ReportMenu, APrinterThatCannotBeOpenedIsReportedOnTheMessageLine) {
  class BrokenPrinter : public MemoryPrinter {
   public:
    void PrintLine(std::string_view) override {
      throw PrinterFault("the printer file X cannot be opened");
    }
  };
  test::BasicHarness<ScriptedConsole, BrokenPrinter> h;
  test::OctoberDepartment().WriteHistory(h.Dir());
  h.console.AddKeys("{F2}");
  EXPECT_THROW(RunRptMenu(h.session), KeysRanOut);
  ExpectScreen(h.console, WithMessage(ReportMenuScreen,
                                      "FORM NOT ADVANCED - the printer file X cannot be opened"));
}

TEST(ReportMenu, AFormAdvanceThePrinterCannotWriteOutIsReportedAtOnce) {
  // The printer takes the form-feed line but fails when its print job ends,
  // at once after F2: the message is on the menu, and the report still starts.
  test::ReportHarness<test::FailingAtEndPrinter> h;
  test::OctoberDepartment().WriteHistory(h.Dir());
  std::string shown;
  h.console.AddKeys("{F2}");
  h.console.AddAction([&] { shown = h.Screen(); });
  h.console.AddKeys("1070489Y");
  EXPECT_EQ(RunRptMenu(h.session).program, "RPTMIND");
  ExpectScreen(shown,
               WithMessage(ReportMenuScreen,
                           "FORM NOT ADVANCED - the printer file PRINTER.TXT cannot be written"));
  EXPECT_TRUE(h.console.pauses.empty());
  EXPECT_EQ(h.printer.Bytes(), "\f\r\n");
}

}  // namespace
}  // namespace ft
