// An import stopped dead while it writes (a kill, a power cut) or refused
// room by a full disk leaves the old set; once its replacement is begun,
// the next start completes it, so that a department is never part old,
// part new.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "records/replacements.h"
#include "storage/replace.h"
#include "tests/support/department.h"
#include "tests/support/full_disk.h"
#include "tests/support/harness.h"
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
    WriteDepartment(h.Dir(), 5);
    old = SetFiles(h.Dir());
    const importer::ImportHooks count{[&](std::string_view p) { points.emplace_back(p); }};
    ASSERT_EQ(test::Import({h.Dir().string(), csv}, count).status, 0);
    now = SetFiles(h.Dir());
  }
  ASSERT_GT(points.size(), 6u);
  ASSERT_EQ(points.back(), "replaced");
  for (std::size_t k = 1; k <= points.size(); ++k) {
    SCOPED_TRACE("stopped at " + points[k - 1] + " (point " + std::to_string(k) + ")");
    test::Harness h;
    WriteDepartment(h.Dir(), 5);
    ASSERT_EQ(RunStopped(h.Dir(), csv, static_cast<int>(k)), 100);
    h.Run("UTILMENU");  // the next start, until it waits for a key
    EXPECT_EQ(SetFiles(h.Dir()), k == points.size() ? now : old);
  }

  // Stopped before its replacement, the import run again removes what the
  // stopped one left and writes the new set.
  {
    test::Harness h;
    WriteDepartment(h.Dir(), 5);
    const auto written = std::find(points.begin(), points.end(), "copies written");
    ASSERT_EQ(RunStopped(h.Dir(), csv, static_cast<int>(written - points.begin()) + 1), 100);
    ASSERT_TRUE(AnyBesideFile(h.Dir()));
    EXPECT_EQ(test::Import({h.Dir().string(), csv}).status, 0);
    EXPECT_EQ(SetFiles(h.Dir()), now);
    EXPECT_FALSE(AnyBesideFile(h.Dir()));
  }

  // Stopped once the journal of the replacement is written: the next start
  // puts the whole new set in place, every rename being one it obeys.
  test::Harness h;
  WriteDepartment(h.Dir(), 5);
  const auto before = std::find(points.begin(), points.end(), "before replacement");
  ASSERT_EQ(RunStopped(h.Dir(), csv, static_cast<int>(before - points.begin()) + 1), 100);
  std::string journal = "FIRETRAIN REPLACE 1\n";
  for (const Replacement& r : importer::ImportReplacements()) {
    if (std::filesystem::exists(h.File(r.from))) journal += r.from + "\t" + r.to + "\n";
  }
  test::WriteFileBytes(h.File(ReplaceJournalFile), journal + "END\n");
  h.Run("UTILMENU");
  EXPECT_EQ(SetFiles(h.Dir()), now);
  EXPECT_FALSE(AnyBesideFile(h.Dir()));
}

TEST(ImportStopped, AFullDiskEndsTheRunWithTheOldSetAndNoCopyLeft) {
  test::TempDir temp;
  const std::filesystem::path dir = temp.path() / "dept";
  std::filesystem::create_directory(dir);
  WriteDepartment(dir, 200);
  const Files old = SetFiles(dir);
  const std::string csv = test::Csv(temp.path() / "changes.csv", Changes);
  // No file may grow past 64 KB, as on a disk that is full.
  const test::Report report = test::OnFullDisk([&](test::Report& r) {
    test::LimitFileSize(64 * 1024);
    const test::ImportRun run = test::Import({dir.string(), csv});
    r["import"] = std::to_string(run.status);
    r["err"] = run.err;
  });
  EXPECT_EQ(report.at("import"), "1");
  const std::string& err = report.at("err");
  EXPECT_EQ(err, "firetrain-import: " + dir.string() +
                     ": cannot write KWR28002.DAT.NEW: the disk is full; the department is as it "
                     "was\n");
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
