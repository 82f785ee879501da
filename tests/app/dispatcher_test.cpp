// The dispatcher: hand-overs by name, faults shown before the run ends.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "app/registry.h"
#include "programs/purgedel/purge_files.h"
#include "records/files.h"
#include "records/program_names.h"
#include "storage/fault.h"
#include "storage/replace.h"
#include "tests/support/department.h"
#include "tests/support/harness.h"
#include "tests/support/screen.h"
#include "tools/sample/sample.h"

namespace ft::test {
namespace {

TEST(Dispatcher, UnknownNameIsRefusedAndNothingStarted) {
  Harness h;
  const RunResult result = h.Run("../UTILMENU");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_TRUE(result.started.empty());
  EXPECT_NE(result.message.find("not a program of the system"), std::string::npos);
}

TEST(Dispatcher, KeysRunningOutSayWhereTheProgramWaited) {
  const struct {
    const char* program;
    const char* keys;
    const char* says;
  } cases[] = {
      {"UTILMENU", "9", "while UTILMENU waited for a key on screen KWS30000"},
      // The screen of the report menu has its identifier in column 2.
      {"RPTMENU", "", "while RPTMENU waited for a key on screen KWS30009"},
      // No identifier on the question after a report: its prompt is quoted.
      {"RPTMENU", "2070489Y10N101{ENTER}",
       "while RPTMINDR waited for a key at \"PRINT ANOTHER REPORT (Y/N)\""},
      // Nor on the report date of the ID list; the keys after the list's
      // "PLEASE WAIT" were all taken (the menu, then the date again).
      {"IDFIND", "2100189Y2", "while IDFIND waited for a key at \"ENTER REPORT DATE\""},
  };
  for (const auto& c : cases) {
    Harness h;
    MakeSampleDepartment(h.Dir(), SampleOptions{});
    OctoberDepartment().WriteHistory(h.Dir());
    h.console.AddKeys(c.keys);
    const RunResult result = h.Run(c.program);
    EXPECT_EQ(result.exitStatus, 3) << c.program << " " << c.keys;
    EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
  }
}

// RECSORT starts a program named in the sort request only when it is one of
// ProgramNames; each of them must be a program the dispatcher can start.
TEST(Dispatcher, RegistryHoldsAProgramForEveryNameAndNoOther) {
  std::vector<std::string_view> registered;
  for (const ProgramEntry& entry : Programs()) {
    registered.push_back(entry.name);
    EXPECT_NE(entry.run, nullptr) << entry.name;
  }
  EXPECT_EQ(registered, std::vector<std::string_view>(ProgramNames.begin(), ProgramNames.end()));
}

TEST(Dispatcher, FileFaultIsShownAndEndsTheRun) {
  Harness h;
  // The control file is a folder: the utilities menu cannot open it.
  std::filesystem::create_directory(h.File("KWR28000.DAT"));
  h.console.AddKeys("x");
  const RunResult result = h.Run("UTILMENU");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_NE(result.message.find("KWR28000.DAT"), std::string::npos) << result.message;
  ExpectScreen(h.console, R"(























UTILMENU stopped: cannot open KWR28000.DAT: Is a directory - PRESS ANY KEY

)");
  EXPECT_EQ(h.console.KeysLeft(), 0u);
}

TEST(Dispatcher, AFaultThatNamesALongPathIsShortenedAndStillAsksForAKey) {
  Harness h;
  Department::Numbered(3).Write(h.Dir());
  // The list's report date cannot be kept: its file is a folder.
  std::filesystem::create_directory(h.File("RPTDAT.DAT"));
  h.console.AddKeys("2011589Yx");
  const RunResult result = h.Run("IDFIND");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_NE(result.message.find(h.File("RPTDAT.DAT").string()), std::string::npos);
  ExpectScreen(h.console, R"(










                           ENTER REPORT DATE 01/15/89

                              DATE CORRECT (Y/N) Y










IDFIND stopped: the report date file .../RPTDAT.DAT cannot be... - PRESS ANY KEY

)");
  EXPECT_EQ(h.console.KeysLeft(), 0u);
}

}  // namespace
}  // namespace ft::test

namespace ft::test {
namespace {

TEST(Dispatcher, AnyProgramStartsOnACompletedReplacement) {
  // A roll-over stopped after its journal was written and its first file
  // renamed: the new set stands, whichever program is started next (here
  // the rate maintenance, started directly).
  Harness h;
  WriteFileBytes(h.File("KWR28002.DAT"), "old detail");
  WriteFileBytes(h.File("KWR28005.DAT"), "old rates");
  WriteFileBytes(h.File("KWR28002.DAT.NEW"), "new detail");
  WriteFileBytes(h.File("KWR28005.DAT.NEW"), "new rates");
  // The journal written and the first file renamed, as a kill there leaves it.
  WriteFileBytes(h.File(ReplaceJournalFile),
                 "FIRETRAIN REPLACE 1\nKWR28002.DAT.NEW\tKWR28002.DAT\n"
                 "KWR28005.DAT.NEW\tKWR28005.DAT\nEND\n");
  std::filesystem::rename(h.File("KWR28002.DAT.NEW"), h.File("KWR28002.DAT"));
  ASSERT_TRUE(std::filesystem::exists(h.File(ReplaceJournalFile)));
  h.Run("RATEMNT");
  EXPECT_EQ(ReadFileBytes(h.File("KWR28002.DAT")), "new detail");
  EXPECT_EQ(ReadFileBytes(h.File("KWR28005.DAT")), "new rates");
  EXPECT_FALSE(std::filesystem::exists(h.File(ReplaceJournalFile)));
}

}  // namespace
}  // namespace ft::test

namespace ft::test {
namespace {

// A replacement of set stopped after its journal was written and every file
// but the last renamed, as a kill there leaves it.
void StopReplacementBeforeItsLastRename(const Harness& h, const std::vector<Replacement>& set) {
  std::string journal = "FIRETRAIN REPLACE 1\n";
  for (const Replacement& r : set) {
    WriteFileBytes(h.File(r.to), "old " + r.to);
    WriteFileBytes(h.File(r.from), "new " + r.to);
    journal += r.from + "\t" + r.to + "\n";
  }
  WriteFileBytes(h.File(ReplaceJournalFile), journal + "END\n");
  for (std::size_t i = 0; i + 1 < set.size(); ++i) {
    std::filesystem::rename(h.File(set[i].from), h.File(set[i].to));
  }
}

TEST(Dispatcher, TheJournalOfEverySetTheSystemReplacesIsCompleted) {
  const auto beside = [](const FileSet& set, std::string_view suffix) {
    std::vector<Replacement> pairs;
    for (std::string_view name : {set.master, set.idIndex, set.nameIndex, set.detail, set.summary,
                                  set.custom, set.rates, set.counters, set.control}) {
      pairs.push_back({std::string(name) + std::string(suffix), std::string(name)});
    }
    return pairs;
  };
  std::vector<Replacement> purge = PurgeReplacementSet();
  purge.push_back({std::string(PurgeCountersFile), std::string(CurrentSet.counters)});
  const struct {
    const char* what;
    std::vector<Replacement> set;
  } sets[] = {
      {"the purge", purge},
      {"the year-end roll-over",
       {{"KWR28002.DAT.NEW", "KWR28002.DAT"}, {"KWR28005.DAT.NEW", "KWR28005.DAT"}}},
      {"the history restore", beside(HistorySet, ".NEW")},
      {"a restore's files", beside(CurrentSet, ".NEW")},
  };
  for (const auto& s : sets) {
    Harness h;
    StopReplacementBeforeItsLastRename(h, s.set);
    h.Run("RATEMNT");
    for (const Replacement& r : s.set) {
      EXPECT_EQ(ReadFileBytes(h.File(r.to)), "new " + r.to) << s.what;
      EXPECT_FALSE(std::filesystem::exists(h.File(r.from))) << s.what << " " << r.from;
    }
    EXPECT_FALSE(std::filesystem::exists(h.File(ReplaceJournalFile))) << s.what;
  }
}

TEST(Dispatcher, AJournalThatIsNotTheSystemsOwnIsToldOnceAndNeverObeyed) {
  // A journal that would rename the masters over the detail file.
  Harness h;
  MakeSampleDepartment(h.Dir(), SampleOptions{});
  const std::string masters = ReadFileBytes(h.File("KWR28001.DAT"));
  const std::string detail = ReadFileBytes(h.File("KWR28002.DAT"));
  const std::string journal =
      "FIRETRAIN REPLACE 1\nKWR28005.DAT.NEW\tKWR28005.DAT\nKWR28001.DAT\tKWR28002.DAT\nEND\n";
  WriteFileBytes(h.File("KWR28005.DAT.NEW"), "new rates");
  WriteFileBytes(h.File(ReplaceJournalFile), journal);
  std::string told;
  h.console.AddAction([&] { told = h.Screen(); });
  // A key for the message, then the report menu and back, and the end.
  h.console.AddKeys("x7{F1}{F1}");
  const RunResult result = h.Run("UTILMENU");
  EXPECT_EQ(result.exitStatus, 0) << result.message;
  EXPECT_EQ(result.started,
            (std::vector<std::string>{"UTILMENU", "RPTMENU", "UTILMENU", "MAINMENU"}));
  ExpectScreen(told, R"(























REPLACE.JNL was not obeyed (check the files, then delete it)... - PRESS ANY KEY

)");
  ASSERT_EQ(result.notices.size(), 1u);
  EXPECT_EQ(result.notices[0],
            "REPLACE.JNL was not obeyed (check the files, then delete it): it would rename "
            "KWR28001.DAT over KWR28002.DAT, which this system never does");
  EXPECT_EQ(ReadFileBytes(h.File("KWR28001.DAT")), masters);
  EXPECT_EQ(ReadFileBytes(h.File("KWR28002.DAT")), detail);
  EXPECT_EQ(ReadFileBytes(h.File("KWR28005.DAT.NEW")), "new rates");
  EXPECT_EQ(ReadFileBytes(h.File(ReplaceJournalFile)), journal);
}

}  // namespace
}  // namespace ft::test
