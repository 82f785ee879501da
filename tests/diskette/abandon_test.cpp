// Abandoning a diskette run at each of its waits for a diskette: the wait
// offers F1 on row 24, F1 ends the program through a screen that says what
// became of the files, and the data directory holds exactly what it held
// before, byte for byte (a restore puts nothing in place, a year-end rolls
// nothing over, and nothing is left beside the files).
#include "diskette/abandon.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>

#include "diskette/run_state.h"
#include "diskette/write.h"
#include "records/sort_request.h"
#include "storage/record_file.h"
#include "storage/replace.h"
#include "tests/diskette/diskette_support.h"
#include "tests/diskette/diskette_waits.h"
#include "tests/support/screen.h"
#include "tools/sample/sample.h"

namespace ft {
namespace {

using test::DisketteHarness;
using test::ExpectScreen;

// Every file in the data directory (the drive and the shelf are folders
// and are left out), with its bytes.
std::map<std::string, std::string> DataDirectory(const DisketteHarness& h) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(h.Dir())) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    // The end request the program leaves for the utilities menu, which the
    // menu takes away when it starts.
    if (name == "KWSORTK.DAT") continue;
    files[name] = test::ReadFileBytes(entry.path());
  }
  return files;
}

// Copies the files of another sample department over the current set, so
// that the set on the disk differs from the one on the diskettes.
void OtherCurrentSet(DisketteHarness& h) {
  test::TempDir other;
  SampleOptions options;
  options.fighters = 7;
  options.seed = 99;
  MakeSampleDepartment(other.path(), options);
  for (const char* name :
       {"KWR28000.DAT", "KWR28001.DAT", "KWR28001.IDX", "KWR28001.ADX", "KWR28002.DAT",
        "KWR28003.DAT", "KWR28004.DAT", "KWR28005.DAT", "EOD28.DAT"}) {
    std::filesystem::copy_file(other.path() / name, h.File(name),
                               std::filesystem::copy_options::overwrite_existing);
  }
}

void Department(DisketteHarness& h, int fighters, bool history = false) {
  SampleOptions options;
  options.fighters = fighters;
  options.deleted = 1;
  options.history = history;
  MakeSampleDepartment(h.Dir(), options);
}

// A back-up of 12 fire fighters on diskettes of 5 thousand bytes (each file
// spans several), then another current set on the disk; diskette 1 in the
// drive.
void BackedUpSet(DisketteHarness& h) {
  Department(h, 12);
  h.console.AddKeys("1A5{ENTER}{ENTER}120586Y{ENTER}");
  h.user.On("DISKETTE FULL.", [&h] {
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  h.user.On("BACK-UP COMPLETE - LOG RECORD COUNT", "{ENTER}");
  h.user.On("ALL FILES SUCCESSFULLY BACKED UP.", "{ENTER}");
  h.user.Start();
  ASSERT_EQ(h.Run("BACKREST").started.back(), "UTILMENU");
  OtherCurrentSet(h);
  h.shelf.Insert("1");
}

// A history set of the 40 fire fighters' current year on diskettes of 100
// thousand bytes; the sample's own, different, history set on the disk.
void HistorySetOnSeveral(DisketteHarness& h, int capacity = 100) {
  Department(h, 40, /*history=*/true);
  h.console.AddKeys("{ENTER}A" + std::to_string(capacity) + "{ENTER}{ENTER}063089Y{ENTER}");
  h.user.On("DISKETTE FULL.", [&h] {
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  h.user.On("TRANSFER FILES? (Y/N)", "N");
  h.user.On("ALL FILES SUCCESSFULLY COPIED.", "{ENTER}");
  h.user.Start();
  ASSERT_EQ(h.Run("YEAREND").started.back(), "UTILMENU");
  h.shelf.Insert("1");
}

// As the year-end leaves a set whose counters went alone on a further
// diskette: an empty EODH28.DAT on diskette 1, the record on diskette 2.
void CountersOnAFurtherDiskette(DisketteHarness& h) {
  HistorySetOnSeveral(h, 1200);
  h.shelf.Insert("2");
  std::filesystem::rename(h.shelf.PathOf("1", "EODH28.DAT"), h.shelf.PathOf("2", "EODH28.DAT"));
  test::WriteFileBytes(h.shelf.PathOf("1", "EODH28.DAT"), "");
  h.shelf.Insert("1");
}

// The keys of the user who starts each program and goes to its first
// diskette wait.
constexpr const char* BackUpKeys = "1A5{ENTER}{ENTER}120586Y{ENTER}";
constexpr const char* RestoreKeys = "2A{ENTER}{ENTER}";
constexpr const char* YearEndKeys = "{ENTER}A60{ENTER}{ENTER}063089Y{ENTER}";
constexpr const char* HistoryRestoreKeys = "A{ENTER}{ENTER}";

using Abandon = std::function<std::string()>;

struct AbandonCase {
  const char* name;
  const char* program;
  std::function<void(DisketteHarness&)> prepare;
  // Queues the keys and the answers on the way to the wait; the answer at
  // the wait is abandon(), which takes the screen and gives F1.
  std::function<void(DisketteHarness&, const Abandon&)> reach;
  std::string wait;          // the screen at the wait, its diskette count shown
  std::string_view closing;  // the closing screen
  // Further checks: the diskettes, the programs started.
  std::function<void(DisketteHarness&, const RunResult&)> after = nullptr;
};

// The answers of a restore on the way: "Y" to the confirmation, the next
// diskette at every END OF DISKETTE, Enter at every completion.
void Restoring(DisketteHarness& h) {
  h.user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", "Y");
  h.user.On("RESTORE COMPLETE - CHECK RECORD COUNT", "{ENTER}");
  h.user.On("END OF DISKETTE.", [&h] {
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
}

// The masters and the detail have been read: the wait is the first END OF
// DISKETTE after them.
void AfterMastersAndDetail(DisketteHarness& h, const Abandon& abandon) {
  h.console.AddKeys(RestoreKeys);
  auto completes = std::make_shared<int>(0);
  h.user.On("RESTORE COMPLETE - CHECK RECORD COUNT", [completes] {
    ++*completes;
    return std::string("{ENTER}");
  });
  h.user.On("END OF DISKETTE.", [&h, completes, abandon] {
    if (*completes >= 2) return abandon();
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  Restoring(h);
}

void PrintTo(const AbandonCase& c, std::ostream* out) { *out << c.name; }

// The back-up at a full diskette.
std::vector<AbandonCase> BackUpFullCases() {
  return {
      {"BackUpDisketteFull", "BACKREST", [](DisketteHarness& h) { Department(h, 12); },
       [](DisketteHarness& h, const Abandon& abandon) {
         h.console.AddKeys(BackUpKeys);
         h.user.On("DISKETTE FULL.", abandon);
       },
       test::WithDisketteCount(test::BackUpDisketteFull, "DISKETTE 2 OF 18"),
       test::BackUpAbandonedDisketteCleared,
       // The full diskette was still in the drive: nothing of the set is left on it.
       [](DisketteHarness& h, const RunResult&) {
         EXPECT_EQ(h.shelf.Files("1"), std::vector<std::string>{});
       }},
      {"BackUpDisketteFullAfterTheChange", "BACKREST",
       [](DisketteHarness& h) { Department(h, 12); },
       [](DisketteHarness& h, const Abandon& abandon) {
         h.console.AddKeys(BackUpKeys);
         h.user.On("DISKETTE FULL.", [&h, abandon] {
           h.shelf.Insert("2");
           return abandon();
         });
       },
       test::WithDisketteCount(test::BackUpDisketteFull, "DISKETTE 2 OF 18"), test::BackUpAbandoned,
       // The full diskette, out of the drive, keeps the master unfinished: a
       // restore reading it asks for a diskette that was never written.
       [](DisketteHarness& h, const RunResult&) {
         const auto master = test::ReadDisketteContent(h.shelf.PathOf("1", "KWR28001.BUP"), 510);
         EXPECT_EQ(master.header.DisketteNumber, 1.0f);
         EXPECT_EQ(master.header.LastDisketteFlag, 0.0f);
         EXPECT_EQ(h.shelf.Files("2"), std::vector<std::string>{});
       }},
  };
}

// The back-up while the diskette just filled is still in the drive.
std::vector<AbandonCase> BackUpStillInTheDriveCases() {
  return {
      {"BackUpFullDisketteStillInTheDrive", "BACKREST",
       [](DisketteHarness& h) { Department(h, 12); },
       [](DisketteHarness& h, const Abandon& abandon) {
         h.console.AddKeys(BackUpKeys);
         h.user.On("THE DISKETTE JUST FILLED IS STILL IN THE DRIVE", abandon);
         h.user.On("DISKETTE FULL.", "{ENTER}");
       },
       test::WithDisketteCount(test::BackUpFullDisketteStillInTheDrive, "DISKETTE 2 OF 18"),
       test::BackUpAbandonedDisketteCleared},
      // The drive is not ready for the next diskette; when it is, the full
      // one is back in it.
      {"BackUpFullDisketteBackInTheDriveAfterAFailedWrite", "BACKREST",
       [](DisketteHarness& h) { Department(h, 12); },
       [](DisketteHarness& h, const Abandon& abandon) {
         // Drive B is a folder of its own, not made when it is missing.
         const auto drive = h.Dir() / "mounted" / "B";
         const auto out = h.Dir() / "mounted" / "out";
         std::filesystem::create_directories(drive);
         h.drives.Set('B', drive);
         h.console.AddKeys("1B5{ENTER}{ENTER}120586Y{ENTER}");
         h.user.On("THE DISKETTE JUST FILLED IS STILL IN THE DRIVE", abandon);
         h.user.On("DISKETTE FULL.", [drive, out] {
           std::filesystem::rename(drive, out);
           return std::string("{ENTER}");
         });
         h.user.On("COULD NOT BE WRITTEN", [drive, out] {
           std::filesystem::rename(out, drive);
           return std::string("{ENTER}");
         });
       },
       test::WithDisketteCount(test::BackUpFullDisketteBackInTheDrive, "DISKETTE 2 OF 18"),
       test::BackUpAbandoned},
      // Before the first diskette is accepted nothing has been read, and the
      // wait tells no count.
  };
}

// The restore up to the masters and the detail read.
std::vector<AbandonCase> RestoreFirstDisketteCases() {
  return {
      {"RestoreFromAnEmptyDrive", "BACKREST",
       [](DisketteHarness& h) {
         BackedUpSet(h);
         h.shelf.Insert("blank");
       },
       [](DisketteHarness& h, const Abandon& abandon) {
         h.console.AddKeys(RestoreKeys);
         h.user.On("PLEASE INSERT CORRECT DISKETTE", abandon);
       },
       std::string(test::RestoreFileNotOnTheDiskette), test::RestoreAbandoned},
      {"RestoreWithTheWrongFirstDiskette", "BACKREST",
       [](DisketteHarness& h) {
         BackedUpSet(h);
         h.shelf.Insert("2");
       },
       [](DisketteHarness& h, const Abandon& abandon) {
         h.console.AddKeys(RestoreKeys);
         h.user.On("PLEASE INSERT CORRECT DISKETTE", abandon);
       },
       std::string(test::RestoreWrongFirstDiskette), test::RestoreAbandoned},
      {"RestoreEndOfDisketteInTheMasters", "BACKREST", BackedUpSet,
       [](DisketteHarness& h, const Abandon& abandon) {
         h.console.AddKeys(RestoreKeys);
         h.user.On("END OF DISKETTE.", abandon);
         Restoring(h);
       },
       test::WithDisketteCount(test::RestoreEndOfDiskette, "DISKETTE 1 READ"),
       test::RestoreAbandoned},
      // The masters and the detail have been read: nothing of them was put
      // in place, and no sort was asked for.
      {"RestoreEndOfDisketteAfterMastersAndDetail", "BACKREST", BackedUpSet, AfterMastersAndDetail,
       test::WithDisketteCount(test::RestoreEndOfDiskette, "DISKETTE 31 READ"),
       test::RestoreAbandoned,
       [](DisketteHarness&, const RunResult& result) {
         EXPECT_EQ(std::count(result.started.begin(), result.started.end(), "RECSORT"), 0);
       }},
      // Into a folder that holds no department yet: what the restore made
      // there goes again.
      {"RestoreIntoAnEmptyFolderAfterMastersAndDetail", "BACKREST",
       [](DisketteHarness& h) {
         BackedUpSet(h);
         for (const auto& entry : std::filesystem::directory_iterator(h.Dir())) {
           if (entry.is_regular_file()) std::filesystem::remove(entry.path());
         }
       },
       AfterMastersAndDetail,
       test::WithDisketteCount(test::RestoreEndOfDiskette, "DISKETTE 31 READ"),
       test::RestoreAbandoned,
       [](DisketteHarness& h, const RunResult& result) {
         EXPECT_EQ(std::count(result.started.begin(), result.started.end(), "RECSORT"), 0);
         for (const char* name : {"KWR28001.DAT", "KWR28001.IDX", "KWR28002.DAT", "EOD28.DAT"}) {
           EXPECT_FALSE(std::filesystem::exists(h.File(name))) << name;
         }
       }},
  };
}

// The restore at the diskettes that continue the set.
std::vector<AbandonCase> RestoreContinuationCases() {
  return {
      {"RestoreContinuationNotOnTheDiskette", "BACKREST", BackedUpSet,
       [](DisketteHarness& h, const Abandon& abandon) {
         h.console.AddKeys(RestoreKeys);
         h.user.On("WRONG DISKETTE - REQUESTED FILE IS NOT ON THIS DISKETTE", abandon);
         h.user.On("END OF DISKETTE.", [&h] {
           h.shelf.Insert("blank");
           return std::string("{ENTER}");
         });
         Restoring(h);
       },
       test::WithDisketteCount(test::RestoreContinuationNotOnTheDiskette, "DISKETTE 1 READ"),
       test::RestoreAbandoned},
      {"RestoreContinuationWithTheWrongNumber", "BACKREST", BackedUpSet,
       [](DisketteHarness& h, const Abandon& abandon) {
         h.console.AddKeys(RestoreKeys);
         h.user.On("WRONG DISKETTE - THIS IS DISKETTE NUMBER", abandon);
         h.user.On("END OF DISKETTE.", "{ENTER}");
         Restoring(h);
       },
       test::WithDisketteCount(test::RestoreWrongContinuation, "DISKETTE 1 READ"),
       test::RestoreAbandoned},
      {"RestoreStillNotTheRightOne", "BACKREST", BackedUpSet,
       [](DisketteHarness& h, const Abandon& abandon) {
         h.console.AddKeys(RestoreKeys);
         h.user.On("STILL NOT THE RIGHT ONE", abandon);
         h.user.On("WRONG DISKETTE - THIS IS DISKETTE NUMBER", "{ENTER}");
         h.user.On("END OF DISKETTE.", "{ENTER}");
         Restoring(h);
       },
       test::WithDisketteCount(test::RestoreStillNotTheRightOne, "DISKETTE 1 READ"),
       test::RestoreAbandoned},
      {"RestoreTellingTheBoss", "BACKREST", BackedUpSet,
       [](DisketteHarness& h, const Abandon& abandon) {
         h.console.AddKeys(RestoreKeys);
         h.user.On("I'M TELLING YOUR BOSS", abandon);
         h.user.On("STILL NOT THE RIGHT ONE", "{ENTER}");
         h.user.On("WRONG DISKETTE - THIS IS DISKETTE NUMBER", "{ENTER}");
         h.user.On("END OF DISKETTE.", "{ENTER}");
         Restoring(h);
       },
       test::WithDisketteCount(test::RestoreTellingTheBoss, "DISKETTE 1 READ"),
       test::RestoreAbandoned},
  };
}

// The year-end at a full diskette.
std::vector<AbandonCase> YearEndCases() {
  return {
      {"YearEndDisketteFull", "YEAREND", [](DisketteHarness& h) { Department(h, 30); },
       [](DisketteHarness& h, const Abandon& abandon) {
         h.console.AddKeys(YearEndKeys);
         h.user.On("DISKETTE FULL.", abandon);
       },
       test::WithDisketteCount(test::YearEndDisketteFull, "DISKETTE 2 OF 4"),
       test::TransferAbandoned,
       [](DisketteHarness& h, const RunResult&) {
         EXPECT_EQ(h.shelf.Files("1"), std::vector<std::string>{});
       }},
  };
}

// The history restore.
std::vector<AbandonCase> HistoryRestoreCases() {
  return {
      {"HistoryRestoreFromAnEmptyDrive", "HISTREST",
       [](DisketteHarness& h) {
         HistorySetOnSeveral(h);
         h.shelf.Insert("blank");
       },
       [](DisketteHarness& h, const Abandon& abandon) {
         h.console.AddKeys(HistoryRestoreKeys);
         h.user.On("PLEASE INSERT CORRECT DISKETTE", abandon);
       },
       std::string(test::RestoreFileNotOnTheDiskette), test::HistoryRestoreAbandoned},
      // The masters and both indexes have been read by then.
      {"HistoryRestoreEndOfDiskette", "HISTREST",
       [](DisketteHarness& h) { HistorySetOnSeveral(h); },
       [](DisketteHarness& h, const Abandon& abandon) {
         h.console.AddKeys(HistoryRestoreKeys);
         h.user.On("END OF DISKETTE.", abandon);
         Restoring(h);
       },
       test::WithDisketteCount(test::RestoreEndOfDiskette, "DISKETTE 1 READ"),
       test::HistoryRestoreAbandoned},
      {"HistoryRestoreContinuationWithTheWrongNumber", "HISTREST",
       [](DisketteHarness& h) { HistorySetOnSeveral(h); },
       [](DisketteHarness& h, const Abandon& abandon) {
         h.console.AddKeys(HistoryRestoreKeys);
         h.user.On("WRONG DISKETTE - THIS IS DISKETTE NUMBER", abandon);
         h.user.On("END OF DISKETTE.", "{ENTER}");
         Restoring(h);
       },
       test::WithDisketteCount(test::RestoreWrongContinuation, "DISKETTE 1 READ"),
       test::HistoryRestoreAbandoned},
      // All eight files have been read; the counters are on a further diskette.
      {"HistoryRestoreCountersOnAFurtherDiskette", "HISTREST", CountersOnAFurtherDiskette,
       [](DisketteHarness& h, const Abandon& abandon) {
         h.console.AddKeys(HistoryRestoreKeys);
         h.user.On("END OF DISKETTE.", abandon);
         Restoring(h);
       },
       test::WithDisketteCount(test::RestoreEndOfDiskette, "DISKETTE 1 READ"),
       test::HistoryRestoreAbandoned},
      {"HistoryRestoreCountersNotOnTheDiskette", "HISTREST", CountersOnAFurtherDiskette,
       [](DisketteHarness& h, const Abandon& abandon) {
         h.console.AddKeys(HistoryRestoreKeys);
         h.user.On("WRONG DISKETTE - REQUESTED FILE IS NOT ON THIS DISKETTE", abandon);
         h.user.On("END OF DISKETTE.", [&h] {
           h.shelf.Insert("blank");
           return std::string("{ENTER}");
         });
         Restoring(h);
       },
       test::WithDisketteCount(test::RestoreContinuationNotOnTheDiskette, "DISKETTE 1 READ"),
       test::HistoryRestoreAbandoned},
  };
}

const std::vector<AbandonCase>& Cases() {
  static const std::vector<AbandonCase> cases = [] {
    std::vector<AbandonCase> all;
    for (auto part : {BackUpFullCases, BackUpStillInTheDriveCases, RestoreFirstDisketteCases,
                      RestoreContinuationCases, YearEndCases, HistoryRestoreCases}) {
      for (AbandonCase& c : part()) all.push_back(std::move(c));
    }
    return all;
  }();
  return cases;
}

class AbandonAtTheWait : public ::testing::TestWithParam<AbandonCase> {};

TEST_P(AbandonAtTheWait, OffersF1AndLeavesTheDataAsItWas) {
  const AbandonCase& c = GetParam();
  DisketteHarness h;
  c.prepare(h);
  const auto before = DataDirectory(h);

  std::string wait;
  std::string closing;
  std::map<std::string, std::string> whileSaid;
  // The closing screen first: its text never stands on a wait. What it
  // says holds while it is shown.
  h.user.On(" WAS ABANDONED", [&] {
    closing = h.Screen();
    whileSaid = DataDirectory(h);
    return std::string("{ENTER}");
  });
  c.reach(h, [&] {
    // F1 that did not end the wait: the user walks away.
    if (!wait.empty()) {
      ADD_FAILURE() << "F1 did not end the wait";
      return std::string();
    }
    wait = h.Screen();
    return std::string("{F1}");
  });
  h.user.Start();
  const RunResult result = h.Run(c.program);

  ExpectScreen(wait, c.wait);
  ExpectScreen(closing, c.closing);
  // The end as on F1: the hand-over to the utilities menu.
  ASSERT_FALSE(result.started.empty());
  EXPECT_EQ(result.started.front(), c.program);
  EXPECT_EQ(result.started.back(), "UTILMENU") << result.message;
  EXPECT_TRUE(whileSaid == before) << "the files differ while the closing screen is shown";
  // And after the hand-over (the utilities menu may make its own control
  // record in a folder without a department): every file as it was, and
  // nothing left beside the files.
  const auto after = DataDirectory(h);
  for (const auto& [name, bytes] : before) {
    EXPECT_TRUE(after.count(name) == 1 && after.at(name) == bytes) << name << " changed";
  }
  for (const auto& [name, bytes] : after) {
    const std::string extension = std::filesystem::path(name).extension().string();
    EXPECT_TRUE(before.count(name) == 1 ||
                (extension != ".NEW" && extension != ".TMP" && name != ReplaceJournalFile))
        << name << " was left behind";
  }
  if (c.after) c.after(h, result);
}

INSTANTIATE_TEST_SUITE_P(Waits, AbandonAtTheWait, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<AbandonCase>& info) {
                           return std::string(info.param.name);
                         });

// "N" to the confirmation once files have been read (the first diskette
// was wrong after the masters and the detail, and the restore began again
// at the masters): the restore is given up before the drive screen, with
// the old set as it was.
TEST(AbandonRestore, DecliningAfterFilesWereReadLeavesTheOldSet) {
  DisketteHarness h;
  BackedUpSet(h);
  const auto before = DataDirectory(h);
  h.console.AddKeys(RestoreKeys);
  int confirmations = 0;
  h.user.On("IS THIS THE CORRECT DISKETTE? (Y/N)",
            [&] { return std::string(++confirmations == 1 ? "Y" : "N"); });
  std::string closing;
  h.user.On("THE RESTORE WAS ABANDONED.", [&] {
    closing = h.Screen();
    return std::string("{ENTER}");
  });
  // After the detail an empty diskette is offered for the summary; then
  // diskette 1, and the restore begins again at the masters.
  int completes = 0;
  h.user.On("RESTORE COMPLETE - CHECK RECORD COUNT", [&] {
    if (++completes == 2) h.shelf.Insert("blank");
    return std::string("{ENTER}");
  });
  h.user.On("PLEASE INSERT CORRECT DISKETTE", [&] {
    h.shelf.Insert("1");
    return std::string("{ENTER}");
  });
  h.user.On("END OF DISKETTE.", [&] {
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  h.user.Start();
  const RunResult result = h.Run("BACKREST");
  EXPECT_EQ(std::count(result.started.begin(), result.started.end(), "RECSORT"), 0);
  EXPECT_EQ(confirmations, 2);
  ExpectScreen(closing, test::RestoreAbandoned);
  EXPECT_EQ(h.console.ScreenId(), "KWS30012");
  EXPECT_EQ(DataDirectory(h), before);
}

// The wait for a further diskette for the year-end's counters, which goes
// alone on the next diskette: F1 there abandons the history transfer.
TEST(AbandonCounters, TheYearEndsCountersWaitOffersF1) {
  DisketteHarness h;
  test::WriteFileBytes(h.File("EOD28.DAT"), std::string(75, 'c'));
  Form form(h.console, true);
  DisketteRun run(h.session, form);
  run.drive = 'A';
  run.workName = "HISTORY TRANSFER";
  run.dateStamp = 63089;
  run.usable = 990;
  run.remaining = 75;
  run.disketteNumber = 1;
  std::string wait;
  h.user.On("DISKETTE FULL.", [&] {
    wait = h.Screen();
    return std::string("{F1}");
  });
  h.user.Start();
  EXPECT_EQ(WriteSingleRecordFile(run, "EOD28.DAT", 75, "EODH28.DAT", "HST28000.DAT"),
            WriteEnd::Abandoned);
  ExpectScreen(wait, test::YearEndDisketteFull);
}

// Every line a diskette wait or an abandoned run shows fits its row whole.
TEST(AbandonLines, FitTheRowWithoutCuttingAWord) {
  EXPECT_EQ(FitToWidth("OR PRESS 'F1' TO ABANDON THE BACK-UP"),
            "OR PRESS 'F1' TO ABANDON THE BACK-UP");
  EXPECT_EQ(FitToWidth(std::string(70, 'A') + " BBBBBBBBBB"), std::string(70, 'A'));
  EXPECT_EQ(FitToWidth(std::string(70, 'A') + " BBBBBBBBB"), std::string(70, 'A') + " BBBBBBBBB");
  EXPECT_EQ(FitToWidth(std::string(90, 'A')), std::string(80, 'A'));
  for (const AbandonCase& c : Cases()) {
    for (std::string_view screen : {std::string_view(c.wait), c.closing}) {
      for (std::size_t at = 0, end = 0; at < screen.size(); at = end + 1) {
        end = screen.find('\n', at);
        if (end == std::string_view::npos) end = screen.size();
        EXPECT_LE(end - at, 80u) << c.name << ": " << screen.substr(at, end - at);
      }
    }
  }
}

}  // namespace
}  // namespace ft
