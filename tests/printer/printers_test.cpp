// The printer destinations: a file that holds each job as soon as it ends,
// and a print command that gets each job on its own, whose output never
// reaches the terminal, and whose refused printouts are kept.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "printer/print_command.h"
#include "printer/printer_destinations.h"
#include "storage/fault.h"
#include "tests/support/harness.h"
#include "tests/support/tmux.h"

namespace ft::test {
namespace {

// Sends what this process writes on standard output and standard error to a
// file while it is in scope, so that a test sees what would reach the terminal.
class CapturedTerminal {
 public:
  explicit CapturedTerminal(const std::filesystem::path& file) : file_(file) {
    std::fflush(stdout);
    std::fflush(stderr);
    savedOut_ = ::dup(STDOUT_FILENO);
    savedErr_ = ::dup(STDERR_FILENO);
    std::FILE* f = std::fopen(file.c_str(), "wb");
    ::dup2(::fileno(f), STDOUT_FILENO);
    ::dup2(::fileno(f), STDERR_FILENO);
    std::fclose(f);
  }
  ~CapturedTerminal() { Restore(); }
  CapturedTerminal(const CapturedTerminal&) = delete;
  CapturedTerminal& operator=(const CapturedTerminal&) = delete;
  // Ends the capture and returns what was written.
  std::string Restore() {
    if (savedOut_ >= 0) {
      std::fflush(stdout);
      std::fflush(stderr);
      ::dup2(savedOut_, STDOUT_FILENO);
      ::dup2(savedErr_, STDERR_FILENO);
      ::close(savedOut_);
      ::close(savedErr_);
      savedOut_ = savedErr_ = -1;
    }
    return ReadFileBytes(file_);
  }

 private:
  std::filesystem::path file_;
  int savedOut_ = -1;
  int savedErr_ = -1;
};

TEST(PrintCommand, TheFirstLineOfOutputIsShownPrintable) {
  const struct {
    std::string output;
    std::string line;
  } cases[] = {
      {"", ""},
      {"\n  \n\t\n", ""},
      {"lp: The printer or class does not exist.\nmore\n",
       "lp: The printer or class does not exist."},
      {"\n\n  sh: 1: lpx: not found  \n", "sh: 1: lpx: not found"},
      {"bad\r\n", "bad"},
      {"\x1b[2Jcleared\x07\n", "?[2Jcleared?"},
      {"imprimante \xc3\xa9teinte\n", "imprimante ?teinte"},
      {std::string(300, 'x') + "\n", std::string(200, 'x')},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstOutputLine(c.output), c.line) << c.output;
}

TEST(PrintCommand, TheCommandReadsTheJobAndItsOutputNeverReachesTheTerminal) {
  TempDir dir;
  WriteFileBytes(dir.path() / "job.txt", "THE JOB\r\n");
  const struct {
    std::string command;
    bool taken;
    std::string cause;
  } cases[] = {
      {"grep -q 'THE JOB' && echo accepted && echo warning >&2", true, ""},
      {"cat >/dev/null; echo request id is 7; echo 'lp: printer is gone' >&2; exit 1", false,
       "lp: printer is gone"},
      {"echo 'only on the output'; exit 2", false, "only on the output"},
      {"exit 3", false, "the printer command failed with exit status 3"},
      {"kill -TERM $$", false, "the printer command was ended by signal 15"},
      // A process left running in the background holds the pipes open.
      {"sleep 10 & echo held >&2; exit 1", false, "held"},
      {"no-such-print-command-here", false, ""},
  };
  for (const auto& c : cases) {
    CommandOutcome outcome;
    std::string terminal;
    {
      CapturedTerminal captured(dir.path() / "terminal.txt");
      const int fd = ::open((dir.path() / "job.txt").c_str(), O_RDONLY);
      outcome = RunPrintCommand(c.command, fd);
      ::close(fd);
      terminal = captured.Restore();
    }
    EXPECT_EQ(outcome.taken, c.taken) << c.command;
    if (!c.cause.empty()) {
      EXPECT_EQ(outcome.cause, c.cause) << c.command;
    }
    EXPECT_EQ(terminal, "") << c.command;
  }
  // The shell's own complaint is the cause when the command is not found.
  const int fd = ::open((dir.path() / "job.txt").c_str(), O_RDONLY);
  const CommandOutcome missing = RunPrintCommand("no-such-print-command-here", fd);
  ::close(fd);
  EXPECT_NE(missing.cause.find("not found"), std::string::npos) << missing.cause;
}

// A print command that appends every job it gets to jobs.txt, followed by a
// separator line, and refuses a job that holds "REFUSE".
struct JobRig {
  TempDir dir;
  std::filesystem::path jobs = dir.path() / "jobs.txt";
  CommandPrinter printer{
      "t=$(mktemp) && cat > \"$t\" && if grep -q REFUSE \"$t\"; then "
      "echo 'lp: the printer refused the job' >&2; rm \"$t\"; exit 1; fi; "
      "cat \"$t\" >> " +
          Quote(jobs.string()) + " && echo ==== >> " + Quote(jobs.string()) + "; rm \"$t\"",
      dir.path()};
  std::string Jobs() const { return ReadFileBytes(jobs); }
  std::vector<std::string> KeptFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("PRINTER-", 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST(CommandPrinter, EachJobIsSentWhenItEndsAndAFormFeedAfterAJobIsNotAnEmptyPage) {
  JobRig rig;
  rig.printer.BeginRun("RPTMIND");
  EXPECT_FALSE(rig.printer.Printed());
  rig.printer.PrintLine("PAGE 1");
  rig.printer.PrintLine("");
  EXPECT_EQ(rig.Jobs(), "");  // nothing is sent before the job ends
  rig.printer.EndJob();
  // The job ends its page.
  EXPECT_EQ(rig.Jobs(), "PAGE 1\r\n\r\n\f\r\n====\n");
  EXPECT_TRUE(rig.printer.Printed());
  // The eject before the next report's page is the end of the job before.
  rig.printer.PrintLine("\f");
  rig.printer.PrintLine("PAGE 1");
  rig.printer.EndJob();
  // The form-feed line of the hand-over likewise; the run's end sends nothing.
  rig.printer.PrintLine("\f");
  rig.printer.EndRun();
  EXPECT_EQ(rig.Jobs(), "PAGE 1\r\n\r\n\f\r\n====\nPAGE 1\r\n\f\r\n====\n");
  // A form advance asked for after that is a job of its own, each time.
  rig.printer.BeginRun("RPTMENU");
  for (int i = 0; i < 2; ++i) {
    rig.printer.PrintLine("\f");
    rig.printer.EndJob();
  }
  EXPECT_EQ(rig.Jobs(), "PAGE 1\r\n\r\n\f\r\n====\nPAGE 1\r\n\f\r\n====\n\f\r\n====\n\f\r\n====\n");
  // A list that ends with its own form feed: the next form feed is sent.
  rig.printer.PrintLine("LIST");
  rig.printer.PrintLine("\f");
  rig.printer.EndJob();
  rig.printer.PrintLine("\f");
  rig.printer.EndRun();
  EXPECT_EQ(rig.Jobs(),
            "PAGE 1\r\n\r\n\f\r\n====\nPAGE 1\r\n\f\r\n====\n\f\r\n====\n\f\r\n====\n"
            "LIST\r\n\f\r\n====\n\f\r\n====\n");
  EXPECT_TRUE(rig.KeptFiles().empty());  // a job taken leaves no file behind
  EXPECT_EQ(rig.printer.Describe().rfind("the command \"t=$(mktemp)", 0), 0u);
}

TEST(CommandPrinter, ARefusedJobIsKeptInANewFileAndTheMessageNamesIt) {
  JobRig rig;
  // A printout kept before, under the number the next one would take.
  WriteFileBytes(rig.dir.path() / "PRINTER-RPTMCATR-007.TXT", "OLD PRINTOUT");
  rig.printer.BeginRun("RPTMCATR");
  std::string terminal;
  std::vector<PrinterFault> faults;
  {
    CapturedTerminal captured(rig.dir.path() / "terminal.txt");
    for (const char* line : {"REFUSE THIS PAGE", "REFUSE THAT PAGE"}) {
      rig.printer.PrintLine(line);
      rig.printer.PrintLine("\f");
      try {
        rig.printer.EndJob();
      } catch (const PrinterFault& fault) {
        faults.push_back(fault);
      }
    }
    terminal = captured.Restore();
  }
  EXPECT_EQ(terminal, "");
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_STREQ(faults[0].what(), "lp: the printer refused the job");
  EXPECT_EQ(faults[0].KeptFile(), "PRINTER-RPTMCATR-008.TXT");
  EXPECT_EQ(faults[1].KeptFile(), "PRINTER-RPTMCATR-009.TXT");
  EXPECT_EQ(ReadFileBytes(rig.dir.path() / "PRINTER-RPTMCATR-007.TXT"), "OLD PRINTOUT");
  EXPECT_EQ(ReadFileBytes(rig.dir.path() / "PRINTER-RPTMCATR-008.TXT"),
            "REFUSE THIS PAGE\r\n\f\r\n");
  EXPECT_EQ(ReadFileBytes(rig.dir.path() / "PRINTER-RPTMCATR-009.TXT"),
            "REFUSE THAT PAGE\r\n\f\r\n");
  EXPECT_EQ(rig.printer.Kept(),
            (std::vector<std::string>{"PRINTER-RPTMCATR-008.TXT", "PRINTER-RPTMCATR-009.TXT"}));
  EXPECT_FALSE(rig.printer.Printed());
  EXPECT_EQ(rig.Jobs(), "");
}

TEST(CommandPrinter, AFormFeedAfterARefusedReportIsStillTheEndOfThePageBefore) {
  // A report taken, the next refused: the printer's page ended with the
  // first, so the hand-over's form feed is not sent as an empty page.
  JobRig rig;
  rig.printer.BeginRun("RPTMIND");
  rig.printer.PrintLine("FIRST");
  rig.printer.EndJob();
  rig.printer.PrintLine("\f");
  rig.printer.PrintLine("REFUSE");
  EXPECT_THROW(rig.printer.EndJob(), PrinterFault);
  rig.printer.PrintLine("\f");
  rig.printer.EndRun();
  EXPECT_EQ(rig.Jobs(), "FIRST\r\n\f\r\n====\n");
  EXPECT_EQ(rig.KeptFiles(), std::vector<std::string>{"PRINTER-RPTMIND-001.TXT"});
}

// After each printout the message line says where it went; a job of form
// feeds alone, or one the destination refused, is no printout.
TEST(Printers, EachSaysWhereItsLastPrintoutWent) {
  TempDir dir;
  FilePrinter file(dir.path() / "PRINTER.TXT");
  CommandPrinter command("  cat > /dev/null", dir.path());
  MemoryPrinter memory;
  memory.delivery = "PRINTED TO THE TEST";
  const struct {
    Printer& printer;
    std::string delivery;
  } cases[] = {
      {file, "PRINTED TO " + (dir.path() / "PRINTER.TXT").string()},
      {command, "PRINTED TO THE COMMAND cat > /dev/null"},
      {memory, "PRINTED TO THE TEST"},
  };
  for (const auto& c : cases) {
    c.printer.BeginRun("RPTMIND");
    EXPECT_EQ(c.printer.LastDelivery(), "");
    c.printer.PrintLine("PAGE 1");
    EXPECT_EQ(c.printer.LastDelivery(), "");  // said once the job is ended
    c.printer.EndJob();
    EXPECT_EQ(c.printer.LastDelivery(), c.delivery);
    EXPECT_EQ(c.printer.LastDelivery(), c.delivery);  // until the next job ends
    c.printer.PrintLine("\f");
    c.printer.PrintLine("\f");
    c.printer.EndJob();
    EXPECT_EQ(c.printer.LastDelivery(), "") << c.delivery;
    c.printer.EndRun();
  }
  CommandPrinter refusing("cat > /dev/null; echo 'lp: not found' >&2; exit 1", dir.path());
  refusing.BeginRun("RPTMIND");
  refusing.PrintLine("PAGE 1");
  EXPECT_THROW(refusing.EndJob(), PrinterFault);
  EXPECT_EQ(refusing.LastDelivery(), "");
  ASSERT_EQ(refusing.Refused().size(), 1u);
  EXPECT_EQ(refusing.Refused()[0].file, "PRINTER-RPTMIND-001.TXT");
  EXPECT_EQ(refusing.Refused()[0].cause, "lp: not found");
}

TEST(FilePrinter, EachJobIsOnTheFileWhenItEnds) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / "PRINTER.TXT";
  FilePrinter printer(file);
  EXPECT_FALSE(printer.Printed());
  printer.BeginRun("RPTMIND");
  printer.PrintLine("PAGE 1");
  printer.EndJob();
  EXPECT_EQ(ReadFileBytes(file), "PAGE 1\r\n");
  printer.PrintLine("\f");  // a form feed outside a report goes to the file as it is
  printer.EndRun();
  EXPECT_EQ(ReadFileBytes(file), "PAGE 1\r\n\f\r\n");
  EXPECT_TRUE(printer.Printed());
  EXPECT_EQ(printer.Describe(), file.string());
}

TEST(FilePrinter, IsMadeOnlyForWhatIsPrintedOnIt) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / "PRINTER.TXT";
  FilePrinter printer(file);
  // A run that prints nothing, and one that only ejects pages: no file.
  printer.BeginRun("RATEMNT");
  printer.EndJob();
  printer.EndRun();
  printer.BeginRun("RPTMIND");
  printer.PrintLine("\f");
  printer.EndJob();
  printer.PrintLine("\f");
  printer.EndRun();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(printer.Printed());
  // The first other line makes it, the form feeds held in front of it.
  printer.BeginRun("RPTMIND");
  printer.PrintLine("PAGE 1");
  printer.EndRun();
  EXPECT_EQ(ReadFileBytes(file), "\f\r\n\f\r\nPAGE 1\r\n");
  EXPECT_TRUE(printer.Printed());
  // A file that is there gets a form feed alone, as it is printed.
  FilePrinter later(file);
  later.PrintLine("\f");
  later.EndJob();
  EXPECT_EQ(ReadFileBytes(file), "\f\r\n\f\r\nPAGE 1\r\n\f\r\n");
  EXPECT_TRUE(later.Printed());
  later.EndRun();
}

// The lines gathered and written by whole pages reach the file as they were
// printed, each with CR LF: pages of every size (one longer than is ever
// gathered), form feeds, empty lines; every job whole on the file at its end.
TEST(FilePrinter, PagesGatheredReachTheFileAsPrinted) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / "PRINTER.TXT";
  FilePrinter printer(file);
  MemoryPrinter expected;
  const auto print = [&](const std::string& line) {
    printer.PrintLine(line);
    expected.PrintLine(line);
  };
  for (int job = 0; job < 3; ++job) {
    for (int page = 0; page < 400; ++page) {
      const int lines = page == 7 && job == 1 ? 30000 : page % 60;
      for (int l = 0; l < lines; ++l) {
        print(l % 5 == 0 ? "" : std::string(static_cast<std::size_t>(l % 80), 'x'));
      }
      print(std::string(FormFeedLine));
    }
    print("LAST LINE OF JOB " + std::to_string(job));
    printer.EndJob();
    EXPECT_EQ(ReadFileBytes(file), expected.Bytes()) << "job " << job;
  }
  printer.EndRun();
  EXPECT_EQ(ReadFileBytes(file), expected.Bytes());
}

}  // namespace
}  // namespace ft::test
