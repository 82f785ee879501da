// An import stopped dead while it writes (a kill, a power cut) or refused
// room by a full disk leaves the old set; once its replacement is begun,
// the next start completes it, so that a department is never part old,
// part new.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "records/replacements.h"
#include "storage/replace.h"
#include "tests/support/department.h"
#include "tests/tools/import/import_support.h"

namespace ft {
namespace {

using Files = std::map<std::string, std::string>;

const std::string Changes =
    "id,name,month,level,category,hours,rate\r\n"
    "102,RENAMED TWO,,,,,\r\n"
    "104,FIGHTER 04,1,II,20,12.3,\r\n"
    "101,FIGHTER 01,7,I,1,2.0,19.5\r\n"
    "205,BAKER MARY,3,III,2,4.0,22.75\r\n";

// The files an import replaces, as dir holds them.
Files SetFiles(const std::filesystem::path& dir) {
  Files files;
  for (const Replacement& r : importer::ImportReplacements()) {
    files[r.to] = test::ReadFileBytes(dir / r.to);
  }
  return files;
}

bool AnyBesideFile(const std::filesystem::path& dir) {
  for (const Replacement& r : importer::ImportReplacements()) {
    if (std::filesystem::exists(dir / r.from)) return true;
  }
  return std::filesystem::exists(dir / ReplaceJournalFile);
}

void WriteDepartment(const std::filesystem::path& dir, int fighters) {
  test::Department::Numbered(fighters).Write(dir);
  test::WriteFileBytes(dir / CurrentSet.control, std::string(200, 'c'));
  test::WriteFileBytes(dir / CurrentSet.custom, std::string(215, 'x'));
}

// The import run in a child that ends at once (no destructors, nothing
// written out) at the stopAt-th point of its writing; its exit status.
int RunStopped(const std::filesystem::path& dir, const std::string& csv, int stopAt) {
  const pid_t pid = fork();
  if (pid == 0) {
    int reached = 0;
    const importer::ImportHooks hooks{[&](std::string_view) {
      if (++reached == stopAt) _exit(100);
    }};
    _exit(test::Import({dir.string(), csv}, hooks).status);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ImportStopped, AtEveryPointTheNextStartFindsTheOldSetOrOnceReplacedTheNew) {
  test::TempDir temp;
  const std::string csv = test::Csv(temp.path() / "changes.csv", Changes);
  Files old;
  Files now;
  std::vector<std::string> points;
  {
    test::Harness h;
    WriteDepartment(h.temp.path(), 5);
    old = SetFiles(h.temp.path());
    const importer::ImportHooks count{[&](std::string_view p) { points.emplace_back(p); }};
    ASSERT_EQ(test::Import({h.temp.path().string(), csv}, count).status, 0);
    now = SetFiles(h.temp.path());
  }
  ASSERT_GT(points.size(), 6u);
  ASSERT_EQ(points.back(), "replaced");
  for (std::size_t k = 1; k <= points.size(); ++k) {
    SCOPED_TRACE("stopped at " + points[k - 1] + " (point " + std::to_string(k) + ")");
    test::Harness h;
    WriteDepartment(h.temp.path(), 5);
    ASSERT_EQ(RunStopped(h.temp.path(), csv, static_cast<int>(k)), 100);
    h.Run("UTILMENU");  // the next start, until it waits for a key
    EXPECT_EQ(SetFiles(h.temp.path()), k == points.size() ? now : old);
  }

  // Stopped once the journal of the replacement is written: the next start
  // puts the whole new set in place, every rename being one it obeys.
  test::Harness h;
  WriteDepartment(h.temp.path(), 5);
  const auto before = std::find(points.begin(), points.end(), "before replacement");
  ASSERT_EQ(RunStopped(h.temp.path(), csv, static_cast<int>(before - points.begin()) + 1), 100);
  std::string journal = "FIRETRAIN REPLACE 1\n";
  for (const Replacement& r : importer::ImportReplacements()) {
    if (std::filesystem::exists(h.File(r.from))) journal += r.from + "\t" + r.to + "\n";
  }
  test::WriteFileBytes(h.File(ReplaceJournalFile), journal + "END\n");
  h.Run("UTILMENU");
  EXPECT_EQ(SetFiles(h.temp.path()), now);
  EXPECT_FALSE(AnyBesideFile(h.temp.path()));
}

TEST(ImportStopped, AFullDiskEndsTheRunWithTheOldSetAndNoCopyLeft) {
  test::TempDir temp;
  const std::filesystem::path dir = temp.path() / "dept";
  std::filesystem::create_directory(dir);
  WriteDepartment(dir, 200);
  const Files old = SetFiles(dir);
  const std::string csv = test::Csv(temp.path() / "changes.csv", Changes);
  const std::filesystem::path told = temp.path() / "told.txt";
  const pid_t pid = fork();
  if (pid == 0) {
    // No file may grow past 64 KB, as on a disk that is full: a write past
    // it fails instead of ending the process.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    const test::ImportRun run = test::Import({dir.string(), csv});
    test::WriteFileBytes(told, run.err);
    _exit(run.status);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string err = test::ReadFileBytes(told);
  EXPECT_EQ(err.rfind("firetrain-import: " + dir.string() + ": ", 0), 0u) << err;
  EXPECT_NE(err.find("File too large"), std::string::npos) << err;
  EXPECT_EQ(SetFiles(dir), old);
  EXPECT_FALSE(AnyBesideFile(dir));
}

TEST(ImportStopped, EveryRenameOfTheImportIsOneTheNextStartObeys) {
  const std::vector<Replacement>& allowed = SystemReplacements();
  for (const Replacement& r : importer::ImportReplacements()) {
    EXPECT_TRUE(std::any_of(allowed.begin(), allowed.end(),
                            [&](const Replacement& a) { return a.from == r.from && a.to == r.to; }))
        << r.from << " into " << r.to;
  }
}

}  // namespace
}  // namespace ft
