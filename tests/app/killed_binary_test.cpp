// The real firetrain killed (SIGKILL) at moments spread over a run that
// replaces files of the department: a restore, a history restore, the
// year-end, the purge and the record sort, each run by --keys with its
// diskettes already in the drive folder, and the fire fighter maintenance
// adding a fire fighter and renaming one. Started again, the utilities menu
// completes a replacement that the killed run had begun; every file of the
// department is then as it was before the run or as a whole run leaves it,
// and all of them on the same side.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "records/files.h"
#include "records/sort_request.h"
#include "storage/replace.h"
#include "tests/records/name_directory_support.h"
#include "tests/support/harness.h"
#include "tests/support/tmux.h"
#include "tools/sample/sample.h"

namespace ft::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// How many kills each run gets, spread evenly over the time a whole run takes.
constexpr int Kills = 20;

// The binary started in dir with the keys of keysFile and program, its
// output thrown away; returns its pid.
pid_t Start(const fs::path& dir, const fs::path& keysFile, const std::string& program) {
  const std::string binary = FT_BINARY;
  const std::string keys = keysFile.string();
  std::vector<char*> argv{const_cast<char*>(binary.c_str()), const_cast<char*>("--keys"),
                          const_cast<char*>(keys.c_str()), const_cast<char*>(program.c_str()),
                          nullptr};
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int null = open("/dev/null", O_RDWR);
  if (chdir(dir.c_str()) != 0 || null < 0) _exit(127);
  dup2(null, 0);
  dup2(null, 1);
  dup2(null, 2);
  execv(binary.c_str(), argv.data());
  _exit(127);
}

// The exit status, or 128 + the signal that ended the process.
int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void WriteKeys(const fs::path& file, const std::string& keys) { WriteFileBytes(file, keys); }

// Runs the binary in dir to its end on the keys; its exit status.
int RunToEnd(const fs::path& dir, const std::string& program, const std::string& keys) {
  const fs::path file = dir.parent_path() / (dir.filename().string() + ".keys");
  WriteKeys(file, keys);
  return Wait(Start(dir, file, program));
}

// Every file of both sets of the department and the name directory, by
// name; std::nullopt for one that is not there.
using FileBytes = std::map<std::string, std::optional<std::string>>;

FileBytes DepartmentFiles(const fs::path& dir) {
  FileBytes files;
  const auto add = [&](std::string_view name) {
    const fs::path path = dir / name;
    files[std::string(name)] =
        fs::exists(path) ? std::optional<std::string>(ReadFileBytes(path)) : std::nullopt;
  };
  for (const FileSet* set : {&CurrentSet, &HistorySet}) {
    for (std::string_view name :
         {set->control, set->master, set->idIndex, set->nameIndex, set->detail, set->summary,
          set->custom, set->rates, set->counters}) {
      add(name);
    }
  }
  add(NameDirectoryFile);
  return files;
}

// The names of the files that are neither as in a nor as in b, or, when
// every file is as in one of them, those that are not as in a (a set mixed
// of a and b).
std::string Describe(const FileBytes& files, const FileBytes& a, const FileBytes& b) {
  std::string neither;
  std::string notA;
  for (const auto& [name, bytes] : files) {
    if (bytes != a.at(name) && bytes != b.at(name)) neither += " " + name;
    if (bytes != a.at(name)) notA += " " + name;
  }
  return neither.empty() ? "mixed; not as before:" + notA : "neither old nor new:" + neither;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

SampleOptions Sample(int fighters, std::uint32_t seed) {
  SampleOptions options;
  options.fighters = fighters;
  options.deleted = 3;
  options.seed = seed;
  options.history = true;
  return options;
}

// The current set of 120 fire fighters backed up to one diskette in drive
// A; on the disk the set of another department, which the restore replaces.
void BackedUpSet(const fs::path& dir) {
  MakeSampleDepartment(dir, Sample(120, 3));
  fs::create_directories(dir / "drives" / "A");
  ASSERT_EQ(RunToEnd(dir, "BACKREST",
                     "1A1200{ENTER}{ENTER}120586Y{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}"
                     "{F1}"),
            0);
  MakeSampleDepartment(dir, Sample(90, 4));
}

// A history set written by the year-end of one department (without the
// transfer) on one diskette in drive A; on the disk another department
// with a history set of its own.
void HistorySetInTheDrive(const fs::path& dir) {
  MakeSampleDepartment(dir, Sample(120, 5));
  fs::create_directories(dir / "drives" / "A");
  ASSERT_EQ(RunToEnd(dir, "YEAREND", "{ENTER}A1200{ENTER}{ENTER}063089Y{ENTER}{ENTER}N{F1}"), 0);
  MakeSampleDepartment(dir, Sample(90, 6));
}

void Department(const fs::path& dir) {
  MakeSampleDepartment(dir, Sample(150, 7));
  fs::create_directories(dir / "drives" / "A");
}

// A name index of 30,000 entries in descending order, to be sorted.
void NameIndexOutOfOrder(const fs::path& dir) {
  Department(dir);
  std::string index;
  for (int n = 30000; n >= 1; --n) {
    std::string entry = "NAME " + std::to_string(n);
    entry.resize(20, ' ');
    entry += "  " + std::to_string(100 + n % 900) + std::string(6 - std::to_string(n).size(), '0') +
             std::to_string(n);
    entry.resize(33, ' ');
    index += entry;
  }
  WriteFileBytes(dir / CurrentSet.nameIndex, index);
  RequestSort(dir, {"UTILMENU", '1', std::string(CurrentSet.nameIndex), 33});
}

struct KillCase {
  const char* name;
  std::function<void(const fs::path&)> prepare;  // the department and its drive folder
  const char* program;
  const char* keys;  // the whole run, to the end on the utilities menu
  // The next start finishes the run's work whenever it was stopped (a sort
  // asked for is done again), so that every kill ends in the new set.
  bool finishedByTheNextStart = false;
  // The name directory is in step with the name index before the run and
  // after every kill (the record sort's case has a name index made out of
  // step with it).
  bool directoryInStep = true;
};

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

const KillCase KillCases[] = {
    {"Restore", BackedUpSet, "BACKREST",
     "2A{ENTER}{ENTER}Y{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{F1}"},
    {"HistoryRestore", HistorySetInTheDrive, "HISTREST", "A{ENTER}{ENTER}Y{ENTER}{F1}"},
    {"YearEnd", Department, "YEAREND", "{ENTER}A1200{ENTER}{ENTER}063089Y{ENTER}{ENTER}Y{F1}"},
    {"Purge", Department, "PURGEDEL", "YYY{F1}"},
    {"RecordSort", NameIndexOutOfOrder, "RECSORT", "{F1}", true, false},
    {"NewFireFighter", Department, "FFMAINT", "9001{ENTER}MULLER HANS{ENTER}NY{F1}"},
    {"NewName", Department, "FFMAINT", "44893ZIMMER ANNA{ENTER}NY{F1}"},
};

class KilledBinary : public ::testing::TestWithParam<KillCase> {};

TEST_P(KilledBinary, TheNextStartFindsTheOldSetOrTheNewWhole) {
  const KillCase& c = GetParam();
  const TempDir root;
  const fs::path before = root.path() / "before";
  const fs::path run = root.path() / "run";
  ASSERT_NO_FATAL_FAILURE(c.prepare(before));
  const fs::path keys = root.path() / "program.keys";
  const fs::path menu = root.path() / "menu.keys";
  WriteKeys(keys, c.keys);
  WriteKeys(menu, "{F1}");
  const FileBytes old = DepartmentFiles(before);

  // The whole run, timed; the utilities menu after it finds nothing to do.
  CopyFolder(before, run);
  const Clock::time_point started = Clock::now();
  ASSERT_EQ(Wait(Start(run, keys, c.program)), 0);
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
  ASSERT_EQ(Wait(Start(run, menu, "UTILMENU")), 0);
  const FileBytes now = DepartmentFiles(run);
  ASSERT_NE(now, old) << "the whole run changed nothing";
  if (c.directoryInStep) {
    ASSERT_EQ(DirectoryOutOfStep(run), "") << "after the whole run";
  }

  int olds = 0;
  int news = 0;
  int completed = 0;  // kills that left a replacement for the next start to complete
  for (int i = 0; i < Kills; ++i) {
    CopyFolder(before, run);
    const auto delay = whole * i / Kills;
    const pid_t pid = Start(run, keys, c.program);
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    Wait(pid);
    completed += fs::exists(run / ReplaceJournalFile) ? 1 : 0;
    ASSERT_EQ(Wait(Start(run, menu, "UTILMENU")), 0) << "killed after " << delay.count() << " us";
    const FileBytes after = DepartmentFiles(run);
    olds += after == old ? 1 : 0;
    news += after == now ? 1 : 0;
    if (c.finishedByTheNextStart) {
      EXPECT_TRUE(after == now) << "killed after " << delay.count()
                                << " us: " << Describe(after, now, now);
    } else {
      EXPECT_TRUE(after == old || after == now)
          << "killed after " << delay.count() << " us: " << Describe(after, old, now);
    }
    if (c.directoryInStep) {
      EXPECT_EQ(DirectoryOutOfStep(run), "") << "killed after " << delay.count() << " us";
      // And the department is sound as the data check reads it.
      const std::string check = RunCommand(std::string(FT_CHECK_BINARY) + " " +
                                           Quote(run.string()) + " 2>&1; echo \"#$?\"");
      EXPECT_NE(check.find("#0"), std::string::npos)
          << "killed after " << delay.count() << " us: " << check;
    }
  }
  std::printf("%s: whole run %lld us; %d kills: %d old, %d new, %d completed at the next start\n",
              c.name, static_cast<long long>(whole.count()), Kills, olds, news, completed);
  // The first kill comes before the program has started.
  if (!c.finishedByTheNextStart) {
    EXPECT_GT(olds, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, KilledBinary, ::testing::ValuesIn(KillCases),
                         [](const ::testing::TestParamInfo<KillCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ft::test
