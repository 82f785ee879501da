// Replacing a set of files as a whole under the journal.
#include "storage/replace.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "storage/fault.h"
#include "tests/support/harness.h"

namespace ft {
namespace {

using test::ReadFileBytes;
using test::WriteFileBytes;

// The renames the journals of these tests may ask for.
const std::vector<Replacement> Allowed{{"A.TMP", "A.DAT"}, {"B.TMP", "B.DAT"}, {"C.TMP", "C.DAT"}};

// C.DAT has no old version here, so the set covers both a target that is overwritten and one that
// is created.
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
  // The journal is removed once the last rename is done, so a completion run afterwards finds
  // nothing to finish and returns false.
  EXPECT_FALSE(CompleteInterruptedReplacement(dir.path(), Allowed));
}

// Each bad pair stands second, behind a good one. If names were checked one at a time while
// renaming, A.TMP would already have become OK.DAT when the bad pair was reached; the checks below
// therefore require the whole set to be examined before the first rename.
TEST(ReplaceFiles, RefusesNamesThatAreNotPlainAndTouchesNothing) {
  test::TempDir dir;
  WriteFileBytes(dir.path() / "A.TMP", "new a");
  for (const Replacement& bad : std::vector<Replacement>{
           {"A.TMP", "../A.DAT"}, {"A.TMP", "/etc/passwd"}, {"A.TMP", ""}, {"..", "A.DAT"}}) {
    EXPECT_THROW(ReplaceFiles(dir.path(), {{"A.TMP", "OK.DAT"}, bad}), FileFault);
  }
  EXPECT_EQ(ReadFileBytes(dir.path() / "A.TMP"), "new a");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "OK.DAT"));
  // All names are plain here, but the first source does not exist. The fault must leave A.TMP
  // under its own name although its pair is a valid one.
  EXPECT_THROW(ReplaceFiles(dir.path(), {{"MISSING.TMP", "A.DAT"}, {"A.TMP", "B.DAT"}}), FileFault);
  EXPECT_EQ(ReadFileBytes(dir.path() / "A.TMP"), "new a");
}

// A failure before the journal is in place, whatever its cause, renames
// nothing: the old set stands, the new files are still beside it for the
// caller to remove, and the fault says that the data are unchanged.
TEST(ReplaceFiles, AFailureBeforeTheJournalRenamesNothing) {
  const struct {
    const char* name;
    std::vector<Replacement> set;
    bool blockJournal;
  } cases[] = {
      {"a new file missing", {{"A.TMP", "A.DAT"}, {"MISSING.TMP", "B.DAT"}}, false},
      {"the single new file missing", {{"MISSING.TMP", "A.DAT"}}, false},
      {"the journal cannot be written", {{"A.TMP", "A.DAT"}, {"B.TMP", "B.DAT"}}, true},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    WriteFileBytes(dir.path() / "A.DAT", "old a");
    WriteFileBytes(dir.path() / "B.DAT", "old b");
    WriteFileBytes(dir.path() / "A.TMP", "new a");
    WriteFileBytes(dir.path() / "B.TMP", "new b");
    // A folder with an entry in it can be neither opened for writing nor deleted by a plain
    // remove, so the journal cannot be written under its scratch name.
    if (c.blockJournal) std::filesystem::create_directories(dir.path() / "REPLACE.JN$" / "x");
    // Starts false so that a call that throws nothing fails the check below as well.
    bool unchanged = false;
    try {
      ReplaceFiles(dir.path(), c.set);
      ADD_FAILURE() << c.name << ": no fault";
    } catch (const FileFault& fault) {
      unchanged = fault.DataUnchanged();
    }
    EXPECT_TRUE(unchanged) << c.name;
    EXPECT_EQ(ReadFileBytes(dir.path() / "A.DAT"), "old a") << c.name;
    EXPECT_EQ(ReadFileBytes(dir.path() / "B.DAT"), "old b") << c.name;
    EXPECT_EQ(ReadFileBytes(dir.path() / "A.TMP"), "new a") << c.name;
    EXPECT_EQ(ReadFileBytes(dir.path() / "B.TMP"), "new b") << c.name;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ReplaceJournalFile)) << c.name;
  }
}

TEST(CompleteInterruptedReplacement, FinishesARunKilledAfterTheJournal) {
  // Killed after the journal was written and the first k files were renamed
  // (k = 3: all of them, the journal not yet removed). A completion that is
  // killed itself leaves one of these states too, and the next one finishes.
  const std::string journal =
      "FIRETRAIN REPLACE 1\nA.TMP\tA.DAT\nB.TMP\tB.DAT\nC.TMP\tC.DAT\nEND\n";
  // For k = 1 the folder holds A.DAT with "new A" and no A.TMP, while B and C still have their old
  // data and their .TMP files. Completion must therefore take a missing .TMP as a rename already
  // done, not as a fault.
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
    // True is expected even for k = 3, where no rename is left: the result tells that a committed
    // journal was found and finished, not that a file was moved.
    EXPECT_TRUE(CompleteInterruptedReplacement(dir.path(), Allowed)) << k;
    for (const std::string& name : names) {
      EXPECT_EQ(ReadFileBytes(dir.path() / (name + ".DAT")), "new " + name) << k;
      EXPECT_FALSE(std::filesystem::exists(dir.path() / (name + ".TMP"))) << k;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ReplaceJournalFile)) << k;
    EXPECT_FALSE(CompleteInterruptedReplacement(dir.path(), Allowed)) << k;
  }
}

TEST(CompleteInterruptedReplacement, AJournalWrittenButNotCommittedLeavesTheOldSet) {
  // Killed after the journal was written beside its name, before the rename
  // that commits it: nothing has been renamed yet.
  test::TempDir dir;
  WriteFileBytes(dir.path() / "A.DAT", "old a");
  WriteFileBytes(dir.path() / "A.TMP", "new a");
  // The text is complete down to END, yet it must have no effect: only the journal's final name
  // commits the renames, and the scratch file is just cleared away.
  WriteFileBytes(dir.path() / "REPLACE.JN$", "FIRETRAIN REPLACE 1\nA.TMP\tA.DAT\nEND\n");
  EXPECT_FALSE(CompleteInterruptedReplacement(dir.path(), Allowed));
  EXPECT_EQ(ReadFileBytes(dir.path() / "A.DAT"), "old a");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "REPLACE.JN$"));
}

TEST(CompleteInterruptedReplacement, AJournalNotCompletelyWrittenLeavesTheOldSet) {
  test::TempDir dir;
  WriteFileBytes(dir.path() / "A.DAT", "old a");
  WriteFileBytes(dir.path() / "A.TMP", "new a");
  // The one rename line is whole, but END is missing, so the list may be cut short and none of it
  // may be used. Such a journal is discarded and the result is false, unlike a complete journal
  // with a forbidden rename, which throws.
  WriteFileBytes(dir.path() / ReplaceJournalFile, "FIRETRAIN REPLACE 1\nA.TMP\tA.DAT\n");
  // A scratch file cut off inside its header may lie beside the journal; both have to be gone
  // afterwards.
  WriteFileBytes(dir.path() / "REPLACE.JN$", "FIRETRAIN REPL");
  EXPECT_FALSE(CompleteInterruptedReplacement(dir.path(), Allowed));
  EXPECT_EQ(ReadFileBytes(dir.path() / "A.DAT"), "old a");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / ReplaceJournalFile));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "REPLACE.JN$"));
}

TEST(CompleteInterruptedReplacement, AJournalNamingAPathIsNotFollowed) {
  test::TempDir dir;
  WriteFileBytes(dir.path() / "A.TMP", "new a");
  // END is present, so this journal counts as complete and has to be refused for its names, not
  // dropped as unfinished.
  WriteFileBytes(dir.path() / ReplaceJournalFile, "FIRETRAIN REPLACE 1\nA.TMP\t../A.DAT\nEND\n");
  EXPECT_THROW(CompleteInterruptedReplacement(dir.path(), Allowed), FileFault);
  EXPECT_EQ(ReadFileBytes(dir.path() / "A.TMP"), "new a");
  // This is where ../A.DAT would land, one level above the test's folder.
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "A.DAT"));
}

}  // namespace
}  // namespace ft

namespace ft {
namespace {

using test::ReadFileBytes;
using test::WriteFileBytes;

// Each case starts from the same four files, adds a journal and perhaps an odd entry, and expects
// a refusal with its own reason. In several cases the A pair is valid and comes first, so a
// completion that renamed as it checked would change the folder and fail the comparison.
TEST(CompleteInterruptedReplacement, AJournalOutsideTheAllowedRenamesIsRefusedWholeAndLeft) {
  const std::vector<Replacement> allowed{{"A.TMP", "A.DAT"}, {"B.TMP", "B.DAT"}};
  const std::string header = "FIRETRAIN REPLACE 1\n";
  const struct {
    const char* what;
    std::string journal;  // empty: the case plants its own
    // Runs after the ordinary files are written, so it can swap one of them for a folder or a
    // link; outside is a second folder that must stay as it was.
    std::function<void(const std::filesystem::path& dir, const std::filesystem::path& outside)>
        plant;
    // A part of the message that has to appear after its fixed beginning.
    const char* says;
  } cases[] = {
      {"a data file renamed over another",
       header + "A.TMP\tA.DAT\nA.DAT\tB.DAT\nEND\n",
       {},
       "it would rename A.DAT over B.DAT, which this system never does"},
      {"a copy renamed over a file not its own",
       header + "B.TMP\tA.DAT\nEND\n",
       {},
       "it would rename B.TMP over A.DAT"},
      {"a path", header + "A.TMP\t../A.DAT\nEND\n", {}, "over ../A.DAT"},
      {"a copy that is a folder", header + "A.TMP\tA.DAT\nB.TMP\tB.DAT\nEND\n",
       [](const auto& dir, const auto&) {
         // The loop has already written B.TMP as a file, which must go before a folder can take
         // its name.
         std::filesystem::remove(dir / "B.TMP");
         std::filesystem::create_directories(dir / "B.TMP" / "inside");
       },
       "B.TMP is a folder"},
      {"a copy that is a link", header + "A.TMP\tA.DAT\nB.TMP\tB.DAT\nEND\n",
       [](const auto& dir, const auto& outside) {
         std::filesystem::remove(dir / "B.TMP");
         // The link leads to an existing regular file, so a check that followed it would see
         // nothing odd; the link itself has to be examined.
         std::filesystem::create_symlink(outside / "victim", dir / "B.TMP");
       },
       "B.TMP is a link"},
      {"a target that is a folder", header + "A.TMP\tA.DAT\nB.TMP\tB.DAT\nEND\n",
       [](const auto& dir, const auto&) {
         std::filesystem::remove(dir / "B.DAT");
         std::filesystem::create_directories(dir / "B.DAT" / "inside");
       },
       "B.DAT is a folder"},
      {"a journal that is a folder", "",
       [](const auto& dir, const auto&) {
         std::filesystem::create_directories(dir / ReplaceJournalFile / "inside");
       },
       "it is a folder"},
      {"a journal that is a link", "",
       [&header](const auto& dir, const auto& outside) {
         // The linked text is a journal that would be obeyed if it lay in the folder itself, so
         // the link alone is the ground for refusal.
         WriteFileBytes(outside / "journal", header + "A.TMP\tA.DAT\nEND\n");
         std::filesystem::create_symlink(outside / "journal", dir / ReplaceJournalFile);
       },
       "it is a link"},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    test::TempDir outside;
    WriteFileBytes(outside.path() / "victim", "outside");
    for (const char* name : {"A.DAT", "B.DAT"}) WriteFileBytes(dir.path() / name, "old");
    for (const char* name : {"A.TMP", "B.TMP"}) WriteFileBytes(dir.path() / name, "new");
    if (!c.journal.empty()) WriteFileBytes(dir.path() / ReplaceJournalFile, c.journal);
    // An empty std::function tests as false; calling it would throw std::bad_function_call.
    if (c.plant) c.plant(dir.path(), outside.path());
    // Maps each path below the folder to its content, with folders as empty text. A rename, a
    // removal, an addition or a changed byte thus makes two snapshots differ.
    const auto entries = [&] {
      std::map<std::string, std::string> files;
      for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) {
        files[e.path().string()] = e.is_regular_file() ? ReadFileBytes(e.path()) : "";
      }
      return files;
    };
    // Taken after planting, so that the odd entry and the journal belong to the state that must
    // survive.
    const auto before = entries();
    try {
      CompleteInterruptedReplacement(dir.path(), allowed);
      ADD_FAILURE() << c.what << ": obeyed";
    } catch (const JournalRefused& e) {
      const std::string message = e.what();
      // With a start position of 0, rfind can match only at the beginning, so this tests for a
      // prefix.
      EXPECT_EQ(message.rfind("REPLACE.JNL was not obeyed (check the files, then delete it): ", 0),
                0u)
          << c.what << ": " << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << c.what << ": " << message;
    }
    // Nothing renamed, the journal left for the user, nothing outside touched.
    EXPECT_EQ(entries(), before) << c.what;
    EXPECT_EQ(ReadFileBytes(outside.path() / "victim"), "outside") << c.what;
  }
}

TEST(ReplaceFiles, AJournalScratchPlantedAsALinkIsNotWrittenThrough) {
  test::TempDir dir;
  test::TempDir outside;
  WriteFileBytes(outside.path() / "victim", "outside");
  WriteFileBytes(dir.path() / "A.TMP", "new a");
  WriteFileBytes(dir.path() / "B.TMP", "new b");
  // Opening the scratch name for writing without first removing the link would overwrite victim in
  // the other folder.
  std::filesystem::create_symlink(outside.path() / "victim",
                                  dir.path() / ReplaceJournalScratchFile);
  ReplaceFiles(dir.path(), {{"A.TMP", "A.DAT"}, {"B.TMP", "B.DAT"}});
  EXPECT_EQ(ReadFileBytes(outside.path() / "victim"), "outside");
  EXPECT_EQ(ReadFileBytes(dir.path() / "A.DAT"), "new a");
  EXPECT_EQ(ReadFileBytes(dir.path() / "B.DAT"), "new b");
  // exists follows links, so a link renamed to the journal's name would still show here, as victim
  // exists.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / ReplaceJournalFile));
  // is_symlink looks at the name itself and so would also find a link whose target is gone.
  EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / ReplaceJournalScratchFile));
}

}  // namespace
}  // namespace ft
