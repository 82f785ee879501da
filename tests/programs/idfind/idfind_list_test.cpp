// The printed list of ID numbers by name: the report date, the work list,
// the sort round trip through RECSORT and the pages, through the dispatcher.
#include <gtest/gtest.h>

#include "printer/printer_destinations.h"
#include "programs/idfind/idfind.h"
#include "programs/idfind/work_list.h"
#include "records/department.h"
#include "records/files.h"
#include "records/sort_request.h"
#include "reportframe/report_date.h"
#include "storage/fault.h"
#include "tests/support/department.h"
#include "tests/support/harness.h"
#include "tests/support/print_commands.h"
#include "tests/support/screen.h"

namespace ft::test {
namespace {

// A printed line from its texts at their print positions.
std::string Line(const std::vector<std::pair<int, std::string>>& texts) {
  std::string line;
  for (const auto& [column, text] : texts) {
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

std::vector<std::string> Heading(int page, const std::string& date) {
  char number[16];
  std::snprintf(number, sizeof number, "%4d", page);
  return {"",
          Line({{21, "ID NUMBERS BY NAME"}, {56, "DATE"}, {61, date}, {71, "PAGE"}, {76, number}}),
          "", Line({{4, "ID NO."}, {16, "NAME"}, {38, "CURRENT RATE   PRIOR RATE"}}), ""};
}

// Fighters whose names in master order run backwards, so that only the
// sort brings them into name order.
Department Backwards(int n) {
  Department d = Department::Numbered(n);
  std::reverse(d.fighters.begin(), d.fighters.end());
  return d;
}

std::string RateText(float rate) {
  char text[16];
  std::snprintf(text, sizeof text, "%7.4f", static_cast<double>(rate));
  return text;
}

// The detail line of fighter i (1..n) of Department::Numbered, in slot s.
std::string Detail(int i, int slot, const Department& numbered) {
  const Fighter& f = numbered.fighters[static_cast<std::size_t>(i - 1)];
  char id[16];
  std::snprintf(id, sizeof id, "%5d", static_cast<int>(f.id));
  return Line({{4, id},
               {16, PadText(f.name, 20)},
               {40, RateText(f.current[static_cast<std::size_t>(slot - 1)])},
               {54, RateText(f.prior[static_cast<std::size_t>(slot - 1)])}});
}

struct ListRun {
  Harness h;
  RunResult result;
  ListRun(const Department& d, const std::string& keys,
          const std::function<void(Harness&)>& change = {}) {
    d.Write(h.Dir());
    if (change) change(h);
    h.console.AddKeys(keys);
    result = h.Run("IDFIND");
  }
};

const std::vector<std::string> RoundTrip{"IDFIND", "RECSORT", "IDFIND"};

std::vector<std::string> ExpectedList(int n, int slot, const std::string& date) {
  const Department numbered = Department::Numbered(n);
  std::vector<std::string> lines = Heading(1, date);
  int onPage = 0;
  int page = 1;
  for (int i = 1; i <= n; ++i) {
    lines.push_back(Detail(i, slot, numbered));
    if (++onPage == 51) {
      lines.push_back("\f");
      const auto heading = Heading(++page, date);
      lines.insert(lines.end(), heading.begin(), heading.end());
      onPage = 0;
    }
  }
  char total[16];
  std::snprintf(total, sizeof total, "%4d", n);
  lines.push_back("");
  lines.push_back(Line({{5, total}, {11, "- TOTAL"}}));
  lines.push_back("\f");
  return lines;
}

// The menu of IDFIND, shown again after a list, printed or not.
constexpr std::string_view MenuScreen = R"(
KWS30003                       TRAINING UTILITIES                     F1 = MENU







                            1 - SEARCH FOR ID NUMBER

                            2 - PRINT ALL ID NUMBERS

                            _ - SELECT FUNCTION












)";

TEST(IdList, FiftyTwoFireFightersTakeTwoPages) {
  ListRun run(Backwards(52), "2011589Y");
  EXPECT_EQ(run.result.exitStatus, 3);
  EXPECT_EQ(run.result.started, RoundTrip);
  const auto expected = ExpectedList(52, 7, "01-15-89");  // January is training month 7
  EXPECT_EQ(run.h.printer.lines, expected);
  EXPECT_EQ(expected[56], "\f");
  EXPECT_EQ(expected[62], Detail(52, 7, Department::Numbered(52)));
  EXPECT_EQ(expected[64], "      52  - TOTAL");
  // Back on the menu, the work files gone.
  EXPECT_EQ(run.h.console.ScreenId(), "KWS30003");
  for (const char* name : {"WORKDETL.DAT", "RPTDAT.DAT", "KWSORTK.DAT"}) {
    EXPECT_FALSE(std::filesystem::exists(run.h.File(name))) << name;
  }
}

TEST(IdList, FiftyOneFireFightersLeaveTheSecondPageToItsHeadingAndTheTotal) {
  ListRun run(Backwards(51), "2071589Y");
  const auto expected = ExpectedList(51, 1, "07-15-89");  // July is training month 1
  EXPECT_EQ(run.h.printer.lines, expected);
  ASSERT_EQ(expected.size(), 65u);
  EXPECT_EQ(std::vector<std::string>(expected.begin() + 56, expected.begin() + 62),
            (std::vector<std::string>{"\f", "", Heading(2, "07-15-89")[1], "",
                                      Heading(2, "07-15-89")[3], ""}));
}

TEST(IdList, TheReportMonthTakesItsTrainingYearSlot) {
  const struct {
    const char* month;
    int slot;
  } cases[] = {{"01", 7}, {"06", 12}, {"07", 1}, {"12", 6}};
  for (const auto& c : cases) {
    ListRun run(Department::Numbered(2), std::string("2") + c.month + "0189Y");
    ASSERT_GE(run.h.printer.lines.size(), 7u) << c.month;
    EXPECT_EQ(run.h.printer.lines[5], Detail(1, c.slot, Department::Numbered(2))) << c.month;
  }
}

TEST(IdList, MastersWithoutRatesAreListedWithZeros) {
  Department d = Department::Numbered(3);
  ListRun run(d, "2011589Y", [&](Harness& h) {
    // Master 2's ID is not in the index; master 3's pay rates are not on file.
    std::string ids = ReadFileBytes(h.File("KWR28001.IDX"));
    ids.erase(13, 13);
    WriteFileBytes(h.File("KWR28001.IDX"), ids);
    WriteFileBytes(h.File("EOD28.DAT"), d.CounterBytes(2));
    WriteFileBytes(h.File("KWR28005.DAT"), d.RatesBytes().substr(0, 2 * 200));
  });
  ASSERT_GE(run.h.printer.lines.size(), 8u);
  EXPECT_EQ(run.h.printer.lines[5], Detail(1, 7, d));
  EXPECT_EQ(
      run.h.printer.lines[6],
      Line({{4, "  102"}, {16, PadText("FIGHTER 02", 20)}, {40, " 0.0000"}, {54, " 0.0000"}}));
  EXPECT_EQ(
      run.h.printer.lines[7],
      Line({{4, "  103"}, {16, PadText("FIGHTER 03", 20)}, {40, " 0.0000"}, {54, " 0.0000"}}));
}

TEST(IdList, AnEmptyMasterFileGivesTheHeadingAndATotalOfNone) {
  ListRun run(Department{}, "2011589Y");
  auto expected = Heading(1, "01-15-89");
  expected.insert(expected.end(), {"", "       0  - TOTAL", "\f"});
  EXPECT_EQ(run.h.printer.lines, expected);
}

TEST(IdList, TheWorkListAndTheSortRequestBeforeTheSort) {
  Harness h;
  Department d = Department::Numbered(2);
  d.Write(h.Dir());
  h.console.AddKeys("2011589Y");
  EXPECT_EQ(RunIdFind(h.session).program, "RECSORT");
  std::string expected;
  for (int i = 1; i <= 2; ++i) {
    const Fighter& f = d.fighters[static_cast<std::size_t>(i - 1)];
    expected += PadText(f.name, 20) + Mbf(f.id) + Mbf(f.current[6]) + Mbf(f.prior[6]) + "   ";
  }
  EXPECT_EQ(ReadFileBytes(h.File("WORKDETL.DAT")), expected);
  EXPECT_EQ(ReadFileBytes(h.File("KWSORTK.DAT")).substr(0, 29),
            std::string("IDFIND    1WORKDETL.DAT  \x00\x00\x0c\x86", 29));
  EXPECT_EQ(ReadFileBytes(h.File("RPTDAT.DAT")), "\"01\",\"15\",\"89\"\r\n");
  ExpectScreen(h.console, R"(











                                   PLEASE WAIT













)");
}

// The report date asked, nothing typed yet.
constexpr std::string_view EmptyDateScreen = R"(










                           ENTER REPORT DATE __/__/__














)";

TEST(IdList, TheReportDateScreen) {
  Harness h;
  Department::Numbered(1).Write(h.Dir());
  h.console.AddKeys("2");
  std::string empty;
  h.console.AddAction([&] { empty = h.Screen(); });
  // Backspace in the day goes back to the month; in the month it stays.
  // The day typed before is offered no more: Enter there gives 1.
  h.console.AddKeys("7{BS}{BS}{BS}2{ENTER}4{ENTER}{BS}{BS}{BS}{ENTER}{ENTER}89");
  h.Run("IDFIND");
  ExpectScreen(empty, EmptyDateScreen);
  ExpectScreen(h.console, R"(










                           ENTER REPORT DATE 01/01/89

                              DATE CORRECT (Y/N) _












)");
  EXPECT_EQ(h.console.CursorRow(), 13);
  EXPECT_EQ(h.console.CursorColumn(), 50);

  ListRun no(Department::Numbered(1), "2011589N");
  ExpectScreen(no.h.console, EmptyDateScreen);
  // Asked again, every part offers 1, as it does at first.
  ListRun again(Department::Numbered(1), "2011589N{ENTER}{ENTER}{ENTER}Y");
  ASSERT_GE(again.h.printer.lines.size(), 2u);
  EXPECT_EQ(again.h.printer.lines[1].substr(60, 8), "01-01-01");
  ListRun first(Department::Numbered(1), "2{ENTER}{ENTER}{ENTER}Y");
  ASSERT_GE(first.h.printer.lines.size(), 2u);
  EXPECT_EQ(first.h.printer.lines[1].substr(60, 8), "01-01-01");
  // Back from the day, the month offers 1 again, not the month typed.
  ListRun stepped(Department::Numbered(1), "209{BS}{ENTER}1589Y");
  ASSERT_GE(stepped.h.printer.lines.size(), 2u);
  EXPECT_EQ(stepped.h.printer.lines[1].substr(60, 8), "01-15-89");
  // F1 in the date goes back to the menu, nothing written.
  ListRun back(Department::Numbered(1), "201{F1}");
  EXPECT_EQ(back.h.console.ScreenId(), "KWS30003");
  EXPECT_FALSE(std::filesystem::exists(back.h.File("RPTDAT.DAT")));
  EXPECT_FALSE(std::filesystem::exists(back.h.File("WORKDETL.DAT")));
}

TEST(IdList, AReturnFromTheSortWhereTheDepartmentIsGoneMakesNoWorkListAgain) {
  // The request is all that is left: the menu says why, and neither the
  // department's files nor a work list, a date file or a request is made.
  Harness h;
  RequestSort(h.Dir(), {"IDFIND", '1', std::string(WorkDetailFile), 35});
  const RunResult result = h.Run("IDFIND", "2");
  EXPECT_EQ(result.started, std::vector<std::string>{"IDFIND"});
  EXPECT_EQ(MessageLine(h.console), NoDepartmentMessage);
  EXPECT_TRUE(std::filesystem::is_empty(h.Dir()));
  EXPECT_TRUE(h.printer.lines.empty());
}

TEST(IdList, ADateLostAcrossTheSortIsAskedAgainAndChoosesTheRates) {
  Harness h;
  Department::Numbered(3).Write(h.Dir());
  h.console.AddKeys("2011589Y");
  RunIdFind(h.session);
  std::filesystem::remove(h.File("RPTDAT.DAT"));
  std::string asked;
  h.console.AddAction([&] { asked = h.Screen(); });
  h.console.AddKeys("020289Y");
  const RunResult result = h.Run("RECSORT");
  // The work list is made again for the date typed now, and sorted again.
  EXPECT_EQ(result.started, (std::vector<std::string>{"RECSORT", "IDFIND", "RECSORT", "IDFIND"}));
  ExpectScreen(asked, R"(










                           ENTER REPORT DATE __/__/__












THE REPORT DATE WAS LOST - PLEASE ENTER IT AGAIN

)");
  ASSERT_EQ(h.printer.lines.size(), 11u);
  EXPECT_EQ(h.printer.lines[1].substr(60, 8), "02-02-89");
  // The rates are those of February (training month 8), the month printed.
  EXPECT_EQ(h.printer.lines[5], Detail(1, 8, Department::Numbered(3)));
  EXPECT_EQ(h.console.ScreenId(), "KWS30003");
  for (const char* name : {"WORKDETL.DAT", "RPTDAT.DAT", "KWSORTK.DAT"}) {
    EXPECT_FALSE(std::filesystem::exists(h.File(name))) << name;
  }

  // F1 in the date asked again prints nothing and says so.
  Harness left;
  Department::Numbered(3).Write(left.Dir());
  left.console.AddKeys("2011589Y");
  RunIdFind(left.session);
  std::filesystem::remove(left.File("RPTDAT.DAT"));
  left.console.AddKeys("{F1}");
  EXPECT_EQ(left.Run("RECSORT").started, (std::vector<std::string>{"RECSORT", "IDFIND"}));
  EXPECT_TRUE(left.printer.lines.empty());
  ExpectScreen(left.console, WithMessage(MenuScreen, "THE LIST WAS NOT PRINTED"));
  EXPECT_FALSE(std::filesystem::exists(left.File("WORKDETL.DAT")));
}

TEST(IdList, AWorkListThatCannotBeRemovedIsReported) {
  // The date was lost and the list given up: the work list is removed. A
  // folder holding a file stands at its name, and the run says so instead
  // of passing over it.
  Harness h;
  Department::Numbered(3).Write(h.Dir());
  RequestSort(h.session.dir, {"IDFIND", '1', "WORKDETL.DAT", 35});
  std::filesystem::create_directories(h.File("WORKDETL.DAT") / "in-the-way");
  h.console.AddKeys("{F1}x");
  const RunResult result = h.Run("IDFIND");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.message, "IDFIND stopped: cannot delete WORKDETL.DAT: Directory not empty");
  EXPECT_TRUE(std::filesystem::exists(h.File("WORKDETL.DAT") / "in-the-way"));
}

TEST(IdList, AWorkListLostBeforeThePrintIsMadeAgainForTheKeptDate) {
  // A request of phase "1" and the date, but no work list.
  Harness h;
  Department::Numbered(3).Write(h.Dir());
  WriteReportDate(h.File("RPTDAT.DAT"), MakeReportDate(1, 15, 89));
  RequestSort(h.session.dir, {"IDFIND", '1', "WORKDETL.DAT", 35});
  const RunResult result = h.Run("IDFIND");
  EXPECT_EQ(result.started, (std::vector<std::string>{"IDFIND", "RECSORT", "IDFIND"}));
  EXPECT_EQ(h.printer.lines, ExpectedList(3, 7, "01-15-89"));
}

class BrokenPrinter : public MemoryPrinter {
 public:
  void PrintLine(std::string_view text) override {
    if (lines.size() >= 3) throw PrinterFault("the printer file PRINTER.TXT cannot be written");
    MemoryPrinter::PrintLine(text);
  }
};

TEST(IdList, APrinterFaultIsReportedAndTheListNotTakenAsPrinted) {
  BasicHarness<ScriptedConsole, BrokenPrinter> h;
  Department::Numbered(3).Write(h.Dir());
  const RunResult result = h.Run("IDFIND", "2011589Y");
  EXPECT_EQ(result.started, RoundTrip);
  EXPECT_EQ(h.console.ScreenId(), "KWS30003");
  ExpectScreen(
      h.console,
      WithMessage(MenuScreen,
                  "THE LIST WAS NOT PRINTED: the printer file PRINTER.TXT cannot be written"));
  EXPECT_FALSE(std::filesystem::exists(h.File("WORKDETL.DAT")));
  EXPECT_FALSE(std::filesystem::exists(h.File("RPTDAT.DAT")));
}

}  // namespace
}  // namespace ft::test

namespace ft::test {
namespace {

// Takes every line, as a buffered printer file does, but cannot write them
// out when the print job ends (a full disk under the file).
class FailingAtEndPrinter : public MemoryPrinter {
 public:
  void EndJob() override {
    MemoryPrinter::EndJob();
    if (lines.empty() || failed_) return;
    failed_ = true;
    throw PrinterFault("the printer file PRINTER.TXT cannot be written");
  }

 private:
  bool failed_ = false;
};

TEST(IdList, AListTheDestinationCannotTakeInTheEndIsReportedAndTheRunGoesOn) {
  BasicHarness<ScriptedConsole, FailingAtEndPrinter> h;
  Department::Numbered(3).Write(h.Dir());
  const RunResult result = h.Run("IDFIND", "2011589Y");
  EXPECT_EQ(result.exitStatus, 3) << result.message;  // waits on the menu
  EXPECT_EQ(h.console.ScreenId(), "KWS30003");
  ExpectScreen(
      h.console,
      WithMessage(MenuScreen,
                  "THE LIST WAS NOT PRINTED: the printer file PRINTER.TXT cannot be written"));
}

}  // namespace
}  // namespace ft::test

namespace ft::test {
namespace {

std::string JoinedBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes;
}

TEST(IdList, TheListIsAJobOfItsOwnOnThePrinterBeforeTheMenuShows) {
  BasicHarness<ScriptedConsole, CommandPrinter> h([](const std::filesystem::path& dir) {
    return CommandPrinter(AppendingCommand(dir / "jobs.txt"), dir);
  });
  Department::Numbered(3).Write(h.Dir());
  const std::filesystem::path jobs = h.File("jobs.txt");
  std::string atMenu;
  h.console.AddKeys("2011589Y");
  h.console.AddAction([&] { atMenu = ReadFileBytes(jobs); });
  h.Run("IDFIND");
  EXPECT_EQ(h.console.ScreenId(), "KWS30003");
  EXPECT_EQ(atMenu, JoinedBytes(ExpectedList(3, 7, "01-15-89")) + "====\n");
}

TEST(IdList, AListTheCommandRefusedIsKeptAndTheMenuNamesTheFile) {
  BasicHarness<ScriptedConsole, CommandPrinter> h([](const std::filesystem::path& dir) {
    return CommandPrinter(RefusingCommand("lpr: printer offline"), dir);
  });
  Department::Numbered(3).Write(h.Dir());
  h.Run("IDFIND", "2011589Y");
  EXPECT_EQ(h.console.ScreenId(), "KWS30003");
  ExpectScreen(
      h.console,
      WithMessage(
          MenuScreen,
          "THE LIST WAS NOT PRINTED: lpr: printer offline - KEPT IN PRINTER-IDFIND-001.TXT"));
  EXPECT_EQ(ReadFileBytes(h.File("PRINTER-IDFIND-001.TXT")),
            JoinedBytes(ExpectedList(3, 7, "01-15-89")));
}

}  // namespace
}  // namespace ft::test
