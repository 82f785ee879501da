// The purge of deleted masters, one program run at a time: the program is
// started as the dispatcher starts it, and the files it leaves are compared
// byte for byte with what the purge must make of the hand-made department.
#include "programs/purgedel/purgedel.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "records/sort_request.h"
#include "tests/programs/purgedel/purge_support.h"
#include "tests/records/logged_changes.h"
#include "tests/records/name_directory_support.h"
#include "tests/support/screen.h"

namespace ft::test {
namespace {

bool Exists(const Harness& h, std::string_view name) {
  return std::filesystem::exists(h.File(std::string(name)));
}

// Checks the note that the purge leaves for RECSORT: which file to sort, its record length, and
// the program and phase to go on with afterwards.
void ExpectRequest(const Harness& h, const std::string& next, char phase, const std::string& file,
                   float length) {
  const auto request = ReadSortRequest(h.session.dir);
  // The lines below read through the optional, so they must not run when there is no request. The
  // assertion leaves only this helper, not the test that called it.
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->NextProgram, next);
  EXPECT_EQ(request->SortPhase, phase);
  EXPECT_EQ(request->SortFile, file);
  EXPECT_EQ(request->SortRecordLength, length);
}

void ExpectNoWorkFilesLeft(const Harness& h) {
  for (const char* name :
       {"KWR28001.TMP", "KWR28002.TMP", "KWR28003.TMP", "KWR28005.TMP", "TMP28001.IDX",
        "TMP28001.ADX", "EOD28.TMP", "ALF28001.DAT.NEW", "REPLACE.JNL"}) {
    EXPECT_FALSE(Exists(h, name)) << name;
  }
}

// Keys and keep belong together: with masters 2 and 4 marked, "YN" removes 2 and keeps 4, so only
// the second entry of keep is false.
struct PurgeCase {
  const char* what;
  std::vector<int> marked;  // master record numbers marked "D"
  const char* keys;         // the answers, in master order
  std::vector<bool> keep;   // which of the five masters stay
};

void PrintTo(const PurgeCase& c, std::ostream* os) { *os << c.what; }

class PurgeAnswers : public ::testing::TestWithParam<PurgeCase> {};

TEST_P(PurgeAnswers, LeavesTheKeptMastersWithoutGapsAndAsksForTheIdSort) {
  const PurgeCase& c = GetParam();
  Harness h;
  Department d = Department::Numbered(5);
  NameByInitials(d);
  for (int n : c.marked) d.fighters[static_cast<std::size_t>(n - 1)].deleted = true;
  d.Write(h.Dir());
  h.console.AddKeys(c.keys);

  const HandOver next = RunPurgeDel(h.session);

  EXPECT_EQ(next.program, "RECSORT");
  EXPECT_EQ(h.console.KeysLeft(), 0u);
  EXPECT_EQ(Differences(ReadPurgedFiles(h.Dir()), FilesAfterPurge(d, c.keep)),
            std::vector<std::string>{});
  // The name directory went in place with the new name index, before any
  // sort: in step with it whenever the chain is stopped from here on.
  EXPECT_EQ(DirectoryOutOfStep(h.Dir()), "");
  // Also when nothing was removed the new indexes are sorted through RECSORT.
  ExpectRequest(h, "PURGEDEL", '1', "KWR28001.IDX", 13);
  ExpectNoWorkFilesLeft(h);
}

// In the last case the lower-case y and n, the x and the special keys must all be passed over
// until the final Y. Since no key may be left, each of them was read by the question.
INSTANTIATE_TEST_SUITE_P(
    Purge, PurgeAnswers,
    ::testing::Values(
        PurgeCase{"master 3 removed", {3}, "Y", {true, true, false, true, true}},
        PurgeCase{"master 3 kept", {3}, "N", {true, true, true, true, true}},
        PurgeCase{"two marked, first removed", {2, 4}, "YN", {true, false, true, true, true}},
        PurgeCase{"two marked, second removed", {2, 4}, "NY", {true, true, true, false, true}},
        PurgeCase{"first and last removed", {1, 5}, "YY", {false, true, true, true, false}},
        PurgeCase{
            "every master removed", {1, 2, 3, 4, 5}, "YYYYY", {false, false, false, false, false}},
        // Only an upper-case Y or N ends the question; F1 and the rest ask again.
        PurgeCase{"other answers ask again",
                  {3},
                  "y{F1}{ENTER}{BS}n{F3}xY",
                  {true, true, false, true, true}}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name) {
        // GoogleTest takes only letters, digits and underscores in a test name, so the blanks and
        // the comma of the labels become underscores. The cast is needed because isalnum is
        // undefined for negative values.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(Purge, AsksForEachMarkedMasterOnItsOwnScreen) {
  Harness h;
  Department d = Department::Numbered(5);
  d.fighters[2].deleted = true;
  d.Write(h.Dir());
  std::string question;
  // The action stands before the Y in the script, so it copies the screen while the question
  // waits. After the run it is too late, as the screen has been cleared.
  h.console.AddAction([&] { question = h.Screen(); });
  h.console.AddKeys("Y");
  RunPurgeDel(h.session);
  ExpectScreen(question, R"(
                           ELIMINATING DELETED MASTERS










                             103 FIGHTER 03


                                 DELETE (Y/N) _










)");
  // The purge clears the screen before it hands over to the sort.
  ExpectScreen(h.console, BlankScreen);
}

TEST(Purge, WithoutMarkedMastersChangesNothing) {
  Harness h;
  const Department d = Department::Numbered(5);
  d.Write(h.Dir());
  // No keys are given, so a question would show up here. With nothing marked the purge skips the
  // sorts and goes straight to the menu, unlike a purge where every answer was N.
  const HandOver next = RunPurgeDel(h.session);
  EXPECT_EQ(next.program, "UTILMENU");
  EXPECT_EQ(Differences(ReadPurgedFiles(h.Dir()), FilesOf(d)), std::vector<std::string>{});
  EXPECT_FALSE(Exists(h, SortRequestFile));
  ExpectNoWorkFilesLeft(h);
}

TEST(Purge, BackFromTheIdSortAsksForTheNameSortOnly) {
  Harness h;
  Department d = Department::Numbered(5);
  d.fighters[2].deleted = true;
  d.Write(h.Dir());
  // Puts the files in the state after the first sort: phase '1' with PURGEDEL as the next program
  // tells the purge that it is coming back, not starting.
  RequestSort(h.session.dir, {"PURGEDEL", '1', "KWR28001.IDX", 13});
  const HandOver next = RunPurgeDel(h.session);
  EXPECT_EQ(next.program, "RECSORT");
  ExpectRequest(h, "SORTNEXT", 'X', "KWR28001.ADX", 33);
  // Master 3 is still marked and no answer is given, so unchanged files show that the second visit
  // does not purge again.
  EXPECT_EQ(Differences(ReadPurgedFiles(h.Dir()), FilesOf(d)), std::vector<std::string>{});
}

TEST(Purge, ALeftOverRequestOfAnotherPhaseStartsANewPurge) {
  Harness h;
  Department d = Department::Numbered(5);
  d.fighters[2].deleted = true;
  d.Write(h.Dir());
  // Differs from the request of a real return only in its phase. That is enough for the purge to
  // begin anew and ask about master 3.
  RequestSort(h.session.dir, {"PURGEDEL", 'X', "KWR28001.IDX", 13});
  h.console.AddKeys("Y");
  EXPECT_EQ(RunPurgeDel(h.session).program, "RECSORT");
  EXPECT_EQ(
      Differences(ReadPurgedFiles(h.Dir()), FilesAfterPurge(d, {true, true, false, true, true})),
      std::vector<std::string>{});
}

TEST(Purge, AKeptMasterComesOutInItsEncodingsWithItsTailBytes) {
  Harness h;
  Department d = Department::Numbered(3);
  d.fighters[1].deleted = true;
  d.Write(h.Dir());
  // Master 3 holds blanks in a six-position number field (bytes 293-298)
  // and a leading blank in the ID.
  std::string master = d.MasterBytes();
  // Record 3 starts at byte 2 * 510 counted from 0, and byte 293 counted from 1 is offset 292 in
  // it.
  master.replace(2 * 510 + 292, 6, "      ");
  master.replace(2 * 510 + 0, 5, " 0103");
  WriteFileBytes(h.File("KWR28001.DAT"), master);
  h.console.AddKeys("Y");
  RunPurgeDel(h.session);
  const std::string after = ReadFileBytes(h.File("KWR28001.DAT"));
  ASSERT_EQ(after.size(), 2u * 510);
  std::string expected = RecordOf(master, 510, 3);
  // The purge writes the record out from its values, so blank digits come back as zeros and "
  // 0103" as "00103". The rest of the 510 bytes must be the same as before.
  expected.replace(292, 6, "000000");
  expected.replace(0, 5, "00103");
  // Master 2 is gone, so master 3 is now the second record.
  EXPECT_EQ(RecordOf(after, 510, 2), expected);
}

struct MissingCase {
  const char* what;
  std::string file;  // the file cut short
  int length;        // its record length
  int records;       // the records it keeps
  const char* keys;  // answers to the questions, then Enter on the refusal
  const char* line;  // row 12 of the refusal: what is missing
};

// The refusal of a purge, row 12 left for the record that is missing.
constexpr std::string_view RefusalScreen = R"(
                           ELIMINATING DELETED MASTERS








          THE FILES DO NOT HOLD EVERY RECORD OF THE MASTERS THAT STAY:



                              NOTHING WAS CHANGED









PRESS ENTER TO RETURN TO THE MENU

)";

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.what; }

class PurgeRefused : public ::testing::TestWithParam<MissingCase> {};

TEST_P(PurgeRefused, WhenAKeptMasterLacksARecordNothingChanges) {
  const MissingCase& c = GetParam();
  Harness h;
  Department d = Department::Numbered(5);
  // Masters 3 and 5 are marked; 1, 2 and 4 stay whatever is answered.
  d.fighters[2].deleted = true;
  d.fighters[4].deleted = true;
  d.Write(h.Dir());
  // Keeps whole records from the front, so the masters at the end are the ones that lose theirs.
  const std::string cut =
      ReadFileBytes(h.File(c.file))
          .substr(0, static_cast<std::size_t>(c.length) * static_cast<std::size_t>(c.records));
  WriteFileBytes(h.File(c.file), cut);
  // Taken after the cut, so "nothing changed" means the shortened file too.
  const FileBytes before = ReadPurgedFiles(h.Dir());
  std::string refusal;
  h.console.AddKeys(c.keys);
  // Runs between the last answer and the Enter, while the refusal is on the screen.
  h.console.AddAction([&] { refusal = h.Screen(); });
  h.console.AddKeys("{ENTER}");

  EXPECT_EQ(RunPurgeDel(h.session).program, "UTILMENU");
  EXPECT_EQ(ReadPurgedFiles(h.Dir()), before);
  ExpectScreen(refusal, WithRow(RefusalScreen, 12, c.line));
  EXPECT_FALSE(Exists(h, SortRequestFile));
  ExpectNoWorkFilesLeft(h);
}

// Four masters need 48 detail records, so with 47 master 4 lacks just its twelfth, and one missing
// record is enough to refuse. In the last case master 5 is the one without rates: Y removes master
// 3, and N makes 5 a master that stays.
INSTANTIATE_TEST_SUITE_P(Purge, PurgeRefused,
                         ::testing::Values(
                             // Master 4 always stays: refused before any question.
                             MissingCase{"summary", "KWR28003.DAT", 220, 3, "",
                                         "                  ID NO. 104 (MASTER 4) HAS NO "
                                         "SUMMARY RECORD"},
                             MissingCase{"rates", "KWR28005.DAT", 200, 3, "",
                                         "                  ID NO. 104 (MASTER 4) HAS NO "
                                         "PAY-RATE RECORD"},
                             MissingCase{"detail", "KWR28002.DAT", 515, 47, "",
                                         "           ID NO. 104 (MASTER 4) HAS NO "
                                         "TRAINING-HOURS DETAIL RECORD"},
                             // Marked master 5 lacks its pay rates: refused only when it stays.
                             MissingCase{"marked master kept", "KWR28005.DAT", 200, 4, "YN",
                                         "                  ID NO. 105 (MASTER 5) HAS NO "
                                         "PAY-RATE RECORD"}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

TEST(Purge, AMarkedMasterWithoutItsRecordsCanStillBeRemoved) {
  Harness h;
  Department d = Department::Numbered(5);
  d.fighters[4].deleted = true;
  d.Write(h.Dir());
  // The rates of masters 1 to 4 remain and those of master 5 are missing. Its Y makes them
  // unnecessary, so the purge goes through.
  WriteFileBytes(h.File("KWR28005.DAT"), d.RatesBytes().substr(0, 4 * 200));
  h.console.AddKeys("Y");
  EXPECT_EQ(RunPurgeDel(h.session).program, "RECSORT");
  // Built from the complete department, but master 5 is left out of it, so the cut makes no
  // difference to what is expected.
  const FileBytes expected = FilesAfterPurge(d, {true, true, true, true, false});
  EXPECT_EQ(Differences(ReadPurgedFiles(h.Dir()), expected), std::vector<std::string>{});
}

TEST(Purge, EachMasterRemovedIsLoggedOnceTheNewSetIsInPlace) {
  const struct {
    std::vector<int> marked;
    const char* keys;
    std::vector<std::string> lines;
  } cases[] = {
      {{2, 4},
       "YY",
       {"PURGEDEL,102,master removed,FIGHTER 02,", "PURGEDEL,104,master removed,FIGHTER 04,"}},
      {{2, 4}, "NY", {"PURGEDEL,104,master removed,FIGHTER 04,"}},
      {{2, 4}, "NN", {}},
      {{}, "", {}},
  };
  for (const auto& c : cases) {
    Harness h;
    Department d = Department::Numbered(5);
    for (int n : c.marked) d.fighters[static_cast<std::size_t>(n - 1)].deleted = true;
    d.Write(h.Dir());
    h.console.AddKeys(c.keys);
    RunPurgeDel(h.session);
    EXPECT_EQ(LoggedChanges(h.Dir()), c.lines) << c.keys;
  }
  // A purge refused (master 5, which stays, has no pay-rate record) logs nothing.
  Harness refused;
  Department d = Department::Numbered(5);
  d.fighters[1].deleted = true;
  d.Write(refused.Dir());
  WriteFileBytes(refused.File("KWR28005.DAT"), d.RatesBytes().substr(0, 4 * 200));
  refused.console.AddKeys("{ENTER}");
  EXPECT_EQ(RunPurgeDel(refused.session).program, "UTILMENU");
  EXPECT_FALSE(Exists(refused, ChangeLogFile));
}

TEST(Purge, ALogThatCannotTakeTheRemovalsIsToldBeforeTheSorts) {
  Harness h;
  Department d = Department::Numbered(5);
  d.fighters[2].deleted = true;
  d.Write(h.Dir());
  std::filesystem::create_directory(h.File(std::string(ChangeLogFile)));
  const RunResult waiting = h.Run("PURGEDEL", "Y");
  EXPECT_EQ(waiting.exitStatus, 3);  // the keys ran out at the wait
  ExpectScreen(h.console, R"(
                           ELIMINATING DELETED MASTERS








                        THE DELETED MASTERS ARE REMOVED

                              PRESS ENTER TO GO ON











SAVED, NOT LOGGED: cannot open CHANGES.CSV: Is a directory

)");
  EXPECT_EQ(
      Differences(ReadPurgedFiles(h.Dir()), FilesAfterPurge(d, {true, true, false, true, true})),
      std::vector<std::string>{});
  // Enter goes on with the sorts.
  Harness next;
  d.Write(next.Dir());
  std::filesystem::create_directory(next.File(std::string(ChangeLogFile)));
  next.console.AddKeys("Y{ENTER}");
  EXPECT_EQ(RunPurgeDel(next.session).program, "RECSORT");
}

}  // namespace
}  // namespace ft::test
