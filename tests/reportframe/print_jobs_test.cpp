// Each report is its own print job, on the printer before the closing
// question; a report the print command refused is kept and named.
#include <gtest/gtest.h>

#include <algorithm>

#include "printer/printer_destinations.h"
#include "tests/reportframe/golden_pages.h"
#include "tests/reportframe/report_support.h"
#include "tests/support/print_commands.h"
#include "tests/support/report_menu_screen.h"
#include "tests/support/screen.h"

namespace ft {
namespace {

// Report 2 for ADAMS in October: the page, without the form-feed line that
// ends the report program's printout.
std::string AdamsPage() {
  std::string bytes = test::PrinterBytes(test::kReport2AdamsOctober);
  bytes.resize(bytes.size() - 3);
  return bytes;
}

TEST(PrintJobs, APrinterFileHoldsEachReportBeforeTheClosingQuestion) {
  test::ReportHarness<FilePrinter> rig(
      [](const std::filesystem::path& dir) { return FilePrinter(dir / "PRINTER.TXT"); });
  test::October(rig.Dir());
  const std::filesystem::path file = rig.File("PRINTER.TXT");
  std::vector<std::string> atQuestion;
  const auto look = [&] { atQuestion.push_back(test::ReadFileBytes(file)); };
  rig.console.AddKeys("10N101{ENTER}");
  rig.console.AddAction(look);
  rig.console.AddKeys("Y");
  rig.console.AddAction(look);
  rig.Run("RPTMINDR", "N{F1}");
  ASSERT_EQ(atQuestion.size(), 2u);
  EXPECT_EQ(atQuestion[0], AdamsPage());
  EXPECT_EQ(atQuestion[1], AdamsPage() + "\f\r\n" + AdamsPage());
  // The printout as a whole is as before, ending with the form-feed line.
  EXPECT_EQ(test::ReadFileBytes(file), AdamsPage() + "\f\r\n" + AdamsPage() + "\f\r\n");
}

TEST(PrintJobs, AReportLeftBeforeItPrintsMakesNoPrinterFile) {
  // F1 on the selection screen ejects a page: on a printer file not made
  // yet that is held, and goes to the file in front of the next report of
  // the run, so the file holds the bytes printed.
  test::ReportHarness<FilePrinter> rig(
      [](const std::filesystem::path& dir) { return FilePrinter(dir / "PRINTER.TXT"); });
  test::October(rig.Dir());
  const std::filesystem::path file = rig.File("PRINTER.TXT");
  const RunResult left = rig.Run("RPTMIND", "{F1}");
  EXPECT_EQ(left.started, (std::vector<std::string>{"RPTMIND", "RPTMENU"}));
  EXPECT_FALSE(std::filesystem::exists(file));
  test::HandOverReportDate(rig.Dir());
  rig.Run("RPTMINDR", "10N101{ENTER}N{F1}");
  EXPECT_EQ(test::ReadFileBytes(file), "\f\r\n" + AdamsPage() + "\f\r\n");
}

TEST(PrintJobs, EachReportEndsAPrintJob) {
  // Twice the page, then back to the report menu: a job for each report,
  // and the form-feed line of the hand-over ended with the run.
  test::ReportHarness<> rig;
  test::October(rig.Dir());
  rig.Run("RPTMINDR", "10N101{ENTER}YN{F1}");
  const std::string bytes = AdamsPage();
  const auto page = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
  EXPECT_EQ(rig.printer.jobEnds, (std::vector<std::size_t>{page, 2 * page + 1, 2 * page + 2}));
  EXPECT_EQ(rig.printer.Bytes(), AdamsPage() + "\f\r\n" + AdamsPage() + "\f\r\n");
  EXPECT_EQ(rig.printer.program, "RPTMENU");  // the run now printing
}

TEST(PrintJobs, APrintCommandGetsEachReportAsAJobWhenItIsPrinted) {
  test::ReportHarness<CommandPrinter> rig([](const std::filesystem::path& dir) {
    return CommandPrinter(test::AppendingCommand(dir / "jobs.txt"), dir);
  });
  test::October(rig.Dir());
  const std::filesystem::path jobs = rig.File("jobs.txt");
  std::vector<std::string> atQuestion;
  const auto look = [&] { atQuestion.push_back(test::ReadFileBytes(jobs)); };
  rig.console.AddKeys("10N101{ENTER}");
  rig.console.AddAction(look);
  rig.console.AddKeys("Y");
  rig.console.AddAction(look);
  // Back to the report menu, where F2 advances the form at once.
  rig.console.AddKeys("N{F1}{F2}");
  rig.console.AddAction(look);
  const RunResult result = rig.Run("RPTMINDR", "");
  EXPECT_EQ(result.started, (std::vector<std::string>{"RPTMINDR", "RPTMENU"}));
  // Each job ends its page: collected, the reports break where they do on paper.
  const std::string job = AdamsPage() + "\f\r\n====\n";
  ASSERT_EQ(atQuestion.size(), 3u);
  EXPECT_EQ(atQuestion[0], job);
  // The second report's eject and the hand-over's are the ends of the jobs
  // before them: no empty pages. The form advance asked for is a job.
  EXPECT_EQ(atQuestion[1], job + job);
  EXPECT_EQ(atQuestion[2], job + job + "\f\r\n====\n");
  EXPECT_EQ(test::ReadFileBytes(jobs), job + job + "\f\r\n====\n");
}

TEST(PrintJobs, AReportTheCommandRefusedIsKeptAndTheMessageNamesTheFile) {
  test::ReportHarness<CommandPrinter> rig([](const std::filesystem::path& dir) {
    return CommandPrinter(test::RefusingCommand("lp: no such printer"), dir);
  });
  test::October(rig.Dir());
  const RunResult result = rig.Run("RPTMINDR", "10N101{ENTER}");
  EXPECT_EQ(result.started, (std::vector<std::string>{"RPTMINDR", "RPTMENU"}));
  test::ExpectScreen(rig.console.LastPause(), R"(











                                   PLEASE WAIT











REPORT NOT PRINTED - lp: no such printer - KEPT IN PRINTER-RPTMINDR-001.TXT

)");
  // Kept as the command would have had it, its page ended.
  EXPECT_EQ(test::ReadFileBytes(rig.File("PRINTER-RPTMINDR-001.TXT")), AdamsPage() + "\f\r\n");
  // The form-feed line of the hand-over is not sent after the fault.
  EXPECT_EQ(rig.printer.Kept(), std::vector<std::string>{"PRINTER-RPTMINDR-001.TXT"});
}

TEST(PrintJobs, AFormAdvanceTheCommandRefusedIsReportedOnTheReportMenu) {
  test::ReportHarness<CommandPrinter> rig([](const std::filesystem::path& dir) {
    return CommandPrinter(test::RefusingCommand("lp: the printer is not accepting jobs"), dir);
  });
  test::OctoberDepartment().WriteHistory(rig.Dir());
  rig.Run("RPTMENU", "{F2}");
  test::ExpectScreen(
      rig.console,
      test::WithMessage(
          test::ReportMenuScreen,
          "FORM NOT ADVANCED - lp: the printer is not accepting jobs - KEPT IN ...-001.TXT"));
  EXPECT_EQ(test::ReadFileBytes(rig.File("PRINTER-RPTMENU-001.TXT")), "\f\r\n");
}

TEST(PrintJobs, AMessageWithALongPrinterFileNameFitsTheLine) {
  test::ReportHarness<FilePrinter> rig([](const std::filesystem::path& dir) {
    return FilePrinter(dir / "no-such-folder-of-printouts" / "PRINTER.TXT");
  });
  test::October(rig.Dir());
  rig.Run("RPTMINDR", "10N101{ENTER}");
  test::ExpectScreen(rig.console.LastPause(), R"(











                                   PLEASE WAIT











REPORT NOT PRINTED - the printer file .../PRINTER.TXT cannot be opened: No...

)");
}

}  // namespace
}  // namespace ft
