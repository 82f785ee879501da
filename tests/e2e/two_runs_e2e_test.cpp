// Two real runs on one department: the first waits at the utilities menu in
// a terminal, the second (of firetrain, firetrain-sample or firetrain-export)
// is refused at once, names the first by its process number and touches
// nothing; once the first is killed the folder is free.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <map>

#include "storage/department_lock.h"
#include "tests/support/harness.h"
#include "tests/support/tmux.h"
#include "tools/sample/sample.h"

namespace ft::test {
namespace {

std::map<std::string, std::string> Files(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) files[entry.path().string()] = ReadFileBytes(entry.path());
  }
  return files;
}

struct Ended {
  int status;
  std::string out;
  std::string err;
};

// Runs command in dir; its output is kept outside the department.
Ended RunIn(const std::filesystem::path& dir, const std::string& command) {
  TempDir outputs;
  const std::string out = (outputs.path() / "out").string();
  const std::string err = (outputs.path() / "err").string();
  const int rc = std::system(
      ("cd " + Quote(dir.string()) + " && " + command + " >" + Quote(out) + " 2>" + Quote(err))
          .c_str());
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ReadFileBytes(out), ReadFileBytes(err)};
}

TEST(TwoRuns, ASecondRunOnAFolderInUseIsRefusedWithTheHoldersNumberAndTouchesNothing) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  TempDir dir;
  TempDir other;  // a second department, whose drive A is the first one's folder
  TempDir scripts;
  MakeSampleDepartment(dir.path(), {12, 3, 1, true});
  MakeSampleDepartment(other.path(), {5, 0, 2, false});
  WriteFileBytes(scripts.path() / "keys.txt", "YYYYYY{ENTER}{F1}{F1}");
  WriteFileBytes(scripts.path() / "backup.txt", "1A1200{ENTER}{ENTER}120586Y{ENTER}x");
  const std::string keys = Quote((scripts.path() / "keys.txt").string());

  TmuxSession first(dir.path(), "exec " + std::string(FT_BINARY) + " UTILMENU");
  ASSERT_TRUE(first.WaitFor("SELECT FUNCTION"));
  const std::string pid = first.Format("#{pane_pid}");
  ASSERT_FALSE(pid.empty());
  const std::string folder = std::filesystem::canonical(dir.path()).string();
  const auto before = Files(dir.path());

  for (const char* program : {"UTILMENU", "PURGEDEL", "YEAREND", "BACKREST", "HISTREST", "RATEMNT",
                              "IDFIND", "RPTMENU", "RPTMIND", "RECSORT", "SORTNEXT"}) {
    const Ended second =
        RunIn(dir.path(), std::string(FT_BINARY) + " --keys " + keys + " " + program +
                              " --printer " + Quote((scripts.path() / "printed").string()));
    EXPECT_EQ(second.status, 1) << program;
    EXPECT_EQ(second.err, "firetrain: the data folder " + folder +
                              " is in use by another run (process " + pid +
                              "); this run ends and changes nothing\n")
        << program;
    EXPECT_EQ(second.out, "") << program;
  }
  // The sample maker writes a department: it is refused the same way.
  const Ended sample =
      RunIn(scripts.path(), std::string(FT_SAMPLE_BINARY) + " --force " + Quote(folder));
  EXPECT_EQ(sample.status, 1);
  EXPECT_EQ(sample.err, "firetrain-sample: the data folder " + folder +
                            " is in use by another run (process " + pid +
                            "); nothing was written\n");
  // The export only reads: it runs beside a run waiting at the utilities
  // menu, and so does the data check.
  const std::string exporter =
      (std::filesystem::path(FT_SAMPLE_BINARY).parent_path() / "firetrain-export").string();
  const Ended exported = RunIn(scripts.path(), exporter + " " + Quote(folder));
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_NE(exported.out, "");
  const Ended checked = RunIn(scripts.path(), std::string(FT_CHECK_BINARY) + " " + Quote(folder));
  EXPECT_EQ(checked.status, 0) << checked.err << checked.out;
  // A run of another department whose drive A is this folder is refused
  // when it comes to use the drive.
  const Ended backUp =
      RunIn(other.path(), std::string(FT_BINARY) + " --drive A=" + Quote(folder) + " --keys " +
                              Quote((scripts.path() / "backup.txt").string()) + " BACKREST");
  EXPECT_EQ(backUp.status, 1);
  EXPECT_NE(backUp.err.find("BACKREST stopped: drive A: (" + folder +
                            ") is in use by another run (process " + pid + ")"),
            std::string::npos)
      << backUp.err;
  EXPECT_TRUE(Files(dir.path()) == before) << "the department in use was changed";
  EXPECT_FALSE(std::filesystem::exists(scripts.path() / "printed"));

  // While a program that writes runs (the rate maintenance), the export is
  // kept out, naming the run.
  first.Send("3");
  ASSERT_TRUE(first.WaitFor("KWS30007"));
  const Ended keptOut = RunIn(scripts.path(), exporter + " " + Quote(folder));
  EXPECT_EQ(keptOut.status, 1);
  EXPECT_EQ(keptOut.out, "");
  EXPECT_EQ(keptOut.err, "firetrain-export: " + folder +
                             " is in use by a run that writes it (process " + pid +
                             "); export it when that run has ended\n");
  // Back at the menu with a reader in, a program that writes is not
  // started, and the screen names the reader.
  first.Send("F1");
  ASSERT_TRUE(first.WaitFor("SELECT FUNCTION"));
  {
    const DepartmentLock reader = LockDepartment(dir.path(), LockMode::Shared);
    first.Send("3");
    ASSERT_TRUE(first.WaitFor("RATEMNT NOT STARTED - READ BY firetrain_tests (process " +
                              std::to_string(::getpid()) + ") - PRESS ANY KEY"))
        << first.Capture();
    first.Send("Enter");
    ASSERT_TRUE(first.WaitFor("SELECT FUNCTION"));
  }
  first.Send("3");
  ASSERT_TRUE(first.WaitFor("KWS30007")) << first.Capture();
  first.Send("F1");
  ASSERT_TRUE(first.WaitFor("SELECT FUNCTION"));

  // Killed, the first run leaves no lock: the next run starts and ends.
  const pid_t holder = static_cast<pid_t>(std::stol(pid));
  ASSERT_EQ(::kill(holder, SIGKILL), 0);
  for (int i = 0; i < 200 && ::kill(holder, 0) == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  WriteFileBytes(scripts.path() / "end.txt", "{F1}");
  const Ended after = RunIn(dir.path(), std::string(FT_BINARY) + " --keys " +
                                            Quote((scripts.path() / "end.txt").string()));
  EXPECT_EQ(after.status, 0) << after.err;
}

}  // namespace
}  // namespace ft::test
