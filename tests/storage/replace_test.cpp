// Replacing a set of files as a whole under the journal.
#include "storage/replace.h"

#include <gtest/gtest.h>

#include "storage/fault.h"
#include "tests/support/harness.h"

namespace ft {
namespace {

using test::ReadFileBytes;
using test::WriteFileBytes;

TEST(ReplaceFiles, RenamesEveryNewFileIntoPlace) {
  test::TempDir dir;
  WriteFileBytes(dir.path() / "A.DAT", "old a");
  WriteFileBytes(dir.path() / "B.DAT", "old b");
  WriteFileBytes(dir.path() / "A.TMP", "new a");
  WriteFileBytes(dir.path() / "B.TMP", "new b");
  WriteFileBytes(dir.path() / "C.TMP", "new c");
  ReplaceFiles(dir.path(), {{"A.TMP", "A.DAT"}, {"B.TMP", "B.DAT"}, {"C.TMP", "C.DAT"}});
  EXPECT_EQ(ReadFileBytes(dir.path() / "A.DAT"), "new a");
  EXPECT_EQ(ReadFileBytes(dir.path() / "B.DAT"), "new b");
  EXPECT_EQ(ReadFileBytes(dir.path() / "C.DAT"), "new c");
  for (const char* gone : {"A.TMP", "B.TMP", "C.TMP", ReplaceJournalFile}) {
    EXPECT_FALSE(std::filesystem::exists(dir.path() / gone)) << gone;
  }
  EXPECT_FALSE(CompleteInterruptedReplacement(dir.path()));
}

TEST(ReplaceFiles, RefusesNamesThatAreNotPlainAndTouchesNothing) {
  test::TempDir dir;
  WriteFileBytes(dir.path() / "A.TMP", "new a");
  for (const Replacement& bad : std::vector<Replacement>{
           {"A.TMP", "../A.DAT"}, {"A.TMP", "/etc/passwd"}, {"A.TMP", ""}, {"..", "A.DAT"}}) {
    EXPECT_THROW(ReplaceFiles(dir.path(), {{"A.TMP", "OK.DAT"}, bad}), FileFault);
  }
  EXPECT_EQ(ReadFileBytes(dir.path() / "A.TMP"), "new a");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "OK.DAT"));
  EXPECT_THROW(ReplaceFiles(dir.path(), {{"MISSING.TMP", "A.DAT"}, {"A.TMP", "B.DAT"}}), FileFault);
  EXPECT_EQ(ReadFileBytes(dir.path() / "A.TMP"), "new a");
}

TEST(CompleteInterruptedReplacement, FinishesARunKilledAfterTheJournal) {
  // Killed after the journal was written and the first k files were renamed
  // (k = 3: all of them, the journal not yet removed). A completion that is
  // killed itself leaves one of these states too, and the next one finishes.
  const std::string journal =
      "FIRETRAIN REPLACE 1\nA.TMP\tA.DAT\nB.TMP\tB.DAT\nC.TMP\tC.DAT\nEND\n";
  for (int k = 0; k <= 3; ++k) {
    test::TempDir dir;
    const std::string names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
      const std::string name = names[i];
      if (i < k) {
        WriteFileBytes(dir.path() / (name + ".DAT"), "new " + name);
      } else {
        WriteFileBytes(dir.path() / (name + ".DAT"), "old " + name);
        WriteFileBytes(dir.path() / (name + ".TMP"), "new " + name);
      }
    }
    WriteFileBytes(dir.path() / ReplaceJournalFile, journal);
    EXPECT_TRUE(CompleteInterruptedReplacement(dir.path())) << k;
    for (const std::string& name : names) {
      EXPECT_EQ(ReadFileBytes(dir.path() / (name + ".DAT")), "new " + name) << k;
      EXPECT_FALSE(std::filesystem::exists(dir.path() / (name + ".TMP"))) << k;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ReplaceJournalFile)) << k;
    EXPECT_FALSE(CompleteInterruptedReplacement(dir.path())) << k;
  }
}

TEST(CompleteInterruptedReplacement, AJournalWrittenButNotCommittedLeavesTheOldSet) {
  // Killed after the journal was written beside its name, before the rename
  // that commits it: nothing has been renamed yet.
  test::TempDir dir;
  WriteFileBytes(dir.path() / "A.DAT", "old a");
  WriteFileBytes(dir.path() / "A.TMP", "new a");
  WriteFileBytes(dir.path() / "REPLACE.JN$", "FIRETRAIN REPLACE 1\nA.TMP\tA.DAT\nEND\n");
  EXPECT_FALSE(CompleteInterruptedReplacement(dir.path()));
  EXPECT_EQ(ReadFileBytes(dir.path() / "A.DAT"), "old a");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "REPLACE.JN$"));
}

TEST(CompleteInterruptedReplacement, AJournalNotCompletelyWrittenLeavesTheOldSet) {
  test::TempDir dir;
  WriteFileBytes(dir.path() / "A.DAT", "old a");
  WriteFileBytes(dir.path() / "A.TMP", "new a");
  WriteFileBytes(dir.path() / ReplaceJournalFile, "FIRETRAIN REPLACE 1\nA.TMP\tA.DAT\n");
  WriteFileBytes(dir.path() / "REPLACE.JN$", "FIRETRAIN REPL");
  EXPECT_FALSE(CompleteInterruptedReplacement(dir.path()));
  EXPECT_EQ(ReadFileBytes(dir.path() / "A.DAT"), "old a");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / ReplaceJournalFile));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "REPLACE.JN$"));
}

TEST(CompleteInterruptedReplacement, AJournalNamingAPathIsNotFollowed) {
  test::TempDir dir;
  WriteFileBytes(dir.path() / "A.TMP", "new a");
  WriteFileBytes(dir.path() / ReplaceJournalFile, "FIRETRAIN REPLACE 1\nA.TMP\t../A.DAT\nEND\n");
  EXPECT_THROW(CompleteInterruptedReplacement(dir.path()), FileFault);
  EXPECT_EQ(ReadFileBytes(dir.path() / "A.TMP"), "new a");
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "A.DAT"));
}

}  // namespace
}  // namespace ft
