// The real firetrain-sample --force and firetrain-import killed (SIGKILL) at
// moments spread over a run that replaces a department: started again on
// the folder, firetrain completes what the killed run had begun, and every
// file of the department is then as it was before or as a whole run leaves
// it, all on the same side, with nothing left beside the files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <thread>

#include "records/files.h"
#include "records/leftovers.h"
#include "tests/support/harness.h"
#include "tests/support/tmux.h"
#include "tools/sample/sample.h"

namespace ft::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Kills = 16;

// Starts the program with args in dir, its output thrown away (or written
// to out); returns its pid.
pid_t Start(const fs::path& dir, const std::vector<std::string>& args,
            const std::string& out = "/dev/null") {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int null = open("/dev/null", O_RDWR);
  const int output = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (chdir(dir.c_str()) != 0 || null < 0 || output < 0) _exit(127);
  dup2(null, 0);
  dup2(output, 1);
  dup2(output, 2);
  execv(argv[0], argv.data());
  _exit(127);
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

using FileBytes = std::map<std::string, std::optional<std::string>>;

// Every file of both sets, the name directory and the hand-off files.
FileBytes DepartmentFiles(const fs::path& dir) {
  FileBytes files;
  std::vector<std::string_view> names{NameDirectoryFile, SortRequestFile, HeaderRecordFile};
  for (const FileSet* set : {&CurrentSet, &HistorySet}) {
    for (std::string_view name :
         {set->control, set->master, set->idIndex, set->nameIndex, set->detail, set->summary,
          set->custom, set->rates, set->counters}) {
      names.push_back(name);
    }
  }
  for (std::string_view name : names) {
    const fs::path path = dir / name;
    files[std::string(name)] =
        fs::exists(path) ? std::optional<std::string>(ReadFileBytes(path)) : std::nullopt;
  }
  return files;
}

// What stands beside the files that no whole run leaves.
std::string Leftovers(const fs::path& dir) {
  std::string found;
  for (const std::string& name : StoppedRunLeftovers()) {
    if (fs::exists(fs::symlink_status(dir / name))) found += " " + name;
  }
  if (fs::exists(dir / SampleStagingFolder)) found += " " + std::string(SampleStagingFolder);
  if (fs::exists(dir / "REPLACE.JNL")) found += " REPLACE.JNL";
  return found;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

struct ToolCase {
  const char* name;
  std::vector<std::string> args;  // the tool and its arguments; "DIR" is the folder
};

void PrintTo(const ToolCase& c, std::ostream* out) { *out << c.name; }

std::vector<std::string> WithDir(std::vector<std::string> args, const fs::path& dir) {
  for (std::string& arg : args) {
    if (arg == "DIR") arg = dir.string();
  }
  return args;
}

class KilledTool : public ::testing::TestWithParam<ToolCase> {};

TEST_P(KilledTool, TheNextStartFindsTheOldDepartmentOrTheNewWhole) {
  const ToolCase& c = GetParam();
  const TempDir root;
  const fs::path before = root.path() / "before";
  const fs::path run = root.path() / "run";
  SampleOptions old;
  old.fighters = 3000;
  old.deleted = 4;
  old.seed = 7;
  old.history = true;
  MakeSampleDepartment(before, old);
  // The import's file: the export of another department.
  SampleOptions other;
  other.fighters = 2500;
  other.seed = 8;
  MakeSampleDepartment(root.path() / "other", other);
  ASSERT_EQ(
      Wait(Start(root.path(), {FT_EXPORT_BINARY, "other"}, (root.path() / "other.csv").string())),
      0);
  const fs::path menu = root.path() / "menu.keys";
  WriteFileBytes(menu, "{F1}");
  const std::vector<std::string> nextStart{FT_BINARY, "--keys", menu.string(), "UTILMENU"};
  const FileBytes oldFiles = DepartmentFiles(before);

  CopyFolder(before, run);
  const Clock::time_point started = Clock::now();
  ASSERT_EQ(Wait(Start(root.path(), WithDir(c.args, run))), 0);
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
  ASSERT_EQ(Wait(Start(run, nextStart)), 0);
  const FileBytes newFiles = DepartmentFiles(run);
  ASSERT_NE(newFiles, oldFiles) << "the whole run changed nothing";

  int olds = 0;
  int news = 0;
  for (int i = 0; i < Kills; ++i) {
    CopyFolder(before, run);
    // The last kills come after a whole run's time: the run has ended.
    const auto delay = whole * i / (Kills - 3);
    const pid_t pid = Start(root.path(), WithDir(c.args, run));
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    Wait(pid);
    ASSERT_EQ(Wait(Start(run, nextStart)), 0) << "killed after " << delay.count() << " us";
    const FileBytes after = DepartmentFiles(run);
    olds += after == oldFiles ? 1 : 0;
    news += after == newFiles ? 1 : 0;
    EXPECT_TRUE(after == oldFiles || after == newFiles)
        << "killed after " << delay.count() << " us: neither the old department nor the new";
    EXPECT_EQ(Leftovers(run), "") << "killed after " << delay.count() << " us";
    const std::string check = RunCommand(std::string(FT_CHECK_BINARY) + " " + Quote(run.string()) +
                                         " 2>&1; echo \"#$?\"");
    EXPECT_NE(check.find("#0"), std::string::npos)
        << "killed after " << delay.count() << " us: " << check;
  }
  std::printf("%s: whole run %lld us; %d kills: %d old, %d new\n", c.name,
              static_cast<long long>(whole.count()), Kills, olds, news);
  // The first kill comes before the tool has started.
  EXPECT_GT(olds, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, KilledTool,
    ::testing::Values(
        ToolCase{"SampleForce",
                 {FT_SAMPLE_BINARY, "--force", "--fighters", "2000", "--seed", "9", "DIR"}},
        ToolCase{"ImportReplace", {FT_IMPORT_BINARY, "--replace", "DIR", "other.csv"}}),
    [](const ::testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ft::test
