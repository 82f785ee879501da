// The firetrain binary run with --keys: the same journeys without a terminal,
// exit statuses, and options refused with a clear message.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "tests/support/department.h"
#include "tests/support/harness.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/report_menu_screen.h"
#include "tests/support/screen.h"
#include "tests/support/tmux.h"

namespace ft::test {
namespace {

// What one run of the binary left behind: its exit status and everything it wrote. The tests lean
// on three statuses: 0 for a run that ended normally, 1 for a refused option or an incomplete
// printout, 3 for a key file that ran out while a screen still waited.
struct BinaryRun {
  int status;
  std::string output;
};

// Runs the binary from inside dir, so relative names in args, such as keys.txt, are looked up
// there and files made under relative names land there. Only dir is quoted: args goes to the shell
// as it is, so a caller must quote bars, semicolons and redirections meant for the binary.
BinaryRun RunBinary(const std::filesystem::path& dir, const std::string& args) {
  const std::string command =
      "cd " + Quote(dir.string()) + " && " + FT_BINARY + " " + args + " 2>&1; echo \"#$?\"";
  // Standard error joins standard output, so a message is found whichever stream it came by. The
  // shell then adds the exit status behind a # as the very last thing printed.
  std::string output = RunCommand(command);
  // The last # is the shell's own, even where the program printed one itself. For "done\n#3\n" the
  // mark is at 5, atoi reads 3 and stops at the newline, and the resize leaves "done\n".
  const auto mark = output.rfind('#');
  const int status = std::atoi(output.c_str() + mark + 1);
  output.resize(mark);
  return {status, output};
}

// The same, with the files the run writes limited to blocks of 512 bytes,
// a write beyond failing as on a full disk.
BinaryRun RunBinaryLimited(const std::filesystem::path& dir, const std::string& args, int blocks) {
  // The limit is set in a subshell, so it ends with the run. A write past it raises SIGXFSZ, which
  // would kill the process; ignored, a setting that survives exec, it lets the write fail with an
  // error the program can report. The exec makes the subshell's status that of the binary.
  const std::string command = "cd " + Quote(dir.string()) + " && (trap '' XFSZ; ulimit -f " +
                              std::to_string(blocks) + "; exec " + FT_BINARY + " " + args +
                              ") 2>&1; echo \"#$?\"";
  // The status is split off at the last # as in RunBinary; the echo stands outside the subshell,
  // so the limit does not apply to it.
  std::string output = RunCommand(command);
  const auto mark = output.rfind('#');
  const int status = std::atoi(output.c_str() + mark + 1);
  output.resize(mark);
  return {status, output};
}

TEST(Binary, KeysRunTheMenuAndEndNormallyOnF1) {
  TempDir dir;
  // The folder holds nothing but the key file, which is why the screen expected below says that
  // there is no department.
  WriteFileBytes(dir.path() / "keys.txt", "90{F2}-\n{F1}");
  const BinaryRun run = RunBinary(dir.path(), "--keys keys.txt");
  EXPECT_EQ(run.status, 0) << run.output;
  // Nothing was printed: no word of a printer at the end.
  EXPECT_EQ(run.output.find("printed output"), std::string::npos) << run.output;
  // The same keys without the closing {F1}: the input runs out with the menu still up, so the
  // status is 3 and --screen leaves that menu to be compared.
  WriteFileBytes(dir.path() / "keys.txt", "90{F2}-");
  EXPECT_EQ(RunBinary(dir.path(), "--keys keys.txt --screen screen.txt").status, 3);
  const std::string screen = ReadFileBytes(dir.path() / "screen.txt");
  ExpectScreen(screen, R"(
KWS20000                        TRAINING RECORDS                      F1 = MENU



                            1 - TRAINING UTILITIES

                            2 - FIRE FIGHTERS

                            3 - TRAINING HOURS BY FIRE FIGHTER

                            4 - TRAINING SESSION FOR A GROUP

                            5 - REPORTS OF THE CURRENT YEAR

                            6 - TRAINING REQUIREMENTS

                            7 - WHO IS BEHIND





                            - - SELECT FUNCTION
NO DEPARTMENT HERE - 2 ADDS THE FIRST FIRE FIGHTER, 1 RESTORES A BACK-UP

)");
  // Every one of the 25 rows ends in a newline, the blank ones and the last included. ScreenRow
  // counts on this when it looks for a row by its newlines.
  EXPECT_EQ(std::count(screen.begin(), screen.end(), '\n'), 25);
}

TEST(Binary, KeysRunningOutEndsWithStatusThree) {
  TempDir dir;
  WriteFileBytes(dir.path() / "keys.txt", "9");
  // Without --screen, the message alone must tell where the keys ran out: it has to name both the
  // program and the screen that was waiting.
  const BinaryRun run = RunBinary(dir.path(), "--keys keys.txt");
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.output.find("MAINMENU"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("KWS20000"), std::string::npos) << run.output;
}

TEST(Binary, BadOptionsAreRefused) {
  TempDir dir;
  // This file serves twice: as a valid key file for the cases that need one, and as the plain file
  // given where a folder is asked for.
  WriteFileBytes(dir.path() / "keys.txt", "{F1}");
  // Each case pairs the arguments, quoted for the shell where they hold a bar, with a piece of the
  // message they must bring. NOSUCH comes twice: once for the refusal, once for the list of
  // programs, whose closing newline makes the test fail if a name is added at the end.
  const struct {
    const char* args;
    const char* says;
  } cases[] = {
      {"NOSUCH", "not a program of the system"},
      {"NOSUCH",
       "the programs are MAINMENU, FFMAINT, HRSENTRY, HRSGROUP, REQMAINT, SHORTRPT, UTILMENU, "
       "BACKREST, YEAREND, "
       "RATEMNT, IDFIND, PURGEDEL, "
       "HISTREST, RPTMENU, RPTMIND, RPTMINDR, RPTMCAT, RPTMCATR, RPTAIND, RPTAINDR, "
       "RPTACAT, RPTACATR, CYMENU, CYMIND, CYMINDR, CYMCAT, CYMCATR, CYAIND, CYAINDR, "
       "CYACAT, CYACATR\n"},
      {"--drive A=no-such-folder", "the folder no-such-folder does not exist"},
      {"--drive B=keys.txt", "keys.txt is not a folder"},
      {"../UTILMENU", "not a program of the system"},
      {"--drive Q=/tmp", "A to P"},
      {"--drive a=/tmp", "A to P"},
      {"--drive A", "X=DIR"},
      {"--drive A=.", "cannot be the folder of the data files"},
      {"--printer", "--printer needs"},
      {"--printer '|'", "command after the bar"},
      {"--printer /no/such/folder/out.txt", "does not exist"},
      {"--printer pdf:", "--printer pdf:DIR needs a folder"},
      {"--printer pdf:no-such-folder",
       "pdf:no-such-folder: the folder no-such-folder does not exist"},
      {"--printer pdf:keys.txt", "pdf:keys.txt: keys.txt is not a folder"},
      {"--printer pdf:/proc", "pdf:/proc: the folder /proc cannot be written"},
      {"--printer pdf:. --paper", "--paper needs letter or a4"},
      {"--printer pdf:. --paper legal", "--paper legal: the paper is letter or a4"},
      {"--paper a4", "--paper goes with --printer pdf:DIR"},
      {"--paper letter --printer '|lp'", "--paper goes with --printer pdf:DIR"},
      {"--printer-charset", "--printer-charset needs utf-8 or latin1"},
      {"--printer-charset cp437", "--printer-charset cp437: the charset is utf-8 or latin1"},
      {"--printer pdf:. --printer-charset latin1",
       "--printer-charset goes with a printer file or |COMMAND"},
      {"--keys missing.txt", "no such file"},
      {"--screen out.txt", "goes with --keys"},
      {"--keys keys.txt UTILMENU RPTMENU", "only one PROGRAM"},
      {"--bogus", "unknown option"},
  };
  for (const auto& c : cases) {
    const BinaryRun run = RunBinary(dir.path(), c.args);
    // A refusal gives 1, never 3: the program must stop at its options and not go on to wait for a
    // key.
    EXPECT_EQ(run.status, 1) << c.args;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << ": " << run.output;
  }
  // A key file that names an unknown key is refused with the same status as a bad option, not
  // taken up to the bad key and ended with 3.
  WriteFileBytes(dir.path() / "bad.txt", "{F13}");
  EXPECT_EQ(RunBinary(dir.path(), "--keys bad.txt").status, 1);
  EXPECT_EQ(RunBinary(dir.path(), "--help").status, 0);
  EXPECT_NE(RunBinary(dir.path(), "--version").output.find("firetrain"), std::string::npos);
}

TEST(Binary, ProgramNamesAndPaperSizesAreTakenInAnyCase) {
  TempDir dir;
  // With no keys at all, a run stops at its first wait. Status 3 therefore proves that the options
  // were accepted, as a refused one would have given 1.
  WriteFileBytes(dir.path() / "keys.txt", "");
  // The folder has to be there before the runs, since --printer pdf:DIR refuses one that does not
  // exist.
  std::filesystem::create_directory(dir.path() / "pdf");
  for (const char* paper : {"A4", "Letter", "LETTER", "a4"}) {
    const BinaryRun run =
        RunBinary(dir.path(), std::string("--keys keys.txt --printer pdf:pdf --paper ") + paper);
    EXPECT_EQ(run.status, 3) << paper << ": " << run.output;
  }
  for (const char* name : {"rptmenu", "RptMenu", "RPTMENU"}) {
    const BinaryRun run = RunBinary(dir.path(), std::string("--keys keys.txt ") + name);
    EXPECT_EQ(run.status, 3) << name << ": " << run.output;
    // However the name was typed, the message gives it in capitals, and the screen number shows
    // that the report menu itself was started.
    EXPECT_NE(run.output.find("while RPTMENU waited for a key on screen KWS30009"),
              std::string::npos)
        << name << ": " << run.output;
  }
}

TEST(Binary, DriveFoldersThatExistAreTaken) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "floppy");
  WriteFileBytes(dir.path() / "keys.txt", "{F1}");
  // One folder is relative, found because the run starts inside dir, and one is absolute; both
  // forms must pass the check that the folder exists.
  const BinaryRun run = RunBinary(dir.path(), "--keys keys.txt --drive A=floppy --drive B=/tmp");
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST(Binary, TheClosingLineNamesThePrinterOnlyWhenSomethingWasPrinted) {
  TempDir dir;
  OctoberDepartment().WriteHistory(dir.path());
  // F2 on the report menu advances the form: a form-feed line is printed.
  // A printer file that is not there yet is not made for it alone.
  WriteFileBytes(dir.path() / "keys.txt", "{F2}{F1}{F1}");
  // The first of two runs with the same keys. Only the presence of PRINTER.TXT differs between
  // them, so it must come before the file is made.
  const BinaryRun alone = RunBinary(dir.path(), "--keys keys.txt RPTMENU");
  EXPECT_EQ(alone.status, 0) << alone.output;
  EXPECT_EQ(alone.output.find("printed output"), std::string::npos) << alone.output;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "PRINTER.TXT"));
  // One that is there gets it.
  WriteFileBytes(dir.path() / "PRINTER.TXT", "");
  const BinaryRun run = RunBinary(dir.path(), "--keys keys.txt RPTMENU");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("firetrain: printed output went to PRINTER.TXT"), std::string::npos)
      << run.output;
  // The file was empty before the run, so these three bytes are all that F2 printed: one form feed
  // and its line end.
  EXPECT_EQ(ReadFileBytes(dir.path() / "PRINTER.TXT"), "\f\r\n");
}

TEST(Binary, APrintoutCutShortByAFullDiskIsToldAndTheRunFails) {
  TempDir dir;
  // The sample program fills the folder with enough fighters for the report to outgrow the limit
  // below. The assertion stops the test if it fails, as every later check needs its data.
  ASSERT_EQ(std::system((std::string(FT_SAMPLE_BINARY) + " --fighters 40 --history " +
                         Quote(dir.path().string()) + " >/dev/null")
                            .c_str()),
            0);
  // Report 1 for all personnel, which stops when its printout cannot be
  // written, then back out to the end; files may grow to 8 KB only, as on a
  // disk that is full.
  WriteFileBytes(dir.path() / "keys.txt", "1070489Y10Y{F1}{F1}{F1}");
  // 16 blocks of 512 bytes let a file grow to 8192 bytes.
  const BinaryRun cut = RunBinaryLimited(dir.path(), "--keys keys.txt RPTMENU", 16);
  // The keys lead out through every menu, which would otherwise give 0; the incomplete printout
  // alone turns the status into 1.
  EXPECT_EQ(cut.status, 1) << cut.output;
  EXPECT_NE(cut.output.find("firetrain: a printout on PRINTER.TXT is incomplete (the disk is "
                            "full); the file holds its start only"),
            std::string::npos)
      << cut.output;
  EXPECT_NE(cut.output.find("firetrain: printed output is incomplete"), std::string::npos)
      << cut.output;
  // The usual closing line, "printed output went to", must not appear beside the message that the
  // output is incomplete.
  EXPECT_EQ(cut.output.find("went to"), std::string::npos) << cut.output;
  // The file is filled to the last byte allowed: what could be written of the printout stays,
  // neither removed nor cut back to a whole page.
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "PRINTER.TXT"), 16u * 512);
}

TEST(Binary, APrinterCommandsOutputNeverReachesTheTerminalAndItsRefusalIsKept) {
  TempDir dir;
  OctoberDepartment().WriteHistory(dir.path());
  WriteFileBytes(dir.path() / "keys.txt", "{F2}");
  // The command writes to both of its streams and then fails. Quote makes it one word for the
  // test's shell, so its semicolons and redirection reach the binary instead of being carried out
  // here.
  const BinaryRun run =
      RunBinary(dir.path(), "--keys keys.txt --screen screen.txt --printer " +
                                Quote("|echo LOUD; echo NOISE >&2; exit 1") + " RPTMENU");
  EXPECT_EQ(run.status, 3) << run.output;  // waiting on the report menu
  EXPECT_EQ(run.output.find("LOUD"), std::string::npos) << run.output;
  // Its error is quoted by the closing line only.
  EXPECT_EQ(run.output.find("NOISE"), run.output.find("(NOISE)") + 1) << run.output;
  // The first and the last place found are the same, so the word occurs exactly once.
  EXPECT_EQ(run.output.find("NOISE"), run.output.rfind("NOISE")) << run.output;
  EXPECT_EQ(run.output.find("printed output"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("the printer refused a printout (NOISE); it is kept in " +
                            (dir.path() / "PRINTER-RPTMENU-001.TXT").string()),
            std::string::npos)
      << run.output;
  const std::string screen = ReadFileBytes(dir.path() / "screen.txt");
  ExpectScreen(screen, WithMessage(ReportMenuScreen,
                                   "FORM NOT ADVANCED - NOISE - KEPT IN PRINTER-RPTMENU-001.TXT"));
  // The kept file holds the refused job byte for byte, the same form-feed line that PRINTER.TXT
  // gets from F2 in the test above.
  EXPECT_EQ(ReadFileBytes(dir.path() / "PRINTER-RPTMENU-001.TXT"), "\f\r\n");
}

TEST(Binary, APdfPrinterWritesEachReportAsAFileAndTheClosingLineNamesThem) {
  // The PDF files are read back with these tools, so without them the test is skipped rather than
  // failed.
  if (!PopplerAvailable()) GTEST_SKIP() << "poppler-utils is not installed";
  TempDir dir;
  ASSERT_EQ(std::system((std::string(FT_SAMPLE_BINARY) + " --fighters 6 --history " +
                         Quote(dir.path().string()) + " >/dev/null")
                            .c_str()),
            0);
  std::filesystem::create_directory(dir.path() / "pdf");
  // Report 2 for October for everyone, a second copy; back to the report
  // menu, where F2 advances the form; then the end of the run.
  WriteFileBytes(dir.path() / "keys.txt", "2070489Y10YYN{F1}{F2}{F1}{F1}");
  // The same keys are run twice, first into a text file. Its pages are what the PDF files must
  // show, so the test needs no report text of its own.
  const BinaryRun file = RunBinary(dir.path(), "--keys keys.txt --printer out.txt RPTMENU");
  ASSERT_EQ(file.status, 0) << file.output;
  const std::vector<Page> expected = PrinterPages(ReadFileBytes(dir.path() / "out.txt"));
  // Two copies of the report make at least two pages; fewer would mean that the comparison at the
  // end has too little to compare.
  ASSERT_GE(expected.size(), 2u);

  const BinaryRun pdf =
      RunBinary(dir.path(), "--keys keys.txt --printer pdf:pdf --paper a4 RPTMENU");
  ASSERT_EQ(pdf.status, 0) << pdf.output;
  // "firetrain: printed output went to the PDF files pdf/A.pdf, pdf/B.pdf":
  // the two reports, in the order they were printed; the form advance made
  // no file.
  const std::string head = "firetrain: printed output went to the PDF files ";
  // A search backwards from position 0 can match only there, so this asks that the output begin
  // with the line, with no other message before it.
  ASSERT_EQ(pdf.output.rfind(head, 0), 0u) << pdf.output;
  std::vector<std::string> named;
  std::string rest = pdf.output.substr(head.size(), pdf.output.find('\n') - head.size());
  // Cuts the names apart at ", ". From "pdf/A.pdf, pdf/B.pdf" the comma at 9 gives the first name,
  // 11 characters are erased, and "pdf/B.pdf" is left.
  for (std::size_t comma; (comma = rest.find(", ")) != std::string::npos;
       rest.erase(0, comma + 2)) {
    named.push_back(rest.substr(0, comma));
  }
  // No comma follows the last name, so the loop leaves it in rest.
  named.push_back(rest);
  ASSERT_EQ(named.size(), 2u) << pdf.output;
  // The folder is counted as well as the line, so a file that was made but not named would be
  // noticed.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "pdf"),
                          std::filesystem::directory_iterator()),
            2);
  // The pages are collected in the order the files were named, so the comparison at the end checks
  // that order along with the text.
  std::vector<Page> pages;
  for (const std::string& name : named) {
    EXPECT_EQ(name.rfind("pdf/RPTMINDR-", 0), 0u) << name;
    const PdfRead read = ReadPdf(dir.path() / name);
    EXPECT_EQ(read.pages, static_cast<int>(read.text.size())) << name;
    // One size is expected for each page, so a single page on other paper fails the test.
    EXPECT_EQ(read.pageSizes,
              std::vector<std::string>(read.text.size(), "595.276 x 841.89 pts (A4)"))
        << name;
    pages.insert(pages.end(), read.text.begin(), read.text.end());
  }
  EXPECT_EQ(pages, expected);
}

TEST(Binary, PrinterCommandFailureIsReported) {
  // Nothing prints on the menu, so a failing command is never started.
  TempDir dir;
  WriteFileBytes(dir.path() / "keys.txt", "{F1}");
  // The single quotes keep the bar from the test's shell. The command would exit with 1 if it were
  // started, yet the run must end with 0.
  const BinaryRun run = RunBinary(dir.path(), "--keys keys.txt --printer '|false'");
  EXPECT_EQ(run.status, 0) << run.output;
}

// The report department with a name that has accents, as the files hold it
// in Latin-1.
Department DepartmentWithAccents() {
  Department department = OctoberDepartment();
  // The number is the one typed in MullerReport, and the two must stay alike. A hex escape takes
  // in every hex digit that follows it: \xdc ends here because L is not one, but a name with a
  // letter from A to F next would need its literal split.
  department.fighters.push_back({.id = 410,
                                 .name = "M\xdcLLER JOS\xc9",
                                 .current = RatesAll(10.50f),
                                 .hours = {{1, 3, 10, 25}}});
  return department;
}

// Report 1 for MÜLLER in October, then back out to the end of the run.
constexpr const char* MullerReport = "1070489Y10N410{ENTER}N{F1}{F1}{F1}";

// Row row (1 to 25) of a screen written by --screen, without its trailing blanks.
std::string ScreenRow(const std::string& screen, int row) {
  // Steps over row - 1 newlines to the start of the row: 23 of them for row 24, the message line.
  // The screen must have at least that many rows.
  std::size_t start = 0;
  for (int r = 1; r < row; ++r) start = screen.find('\n', start) + 1;
  std::string line = screen.substr(start, screen.find('\n', start) - start);
  // In a blank row nothing is found, and npos + 1 wraps round to 0, so the whole line is erased
  // and the result is empty.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// Each search starts again from the beginning, so from must not be empty and to must not contain
// it, or the loop would never end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at; (at = text.find(from)) != std::string::npos;)
    text.replace(at, from.size(), to);
  return text;
}

TEST(Binary, ThePrinterFileAndCommandGetTheNamesInTheCharsetAsked) {
  TempDir dir;
  DepartmentWithAccents().WriteHistory(dir.path());
  WriteFileBytes(dir.path() / "keys.txt", MullerReport);
  // Every run has an output file of its own, so none adds to another's. The charset is once
  // written UTF-8 and once left out, and both must give the same bytes.
  const char* const runs[] = {
      "--printer latin1.txt --printer-charset latin1",
      "",  // PRINTER.TXT, in UTF-8
      "--printer utf8.txt --printer-charset UTF-8",
      "--printer '|cat >> command.txt'",
      "--printer '|cat >> command-latin1.txt' --printer-charset latin1",
  };
  for (const char* args : runs) {
    const BinaryRun run =
        RunBinary(dir.path(), std::string("--keys keys.txt ") + args + " RPTMENU");
    ASSERT_EQ(run.status, 0) << args << ": " << run.output;
  }
  const std::string latin1 = ReadFileBytes(dir.path() / "latin1.txt");
  // Checked first, because a name missing here would leave nothing to replace below, and the UTF-8
  // comparisons would no longer test the accents.
  ASSERT_NE(latin1.find("M\xdcLLER JOS\xc9"), std::string::npos);
  // The UTF-8 text is derived from the Latin-1 one by changing the name alone: \xdc becomes
  // \xc3\x9c and \xc9 becomes \xc3\x89. Each name grows by two bytes while the blanks around it
  // stay, so a column padded by bytes instead of characters would fail.
  const std::string utf8 = Replaced(latin1, "M\xdcLLER JOS\xc9", "M\xc3\x9cLLER JOS\xc3\x89");
  EXPECT_EQ(ReadFileBytes(dir.path() / "PRINTER.TXT"), utf8);
  EXPECT_EQ(ReadFileBytes(dir.path() / "utf8.txt"), utf8);
  // The command's job ends its page: the form feed the file gets at the
  // hand-over is in the job already.
  EXPECT_EQ(ReadFileBytes(dir.path() / "command.txt"), utf8);
  EXPECT_EQ(ReadFileBytes(dir.path() / "command-latin1.txt"), latin1);
}

TEST(Binary, ReportsCollectedByOneCommandBreakWhereTheyBreakOnTheFile) {
  TempDir dir;
  OctoberDepartment().WriteHistory(dir.path());
  // Report 2 for ADAMS, twice, then back out to the end of the run.
  WriteFileBytes(dir.path() / "keys.txt", "2070489Y10N101{ENTER}YN{F1}{F1}{F1}");
  // The same two reports go to a file, to a command that appends and to one that overwrites. The
  // appending one shows how the jobs join, the overwriting one what a single job holds.
  for (const char* printer : {"file.txt", "'|cat >> collected.txt'", "'|cat > last.txt'"}) {
    const BinaryRun run =
        RunBinary(dir.path(), std::string("--keys keys.txt --printer ") + printer + " RPTMENU");
    ASSERT_EQ(run.status, 0) << printer << ": " << run.output;
  }
  const std::string file = ReadFileBytes(dir.path() / "file.txt");
  // Two equal reports make an even size, so the file can be halved; the second half is then one
  // report, and the file must be exactly that twice.
  ASSERT_EQ(file.size() % 2, 0u);
  const std::string report = file.substr(file.size() / 2);
  ASSERT_EQ(file, report + report);
  ASSERT_EQ(report.substr(report.size() - 3), "\f\r\n");
  // One form feed, at the very end, means that the report is a single page and brings its own page
  // break.
  EXPECT_EQ(std::count(report.begin(), report.end(), '\f'), 1);
  // Each job a page of its own, no form feed doubled into an empty page.
  EXPECT_EQ(ReadFileBytes(dir.path() / "collected.txt"), file);
  // Each job starts the command anew: "> FILE" keeps the last one only.
  EXPECT_EQ(ReadFileBytes(dir.path() / "last.txt"), report);
}

TEST(Binary, AFailingPrintCommandIsToldWholeOnTheMessageLineAndAtTheEnd) {
  TempDir dir;
  OctoberDepartment().WriteHistory(dir.path());
  WriteFileBytes(dir.path() / "keys.txt", "{F2}");
  // The command first reads the whole job and only then fails, with the status a shell gives for a
  // command not found. So the refusal is known from its exit and its error text, not from a broken
  // pipe.
  const BinaryRun run = RunBinary(
      dir.path(),
      "--keys keys.txt --screen screen.txt --printer " +
          Quote("|cat >/dev/null; echo 'sh: 1: lpr-station-four: not found' >&2; exit 127") +
          " RPTMENU");
  EXPECT_EQ(run.status, 3) << run.output;
  // The kept file's name gives way to the cause.
  const std::string screen = ReadFileBytes(dir.path() / "screen.txt");
  // With the full file name the line would have 88 characters, too many for the row; shortened to
  // its end, it has 76 and the cause stays whole. In the NOISE test the line has 59, so the name
  // is shown in full.
  EXPECT_EQ(ScreenRow(screen, 24),
            "FORM NOT ADVANCED - sh: 1: lpr-station-four: not found - KEPT IN ...-001.TXT");
  // The closing line has room for both, so it gives the whole cause and the full path. The newline
  // at the end makes sure that nothing follows the name.
  EXPECT_NE(run.output.find("firetrain: the printer refused a printout (sh: 1: "
                            "lpr-station-four: not found); it is kept in " +
                            (dir.path() / "PRINTER-RPTMENU-001.TXT").string() + "\n"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(ReadFileBytes(dir.path() / "PRINTER-RPTMENU-001.TXT"), "\f\r\n");
}

// The question after report 2 for ADAMS, printed.
constexpr std::string_view PrintAnotherScreen = R"(











                              PRINT ANOTHER REPORT (Y/N) _













)";

TEST(Binary, AfterAPrintoutTheMessageLineSaysWhereItWentUntilTheNextKey) {
  TempDir dir;
  OctoberDepartment().WriteHistory(dir.path());
  std::filesystem::create_directory(dir.path() / "pdf");
  const struct {
    std::string printer;
    std::string message;  // "AS pdf/": the file's name is looked up
  } cases[] = {
      {"", "PRINTED TO PRINTER.TXT"},
      {"--printer printouts.txt", "PRINTED TO printouts.txt"},
      {"--printer " + Quote("| cat >/dev/null"), "PRINTED TO THE COMMAND cat >/dev/null"},
      {"--printer pdf:pdf", "PRINTED AS pdf/"},
  };
  for (const auto& c : cases) {
    // Written anew for each case, since the second half of the loop replaces it with a longer
    // script. These keys end at the question after the printout, so the message is still on the
    // screen.
    WriteFileBytes(dir.path() / "keys.txt", "2070489Y10N101{ENTER}");
    const std::string args = "--keys keys.txt --screen screen.txt " + c.printer + " RPTMENU";
    const BinaryRun run = RunBinary(dir.path(), args);
    EXPECT_EQ(run.status, 3) << run.output;
    std::string message = c.message;
    if (message == "PRINTED AS pdf/") {
      // The file's name is not known beforehand, so it is taken from the folder, which must hold
      // just one file for the first entry to be the right one. This has to come before the second
      // run, which prints the report again.
      ASSERT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "pdf"),
                              std::filesystem::directory_iterator()),
                1);
      message +=
          std::filesystem::directory_iterator(dir.path() / "pdf")->path().filename().string();
    }
    ExpectScreen(ReadFileBytes(dir.path() / "screen.txt"),
                 WithMessage(PrintAnotherScreen, message));
    // A key that is no answer asks again, the message gone.
    WriteFileBytes(dir.path() / "keys.txt", "2070489Y10N101{ENTER}X");
    EXPECT_EQ(RunBinary(dir.path(), args).status, 3);
    // Only the question's row differs from the plain screen, with X where the cursor stood; the
    // message line must be blank again.
    ExpectScreen(ReadFileBytes(dir.path() / "screen.txt"),
                 WithRow(PrintAnotherScreen, 12,
                         "                              PRINT ANOTHER REPORT (Y/N) X"));
  }
  // The ID list likewise, on the menu it goes back to.
  Department::Numbered(3).Write(dir.path());
  WriteFileBytes(dir.path() / "keys.txt", "2011589Y");
  // No printer is given, so the list goes to PRINTER.TXT. Status 3 shows that the program went on
  // to wait for a key after printing.
  EXPECT_EQ(RunBinary(dir.path(), "--keys keys.txt --screen screen.txt IDFIND").status, 3);
  const std::string screen = ReadFileBytes(dir.path() / "screen.txt");
  // The screen's number stands in its first eight characters and tells that the menu is back, so
  // the message was carried over from the screen that printed.
  EXPECT_EQ(screen.substr(0, 8), "KWS30003");
  EXPECT_EQ(ScreenRow(screen, 24), "PRINTED TO PRINTER.TXT");
}

}  // namespace
}  // namespace ft::test
