// A purge stopped dead at any moment (a power cut, a kill) leaves either the
// old file set or the new one, never a mix; the next start of PURGEDEL or
// of the utilities menu completes a replacement that was begun.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "programs/purgedel/purgedel.h"
#include "storage/replace.h"
#include "tests/programs/purgedel/purge_support.h"
#include "tests/records/name_directory_support.h"

namespace ft::test {
namespace {

// Runs the purge in a child process with the given answers; the child stops
// dead (no destructors, no buffers written out) at the stopAt-th point of
// the purge, or runs to its end when stopAt is 0. Returns the child's pid.
pid_t StartPurgeChild(const std::filesystem::path& dir, const std::string& answers, int stopAt) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  Harness h(dir);
  h.console.AddKeys(answers);
  int reached = 0;
  const PurgeHooks hooks{[&](std::string_view) {
    if (++reached == stopAt) _exit(0);
  }};
  try {
    PurgeDeletedMasters(h.session, hooks);
  } catch (...) {
    _exit(2);
  }
  _exit(1);
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

enum class Outcome { Old, New, Mixed };

// Starts the next program on the files the stopped purge left, and tells
// which set they hold afterwards.
Outcome NextStart(Harness& h, const std::string& program, const FileBytes& old,
                  const FileBytes& now) {
  h.Run(program);  // runs until it waits for a key the test does not give
  const FileBytes files = ReadPurgedFiles(h.Dir());
  if (files == old) return Outcome::Old;
  if (files == now) return Outcome::New;
  return Outcome::Mixed;
}

struct Scenario {
  Department department = Department::Numbered(5);
  std::string answers;
  FileBytes old;
  FileBytes now;
};

Scenario SmallPurge() {
  Scenario s;
  NameByInitials(s.department);
  s.department.fighters[1].deleted = true;
  s.department.fighters[3].deleted = true;
  s.answers = "YY";
  s.old = FilesOf(s.department);
  s.now = FilesAfterPurge(s.department, {true, false, true, false, true});
  return s;
}

int CountPoints(const Scenario& s) {
  Harness h;
  s.department.Write(h.Dir());
  h.console.AddKeys(s.answers);
  int points = 0;
  PurgeDeletedMasters(h.session, PurgeHooks{[&](std::string_view) { ++points; }});
  return points;
}

TEST(PurgeKilled, AtEveryPointOfThePurgeTheNextStartFindsAWholeSet) {
  const Scenario s = SmallPurge();
  const int points = CountPoints(s);
  ASSERT_GT(points, 5);
  for (const char* next : {"PURGEDEL", "UTILMENU"}) {
    for (int k = 1; k <= points; ++k) {
      Harness h;
      s.department.Write(h.Dir());
      Wait(StartPurgeChild(h.Dir(), s.answers, k));
      const Outcome outcome = NextStart(h, next, s.old, s.now);
      EXPECT_NE(outcome, Outcome::Mixed) << "stopped at point " << k << ", then " << next;
      // The name directory stands or falls with the name index: in step
      // with the old one or with the new, also before SORTNEXT has run.
      EXPECT_EQ(DirectoryOutOfStep(h.Dir()), "") << "stopped at point " << k << ", then " << next;
      // Once the new files are complete and replaced, they stand.
      if (k == points) {
        EXPECT_EQ(outcome, Outcome::New) << next;
      }
      if (k == 1) {
        EXPECT_EQ(outcome, Outcome::Old) << next;
      }
    }
  }
}

void WriteFiles(const std::filesystem::path& dir, const FileBytes& files) {
  for (const auto& [name, bytes] : files) WriteFileBytes(dir / name, bytes);
}

// Kills the child after the delay from the moment it reports (through the
// pipe) that it reached the named point; -1 when it never did.
void KillAfter(pid_t child, int pipeIn, std::chrono::microseconds delay) {
  char byte = 0;
  if (read(pipeIn, &byte, 1) == 1) std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  Wait(child);
}

// The purge run in a child that writes one byte to pipeOut when it reaches
// the point named.
pid_t StartReportingChild(const std::filesystem::path& dir, const std::string& answers,
                          std::string_view point, int pipeOut) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  Harness h(dir);
  h.console.AddKeys(answers);
  const PurgeHooks hooks{[&](std::string_view reached) {
    if (reached == point && write(pipeOut, "x", 1) != 1) _exit(3);
  }};
  try {
    PurgeDeletedMasters(h.session, hooks);
  } catch (...) {
    _exit(2);
  }
  _exit(1);
}

TEST(PurgeKilled, KilledAtAnyMomentTheNextStartFindsAWholeSet) {
  Department d = Department::Numbered(300);
  for (int n : {2, 150, 299}) d.fighters[static_cast<std::size_t>(n - 1)].deleted = true;
  const std::string answers = "YNY";
  const FileBytes old = FilesOf(d);
  std::vector<bool> keep(300, true);
  keep[1] = keep[298] = false;
  const FileBytes now = FilesAfterPurge(d, keep);

  // How long the whole purge and its replacement of the files take here.
  std::chrono::steady_clock::time_point started, beforeReplacement, replaced;
  {
    Harness h;
    WriteFiles(h.Dir(), old);
    h.console.AddKeys(answers);
    started = std::chrono::steady_clock::now();
    PurgeDeletedMasters(h.session, PurgeHooks{[&](std::string_view point) {
                          if (point == "before replacement")
                            beforeReplacement = std::chrono::steady_clock::now();
                          if (point == "replaced") replaced = std::chrono::steady_clock::now();
                        }});
  }
  using std::chrono::microseconds;
  const auto whole = std::chrono::duration_cast<microseconds>(replaced - started);
  const auto replacement = std::chrono::duration_cast<microseconds>(replaced - beforeReplacement);

  // Kills spread over the whole run, and closely over the replacement.
  struct Kill {
    std::string_view from;
    microseconds delay;
  };
  std::vector<Kill> kills;
  for (int i = 0; i <= 12; ++i) kills.push_back({"copies created", whole * i / 10});
  for (int i = 0; i <= 30; ++i) kills.push_back({"before replacement", replacement * i / 25});
  // One kill long after the end: on a busy machine the child can be slower
  // than the timed run, and the new set must be seen at least once.
  kills.push_back({"before replacement", whole * 20 + microseconds(1000000)});

  int olds = 0;
  int news = 0;
  int journals = 0;  // kills that left a replacement half done
  for (std::size_t i = 0; i < kills.size(); ++i) {
    Harness h;
    WriteFiles(h.Dir(), old);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = StartReportingChild(h.Dir(), answers, kills[i].from, fds[1]);
    close(fds[1]);
    KillAfter(child, fds[0], kills[i].delay);
    close(fds[0]);
    journals += std::filesystem::exists(h.File(ReplaceJournalFile)) ? 1 : 0;
    const Outcome outcome = NextStart(h, i % 2 ? "PURGEDEL" : "UTILMENU", old, now);
    EXPECT_NE(outcome, Outcome::Mixed)
        << "killed " << kills[i].delay.count() << " microseconds after " << kills[i].from;
    olds += outcome == Outcome::Old ? 1 : 0;
    news += outcome == Outcome::New ? 1 : 0;
  }
  std::printf("purge %lld us, replacement %lld us: %d old, %d new, %d completed\n",
              static_cast<long long>(whole.count()), static_cast<long long>(replacement.count()),
              olds, news, journals);
  EXPECT_GT(olds, 0);
  EXPECT_GT(news, 0);
}

}  // namespace
}  // namespace ft::test
