// Exit statuses: 2 when the check cannot run (a command line refused, a
// folder that is not there, cannot be read or is in use, a replacement left
// half done), each with its message on standard error and no line on
// standard output; --help with 0; and the program itself on the command
// line. Nothing is ever changed or created.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "storage/department_lock.h"
#include "storage/folder_lock.h"
#include "storage/replace.h"
#include "tests/tools/check/check_support.h"
#include "tools/sample/sample.h"

namespace ft {
namespace {

using test::Check;

TEST(CheckCommandLine, RefusedOptionsEndWithStatusTwoAndSayWhy) {
  test::TempDir dir;
  MakeSampleDepartment(dir.path(), {.fighters = 3});
  const std::string d = dir.path().string();
  // Each case gives the arguments and a piece of text that must stand somewhere on standard error.
  // In the second case the folder's path directly follows --set and so stands where its value
  // belongs.
  const struct {
    std::vector<std::string> args;
    std::string said;
  } cases[] = {
      {{"--set", "backup", d}, "--set"},
      {{"--set", d}, "DIR"},
      {{"--set", "history", "--set", "current", d}, "--set"},
      {{"--year", "prior", d}, "--year"},
      {{"-x", d}, "-x"},
      {{}, "DIR"},
      {{d, d}, d},
  };
  for (const auto& c : cases) {
    std::string shown;
    // Joins the arguments into one string, so that a failed expectation tells which case it came
    // from.
    for (const std::string& a : c.args) shown += a + " ";
    const test::CheckRun run = Check(c.args);
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    // rfind with position 0 can match only at the start, so a result of 0 means that the message
    // begins with the tool's name.
    EXPECT_EQ(run.err.rfind("firetrain-check: ", 0), 0u) << shown << run.err;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << shown << run.err;
    EXPECT_NE(run.err.find("usage: firetrain-check [--set current|history] DIR"), std::string::npos)
        << shown << run.err;
  }
}

TEST(CheckCommandLine, HelpShowsTheUsageAndEndsWithStatusZero) {
  for (const std::string option : {"--help", "-h"}) {
    const test::CheckRun run = Check({option});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind("usage: firetrain-check [--set current|history] DIR\n", 0), 0u)
        << run.out;
    EXPECT_NE(run.out.find("Exit status: 0"), std::string::npos) << run.out;
  }
}

TEST(CheckCannotRun, AFolderThatCannotBeCheckedEndsWithStatusTwo) {
  using Setup = std::function<void(const std::filesystem::path&)>;
  // A null setup leaves the sample as it was made. An empty dirName gives the sample's own folder,
  // while "KWR28001.DAT" gives one of its files in place of a folder.
  const struct {
    const char* what;
    Setup setup;
    std::string dirName;  // the folder given, relative to the one made
    std::string said;
  } cases[] = {
      {"no such folder", nullptr, "nowhere", "nowhere: no such folder"},
      {"a file", nullptr, "KWR28001.DAT", "KWR28001.DAT: not a folder"},
      {"an interrupted replacement",
       [](const auto& d) { test::WriteFileBytes(d / ReplaceJournalFile, "KWR28001.TMP\n"); }, "",
       "a replacement of its files was interrupted (REPLACE.JNL); start firetrain there once to "
       "complete it, then check it"},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    MakeSampleDepartment(dir.path(), {.fighters = 3});
    // An empty std::function would throw when called, hence the test first.
    if (c.setup) c.setup(dir.path());
    // Taken after the setup, so that the comparison at the end shows changes made by the check and
    // not the journal the setup wrote.
    const auto before = test::FolderBytes(dir.path());
    const test::CheckRun run = Check({(dir.path() / c.dirName).string()});
    EXPECT_EQ(run.status, 2) << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_EQ(run.err.rfind("firetrain-check: ", 0), 0u) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << c.what << ": " << run.err;
    EXPECT_EQ(test::FolderBytes(dir.path()), before) << c.what;
  }
}

TEST(CheckCannotRun, AFileThatCannotBeReadEndsWithStatusTwo) {
  // Permission bits do not stop root, so mode 0 would leave the file readable and the case would
  // prove nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  test::TempDir dir;
  MakeSampleDepartment(dir.path(), {.fighters = 3});
  ::chmod((dir.path() / "KWR28002.DAT").c_str(), 0);
  // Runs while the detail file has mode 0. The mode is given back before the expectations, so the
  // file is readable again whatever they find.
  const test::CheckRun run = Check({dir.path().string()});
  ::chmod((dir.path() / "KWR28002.DAT").c_str(), 0644);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("cannot open KWR28002.DAT"), std::string::npos) << run.err;
}

TEST(CheckLock, ARunThatWritesTheDepartmentKeepsTheCheckOutAndReadersShareIt) {
  test::TempDir dir;
  MakeSampleDepartment(dir.path(), {.fighters = 3});
  const auto before = test::FolderBytes(dir.path());
  {
    // The test process is the writer here, so the refusal must name its own process number. The
    // block ends the exclusive lock before the shared one below is asked for.
    const DepartmentLock run = LockDepartment(dir.path(), LockMode::Exclusive);
    const test::CheckRun refused = Check({dir.path().string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "firetrain-check: " + dir.path().string() +
                               " is in use by a run that writes it (process " +
                               std::to_string(::getpid()) +
                               "); check it when that run has ended\n");
  }
  // Held to the end of the test, so the check runs beside a living reader and the folder is
  // compared while that lock still stands.
  const DepartmentLock reader = LockDepartment(dir.path(), LockMode::Shared);
  const test::CheckRun shared = Check({dir.path().string()});
  EXPECT_EQ(shared.status, 0) << shared.err << shared.out;
  EXPECT_EQ(test::FolderBytes(dir.path()), before);
}

// firetrain-check beside firetrain-sample in the build.
std::string CheckBinary() {
  // Takes the folder of the sample binary, whose path the build passes in, and puts the check's
  // name there.
  return (std::filesystem::path(FT_SAMPLE_BINARY).parent_path() / "firetrain-check").string();
}

// std::system gives a wait status and not the exit status itself: on Linux an exit with 1 comes
// back as 256. A command ended by a signal gives -1, which matches none of the statuses expected
// below.
int ExitStatus(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CheckProgram, WritesTheLinesOnStandardOutputAndEndsWithTheStatus) {
  // Ends the test here if the program is absent; the shell would otherwise answer 127 and each
  // later expectation would fail for that one reason.
  ASSERT_TRUE(std::filesystem::exists(CheckBinary())) << CheckBinary() << " is not built";
  test::TempDir dir;
  // The department gets a folder of its own, so that out.txt and err.txt lie beside the files
  // checked and not among them.
  const std::filesystem::path dept = dir.path() / "dept";
  MakeSampleDepartment(dept, {.fighters = 20, .deleted = 2, .history = true});
  const std::string out = (dir.path() / "out.txt").string();
  const std::string err = (dir.path() / "err.txt").string();
  // The shell empties both files at each redirection, so what is read after a run comes from that
  // run alone.
  const std::string tail = " >" + out + " 2>" + err;

  EXPECT_EQ(ExitStatus(CheckBinary() + " " + dept.string() + tail), 0);
  EXPECT_EQ(test::ReadFileBytes(out), "");
  EXPECT_EQ(test::ReadFileBytes(err), "");

  // Twenty fire fighters with twelve detail records each make 240 records, so a counter of 100
  // must be reported. Only the history set is damaged.
  test::SetCounter(dept / "EODH28.DAT", 2, 100);
  EXPECT_EQ(ExitStatus(CheckBinary() + " " + dept.string() + tail), 1);
  EXPECT_EQ(test::ReadFileBytes(out),
            "EODH28.DAT: record 1: counter 2 is 100, but HST28002.DAT holds 240 records\n");
  EXPECT_EQ(test::ReadFileBytes(err), "");
  // The history counter is still wrong, yet the status is 0, because --set current leaves that set
  // out.
  EXPECT_EQ(ExitStatus(CheckBinary() + " --set current " + dept.string() + tail), 0);

  EXPECT_EQ(ExitStatus(CheckBinary() + " --set backup " + dept.string() + tail), 2);
  EXPECT_EQ(test::ReadFileBytes(out), "");
  EXPECT_NE(test::ReadFileBytes(err).find("--set"), std::string::npos);
}

}  // namespace
}  // namespace ft
