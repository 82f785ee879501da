// A report journey on a real terminal: the utilities menu, selection 7, the
// report menu, report 2 for one fire fighter, back out with F1 to the end
// of the run; the printout in the printer file checked byte for byte.
#include <gtest/gtest.h>

#include "tests/reportframe/golden_pages.h"
#include "tests/support/department.h"
#include "tests/support/harness.h"
#include "tests/support/report_menu_screen.h"
#include "tests/support/screen.h"
#include "tests/support/tmux.h"

namespace ft::test {
namespace {

TEST(ReportsTerminal, MonthlyReportWithRatesForOneFireFighter) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  TempDir dir;
  OctoberDepartment().WriteHistory(dir.path());
  TmuxSession tmux(dir.path(),
                   EndingCommand(std::string(FT_BINARY) + " --printer PRINTOUT.TXT UTILMENU"));
  ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION"));
  tmux.Send("7", true);
  ASSERT_TRUE(tmux.WaitFor("T R A I N I N G   R E P O R T S"));
  ExpectScreen(tmux.Settled(), ReportMenuScreen);

  tmux.Send("2070489", true);
  ASSERT_TRUE(tmux.WaitFor("DATA CORRECT (Y/N) _"));
  ExpectScreen(
      tmux.Settled(),
      WithRow(
          WithRow(ReportMenuScreen, 3,
                  "                        ENTER REPORT NO  2  DATE 07/04/89          ON PRINTER"),
          4, "                              DATA CORRECT (Y/N) _"));
  tmux.Send("Y", true);

  ASSERT_TRUE(tmux.WaitFor("KWS29004"));
  tmux.Send("10N", true);
  ASSERT_TRUE(tmux.WaitFor("OCTOBER"));
  tmux.Send("999", true);
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("INVALID ID NO"));
  tmux.Send("101", true);
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("PRINT ANOTHER REPORT (Y/N) _"));
  ExpectScreen(tmux.Settled(), R"(











                              PRINT ANOTHER REPORT (Y/N) _











PRINTED TO PRINTOUT.TXT

)");
  // The page is on the printer file while the question waits.
  std::string page = PrinterBytes(kReport2AdamsOctober);
  // The expected printout ends with three bytes for the form-feed line, which F1 on the selection
  // screen has yet to send.
  page.resize(page.size() - 3);
  EXPECT_EQ(ReadFileBytes(dir.path() / "PRINTOUT.TXT"), page);
  tmux.Send("N", true);
  ASSERT_TRUE(tmux.WaitFor("SELECT MONTH  __"));
  // The screen was cleared: no old message.
  ExpectScreen(tmux.Settled(), R"(
KWS29004                 MONTHLY ACTIVITY BY INDIVIDUAL               F1 = MENU





                              SELECT MONTH  __

                              LIST ALL PERSONNEL (Y/N) _

                              ENTER ID NO  _____














)");

  // Three F1s lead out one level at a time: selection screen to report menu, report menu to
  // utilities menu, and from there to the end of the run.
  tmux.Send("F1");
  ASSERT_TRUE(tmux.WaitFor("T R A I N I N G   R E P O R T S"));
  tmux.Send("F1");
  ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION"));
  tmux.Send("F1");
  ASSERT_TRUE(tmux.WaitFor("firetrain ended: 0"));
  EXPECT_NE(tmux.Capture().find("printed output went to PRINTOUT.TXT"), std::string::npos);

  // The page, and the form-feed line of F1 on the selection screen.
  EXPECT_EQ(ReadFileBytes(dir.path() / "PRINTOUT.TXT"), PrinterBytes(kReport2AdamsOctober));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "HDRREC.DAT"));
}

TEST(ReportsTerminal, APrintCommandWritesNothingOnTheScreen) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  TempDir dir;
  OctoberDepartment().WriteHistory(dir.path());
  const std::string printer = Quote("|cat; echo LOUD; echo NOISE >&2; exit 1");
  TmuxSession tmux(dir.path(),
                   EndingCommand(std::string(FT_BINARY) + " --printer " + printer + " RPTMENU"));
  ASSERT_TRUE(tmux.WaitFor("T R A I N I N G   R E P O R T S"));
  tmux.Send("F2");
  ASSERT_TRUE(tmux.WaitFor("FORM NOT ADVANCED"));
  // The message names the kept printout; the command's output stands
  // nowhere else on the screen.
  ExpectScreen(
      tmux.Settled(),
      WithMessage(ReportMenuScreen, "FORM NOT ADVANCED - NOISE - KEPT IN PRINTER-RPTMENU-001.TXT"));
  // A report, refused likewise: its message shows while the program hands
  // over, and the report menu comes back clean.
  tmux.Send("2070489Y", true);
  ASSERT_TRUE(tmux.WaitFor("KWS29004"));
  tmux.Send("10N101", true);
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("KEPT IN PRINTER-RPTMINDR-001.TXT"));
  EXPECT_EQ(tmux.Capture().find("LOUD"), std::string::npos);
  ASSERT_TRUE(tmux.WaitFor("T R A I N I N G   R E P O R T S"));
  ExpectScreen(tmux.Settled(), ReportMenuScreen);
  tmux.Send("F1");
  ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION"));
  tmux.Send("F1");
  ASSERT_TRUE(tmux.WaitFor("firetrain ended: 0"));
  // Kept as the command would have had it, its page ended.
  EXPECT_EQ(ReadFileBytes(dir.path() / "PRINTER-RPTMINDR-001.TXT"),
            PrinterBytes(kReport2AdamsOctober));
  EXPECT_EQ(tmux.Capture().find("LOUD"), std::string::npos);
}

}  // namespace
}  // namespace ft::test
