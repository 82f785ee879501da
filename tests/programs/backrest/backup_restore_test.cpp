// The back-up and restore: a sample department backed up to diskettes of a
// small capacity, so that files span several, and read back in one run
// that puts the whole set in place, followed by the two index sorts; the
// wrong-diskette messages; writes that fail.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "records/counters.h"
#include "records/files.h"
#include "records/sort_request.h"
#include "storage/files.h"
#include "storage/replace.h"
#include "tests/diskette/diskette_support.h"
#include "tests/diskette/diskette_waits.h"
#include "tests/support/screen.h"
#include "tools/sample/sample.h"

namespace ft {
namespace {

using test::ExpectScreen;

struct DataFile {
  const char* name;
  int length;
};
constexpr DataFile BackedUp[] = {{"KWR28001.DAT", 510},
                                 {"KWR28002.DAT", 515},
                                 {"KWR28003.DAT", 220},
                                 {"KWR28004.DAT", 215},
                                 {"KWR28005.DAT", 200}};
const char* const AllFiles[] = {"KWR28000.DAT", "KWR28001.DAT", "KWR28001.IDX",
                                "KWR28001.ADX", "KWR28002.DAT", "KWR28003.DAT",
                                "KWR28004.DAT", "KWR28005.DAT", "EOD28.DAT"};

std::map<std::string, std::string> Snapshot(const test::DisketteHarness& h) {
  std::map<std::string, std::string> files;
  for (const char* name : AllFiles) files[name] = test::ReadFileBytes(h.File(name));
  return files;
}

// The user of a back-up: a fresh diskette at every DISKETTE FULL, Enter at
// every completion.
void BackUpUser(test::DisketteHarness& h) {
  h.user.On("DISKETTE FULL.", [&h] {
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  h.user.On("BACK-UP COMPLETE - LOG RECORD COUNT", "{ENTER}");
  h.user.On("ALL FILES SUCCESSFULLY BACKED UP.", "{ENTER}");
}

// Backs the department up with capacity c on date 12/05/86; returns how many
// diskettes it took.
int BackUp(test::DisketteHarness& h, int capacity, const char* date = "120586") {
  h.console.AddKeys("1A" + std::to_string(capacity) + "{ENTER}{ENTER}" + date + "Y{ENTER}");
  BackUpUser(h);
  h.user.Start();
  const RunResult result = h.Run("BACKREST");
  EXPECT_EQ(result.started, (std::vector<std::string>{"BACKREST", "UTILMENU"})) << result.message;
  EXPECT_EQ(h.user.Count("ALL FILES SUCCESSFULLY BACKED UP."), 1);
  return std::stoi(h.shelf.Current());
}

// The user of a restore: "Y" to the confirmation, the next diskette of the
// set at every END OF DISKETTE, Enter at every completion.
void RestoreUser(test::DisketteHarness& h) {
  h.user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", "Y");
  h.user.On("END OF DISKETTE.", [&h] {
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  h.user.On("RESTORE COMPLETE - CHECK RECORD COUNT", "{ENTER}");
  h.user.On("ALL FILES SUCCESSFULLY RESTORED.", "{ENTER}");
}

void MakeDepartment(test::DisketteHarness& h, int fighters) {
  SampleOptions options;
  options.fighters = fighters;
  options.deleted = fighters > 3 ? 1 : 0;
  MakeSampleDepartment(h.Dir(), options);
}

// Every diskette file of one data file, in set order, checked for its
// numbering, flags and date; returns the records they carry.
std::string CollectFromDiskettes(const test::DisketteHarness& h, int diskettes,
                                 const std::string& name, int length, float date) {
  std::string bytes;
  float expected = 1;
  bool last = false;
  for (int d = 1; d <= diskettes; ++d) {
    const auto path = h.shelf.PathOf(std::to_string(d), name);
    if (!std::filesystem::exists(path)) {
      EXPECT_TRUE(expected == 1 || last) << name << " is missing on diskette " << d;
      continue;
    }
    EXPECT_FALSE(last) << name << " goes on after its last diskette";
    const test::DisketteContent content = test::ReadDisketteContent(path, length);
    EXPECT_EQ(std::filesystem::file_size(path) % static_cast<std::uintmax_t>(length), 0u);
    EXPECT_EQ(content.header.SetDate, date);
    EXPECT_EQ(content.header.DisketteNumber, expected) << name << " on diskette " << d;
    last = content.header.LastDisketteFlag == -1;
    EXPECT_TRUE(last || content.header.LastDisketteFlag == 0);
    for (const std::string& record : content.records) bytes += record;
    ++expected;
  }
  EXPECT_TRUE(last) << name << " has no last diskette";
  return bytes;
}

TEST(BackUp, FilesSpanSeveralDiskettesAndCarryEveryRecord) {
  test::DisketteHarness h;
  MakeDepartment(h, 12);
  const auto before = Snapshot(h);
  const int diskettes = BackUp(h, 20);
  EXPECT_GE(diskettes, 5);
  for (const DataFile& file : BackedUp) {
    EXPECT_EQ(CollectFromDiskettes(h, diskettes, BackupFileName(file.name), file.length, 120586),
              before.at(file.name))
        << file.name;
  }
  // Nothing on the disk changed (the end request was consumed by UTILMENU).
  EXPECT_EQ(Snapshot(h), before);
}

TEST(BackUp, SmallFileOnOneDisketteAndTheCountShown) {
  test::DisketteHarness h;
  test::MarkDepartment(h.Dir());
  // Seven pay-rate records with room on one diskette.
  std::string rates;
  for (int i = 0; i < 7; ++i) rates += std::string(200, static_cast<char>('a' + i));
  test::WriteFileBytes(h.File("KWR28005.DAT"), rates);
  std::string complete;
  h.console.AddKeys("1A362{ENTER}{ENTER}120586Y{ENTER}");
  h.user.On("BACK-UP COMPLETE - LOG RECORD COUNT", [&h, &complete] {
    complete = h.Screen();
    return std::string("{ENTER}");
  });
  h.user.On("ALL FILES SUCCESSFULLY BACKED UP.", "{ENTER}");
  h.user.Start();
  h.Run("BACKREST");
  ExpectScreen(complete, R"(











        BACK-UP COMPLETE - LOG RECORD COUNT AND PRESS 'ENTER' TO CONTINUE

                              RECORD COUNT =     7











)");
  const auto content = test::ReadDisketteContent(h.File("drives/A/KWR28005.BUP"), 200);
  EXPECT_EQ(content.records.size(), 7u);
  EXPECT_EQ(std::filesystem::file_size(h.File("drives/A/KWR28005.BUP")), 8u * 200);
  EXPECT_EQ(content.header.SetDate, 120586.0f);
  EXPECT_EQ(content.header.DisketteNumber, 1.0f);
  EXPECT_EQ(content.header.LastDisketteFlag, -1.0f);
  // An empty data file gives a header-only diskette file.
  EXPECT_EQ(std::filesystem::file_size(h.File("drives/A/KWR28001.BUP")), 510u);
}

TEST(BackUp, TheSmallestCapacityTakesARecordADiskette) {
  test::DisketteHarness h;
  MakeDepartment(h, 3);
  const auto before = Snapshot(h);
  // Enter alone in the capacity field gives 1 thousand bytes.
  h.console.AddKeys("1A{ENTER}{ENTER}120586Y{ENTER}");
  BackUpUser(h);
  h.user.Start();
  h.Run("BACKREST");
  ASSERT_EQ(h.user.Count("ALL FILES SUCCESSFULLY BACKED UP."), 1);
  const int diskettes = std::stoi(h.shelf.Current());
  for (int d = 1; d <= diskettes; ++d) {
    const auto path = h.shelf.PathOf(std::to_string(d), "KWR28001.BUP");
    if (std::filesystem::exists(path)) {
      EXPECT_LE(test::ReadDisketteContent(path, 510).records.size(), 1u) << "diskette " << d;
    }
  }
  EXPECT_EQ(CollectFromDiskettes(h, diskettes, "KWR28001.BUP", 510, 120586),
            before.at("KWR28001.DAT"));
  // The set reads back.
  for (const char* name : AllFiles) std::filesystem::remove(h.File(name));
  h.shelf.Insert("1");
  h.console.AddKeys("2A{ENTER}{ENTER}");
  RestoreUser(h);
  h.user.Start();
  h.Run("BACKREST");
  for (const DataFile& file : BackedUp) {
    EXPECT_EQ(test::ReadFileBytes(h.File(file.name)), before.at(file.name)) << file.name;
  }
}

TEST(BackUp, TheFullDisketteLeftInTheDriveIsNotWrittenOver) {
  test::DisketteHarness h;
  MakeDepartment(h, 4);
  const auto before = Snapshot(h);
  h.console.AddKeys("1A5{ENTER}{ENTER}120586Y{ENTER}");
  // The first time the user forgets to change the diskette.
  bool forgot = false;
  std::string warned;
  h.user.On("THE DISKETTE JUST FILLED IS STILL IN THE DRIVE", [&] {
    warned = h.Screen();
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  h.user.On("DISKETTE FULL.", [&] {
    if (!forgot) {
      forgot = true;
      return std::string("{ENTER}");
    }
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  h.user.On("BACK-UP COMPLETE - LOG RECORD COUNT", "{ENTER}");
  h.user.On("ALL FILES SUCCESSFULLY BACKED UP.", "{ENTER}");
  h.user.Start();
  h.Run("BACKREST");
  ExpectScreen(warned,
               test::WithDisketteCount(test::BackUpFullDisketteStillInTheDrive, "DISKETTE 2 OF 7"));
  const int diskettes = std::stoi(h.shelf.Current());
  EXPECT_EQ(CollectFromDiskettes(h, diskettes, "KWR28001.BUP", 510, 120586),
            before.at("KWR28001.DAT"));
}

TEST(BackUp, AMissingDriveDirectoryIsReportedAndTheUserGoesOn) {
  test::DisketteHarness h;
  MakeDepartment(h, 2);
  const auto before = Snapshot(h);
  const auto driveB = h.Dir() / "mounted" / "B";
  h.drives.Set('B', driveB);
  h.console.AddKeys("1B362{ENTER}{ENTER}120586Y{ENTER}");
  std::string failure;
  h.user.On("COULD NOT BE WRITTEN", [&] {
    failure = h.Screen();
    std::filesystem::create_directories(driveB);  // the diskette goes in
    return std::string("{ENTER}");
  });
  h.user.On("BACK-UP COMPLETE - LOG RECORD COUNT", "{ENTER}");
  h.user.On("ALL FILES SUCCESSFULLY BACKED UP.", "{ENTER}");
  h.user.Start();
  h.Run("BACKREST");
  ExpectScreen(failure, R"(







             DISKETTE ERROR - B:\KWR28001.BUP COULD NOT BE WRITTEN

              DRIVE B: IS NOT READY - ITS DIRECTORY DOES NOT EXIST


           INSERT A FORMATTED DISKETTE AND PRESS 'ENTER' TO TRY AGAIN
                      OR PRESS 'F1' TO ABANDON THE BACK-UP

                                DISKETTE 1 OF 1

             CANNOT CREATE KWR28001.BUP: NO SUCH FILE OR DIRECTORY







)");
  EXPECT_EQ(h.user.Count("ALL FILES SUCCESSFULLY BACKED UP."), 1);
  const auto content = test::ReadDisketteContent(driveB / "KWR28001.BUP", 510);
  EXPECT_EQ(content.records.size(), 2u);
  EXPECT_EQ(Snapshot(h), before);
}

TEST(BackUp, AbandoningAfterAFailedWriteNeverSaysBackedUp) {
  test::DisketteHarness h;
  MakeDepartment(h, 2);
  const auto before = Snapshot(h);
  // A drive that is a plain file cannot hold diskette files.
  test::WriteFileBytes(h.Dir() / "notadrive", "x");
  h.drives.Set('C', h.Dir() / "notadrive");
  h.console.AddKeys("1C362{ENTER}{ENTER}120586Y{ENTER}");
  h.user.On("COULD NOT BE WRITTEN", "{F3}{F1}");
  std::string abandoned;
  h.user.On("THE BACK-UP WAS ABANDONED", [&] {
    abandoned = h.Screen();
    return std::string("{ENTER}");
  });
  h.user.On("ALL FILES SUCCESSFULLY BACKED UP.", "{ENTER}");
  h.user.Start();
  const RunResult result = h.Run("BACKREST");
  EXPECT_EQ(result.started, (std::vector<std::string>{"BACKREST", "UTILMENU"}));
  EXPECT_EQ(h.user.Count("COULD NOT BE WRITTEN"), 1);
  ExpectScreen(abandoned, test::BackUpAbandoned);
  EXPECT_EQ(h.user.Count("ALL FILES SUCCESSFULLY BACKED UP."), 0);
  EXPECT_EQ(Snapshot(h), before);
}

// A diskette that fills before the planned capacity: the file size limit
// of a child process plays the small medium.
bool BackUpOnASmallMedium() {
  test::DisketteHarness h;
  MakeDepartment(h, 12);
  const auto before = Snapshot(h);
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit small{4000, limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  h.console.AddKeys("1A362{ENTER}{ENTER}120586Y{ENTER}");
  std::string failure;
  h.user.On("COULD NOT BE WRITTEN", [&] {
    failure = h.Screen();
    setrlimit(RLIMIT_FSIZE, &limit);
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  BackUpUser(h);
  h.user.Start();
  h.Run("BACKREST");
  bool ok = failure.find("THE DISKETTE IS FULL OR CANNOT BE WRITTEN") != std::string::npos &&
            h.user.Count("ALL FILES SUCCESSFULLY BACKED UP.") == 1 &&
            !std::filesystem::exists(h.shelf.PathOf("1", "KWR28001.BUP"));
  const auto master = test::ReadDisketteContent(h.shelf.PathOf("2", "KWR28001.BUP"), 510);
  std::string bytes;
  for (const auto& r : master.records) bytes += r;
  ok = ok && master.header.DisketteNumber == 1 && bytes == before.at("KWR28001.DAT") &&
       Snapshot(h) == before;
  if (!ok) std::cerr << "failure screen:\n" << failure << "\n";
  return ok;
}

// A diskette that fills before its planned capacity: the file size limit
// of a child process plays the small medium. The part of the file on it is
// written again on the next diskette, and the partial file is removed.
TEST(BackUpDeathTest, ADisketteFullBeforeItsPlannedCapacityIsReported) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(BackUpOnASmallMedium() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(Restore, ReadsTheSetBackThroughTheSortToTheSameBytes) {
  test::DisketteHarness h;
  MakeDepartment(h, 12);
  const auto before = Snapshot(h);
  const int diskettes = BackUp(h, 20);
  ASSERT_GT(diskettes, 3);
  // Old content that the restore replaces; the counters wrong, the indexes gone.
  for (const DataFile& file : BackedUp) test::WriteFileBytes(h.File(file.name), "old");
  std::filesystem::remove(h.File("KWR28001.IDX"));
  std::filesystem::remove(h.File("KWR28001.ADX"));
  {
    RecordFile eod = RecordFile::Open(h.File("EOD28.DAT"), 75);
    EndOfDataCounters counters = ReadCounters(eod);
    for (int i = 0; i < 5; ++i) counters.counter[static_cast<std::size_t>(i)] = 999;
    WriteCounters(eod, counters);
  }
  h.shelf.Insert("1");
  h.console.AddKeys("2A{ENTER}{ENTER}");
  RestoreUser(h);
  h.user.Start();
  const RunResult result = h.Run("BACKREST");
  EXPECT_EQ(result.started, (std::vector<std::string>{"BACKREST", "RECSORT", "BACKREST", "RECSORT",
                                                      "BACKREST", "UTILMENU"}))
      << result.message;
  // Only the first run asked the confirmation.
  EXPECT_EQ(h.user.Count("IS THIS THE CORRECT DISKETTE? (Y/N)"), 1);
  EXPECT_EQ(h.user.Count("ALL FILES SUCCESSFULLY RESTORED."), 1);
  EXPECT_EQ(Snapshot(h), before);
  // Nothing is left beside the files.
  for (const auto& entry : std::filesystem::directory_iterator(h.Dir())) {
    EXPECT_NE(entry.path().extension(), ".NEW") << entry.path();
  }
  EXPECT_FALSE(std::filesystem::exists(h.File("REPLACE.JNL")));
}

TEST(Restore, ConfirmationScreenAndDeclining) {
  test::DisketteHarness h;
  MakeDepartment(h, 2);
  BackUp(h, 362);
  test::WriteFileBytes(h.File("KWR28001.DAT"), "old");
  std::string asked;
  h.console.AddKeys("2A{ENTER}{ENTER}");
  h.user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", [&] {
    asked = h.Screen();
    return std::string("xN");
  });
  h.user.Start();
  h.Run("BACKREST");
  ExpectScreen(asked, R"(





                                FILE RESTORE FOR

                              FIRE FIGHTER MASTER



                                   PLEASE WAIT

                      THIS BACK-UP WAS CREATED ON 12-05-86
                      IS THIS THE CORRECT DISKETTE? (Y/N) _










)");
  // "N" goes back to the drive screen with nothing changed.
  EXPECT_EQ(h.console.ScreenId(), "KWS30012");
  EXPECT_EQ(test::ReadFileBytes(h.File("KWR28001.DAT")), "old");
}

TEST(Restore, WrongFirstDisketteStartsTheRestoreAgain) {
  test::DisketteHarness h;
  MakeDepartment(h, 12);
  const auto before = Snapshot(h);
  BackUp(h, 5);
  // Diskette 2 holds the master's second part: not its first diskette.
  h.shelf.Insert("2");
  std::string wrong;
  h.console.AddKeys("2A{ENTER}{ENTER}");
  h.user.On("PLEASE INSERT CORRECT DISKETTE", [&] {
    wrong = h.Screen();
    h.shelf.Insert("1");
    return std::string("{ENTER}");
  });
  RestoreUser(h);
  h.user.Start();
  h.Run("BACKREST");
  ExpectScreen(wrong, test::RestoreWrongFirstDiskette);
  EXPECT_EQ(Snapshot(h), before);
}

TEST(Restore, ContinuationWithTheWrongNumberAndTheWholeApology) {
  test::DisketteHarness h;
  MakeDepartment(h, 12);
  BackUp(h, 5);
  for (const DataFile& file : BackedUp) test::WriteFileBytes(h.File(file.name), "old");
  h.shelf.Insert("1");
  // At the first END OF DISKETTE the user leaves diskette 1 in the drive
  // four times; then diskette 2 comes.
  std::vector<std::string> screens;
  int wrongOffers = 0;
  h.console.AddKeys("2A{ENTER}{ENTER}");
  auto offer = [&] {
    screens.push_back(h.Screen());
    if (++wrongOffers == 4) h.shelf.Insert("2");
    return std::string("{ENTER}");
  };
  h.user.On("WRONG DISKETTE - THIS IS DISKETTE NUMBER", offer);
  h.user.On("STILL NOT THE RIGHT ONE", offer);
  h.user.On("I'M TELLING YOUR BOSS", offer);
  h.user.On("END OF DISKETTE.", [&] {
    if (wrongOffers == 0) return std::string("{ENTER}");
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  h.user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", "Y");
  h.user.On("RESTORE COMPLETE - CHECK RECORD COUNT", "");  // stops the run here
  h.user.Start();
  h.Run("BACKREST");
  ASSERT_EQ(screens.size(), 4u);
  // Diskette 1 has been read all the while.
  const std::string_view count = "DISKETTE 1 READ";
  ExpectScreen(screens[0], test::WithDisketteCount(test::RestoreWrongContinuation, count));
  ExpectScreen(screens[1], test::WithDisketteCount(test::RestoreStillNotTheRightOne, count));
  ExpectScreen(screens[2], test::WithDisketteCount(test::RestoreTellingTheBoss, count));
  ExpectScreen(screens[3], test::WithDisketteCount(test::RestoreTellingTheBoss, count));
  ASSERT_EQ(h.console.pauses.size(), 1u);
  ExpectScreen(h.console.pauses[0].screen, R"(











                   I WOULDN'T TELL YOUR BOSS - ONLY JOKING!!













)");
  EXPECT_EQ(h.console.pauses[0].duration, std::chrono::milliseconds(1000));
}

TEST(Restore, TwoWrongDiskettesThenThanks) {
  test::DisketteHarness h;
  MakeDepartment(h, 12);
  BackUp(h, 5);
  h.shelf.Insert("1");
  int wrongOffers = 0;
  h.console.AddKeys("2A{ENTER}{ENTER}");
  auto offer = [&] {
    if (++wrongOffers == 2) h.shelf.Insert("2");
    return std::string("{ENTER}");
  };
  h.user.On("WRONG DISKETTE - THIS IS DISKETTE NUMBER", offer);
  h.user.On("STILL NOT THE RIGHT ONE", offer);
  h.user.On("END OF DISKETTE.", "{ENTER}");
  h.user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", "Y");
  h.user.On("RESTORE COMPLETE - CHECK RECORD COUNT", "");
  h.user.Start();
  h.Run("BACKREST");
  ASSERT_EQ(h.console.pauses.size(), 1u);
  ExpectScreen(h.console.pauses[0].screen, R"(











                       THANKS - I KNEW YOU COULD DO IT!!













)");
}

TEST(Restore, ContinuationFromAnotherSetShowsBothDates) {
  test::DisketteHarness h;
  MakeDepartment(h, 12);
  // Two sets: the one of 01/02/87 on diskettes 1, 2, ...; then the one of
  // 12/05/86 on the diskettes after them.
  const int first = BackUp(h, 5, "010287");
  h.shelf.Insert(std::to_string(first + 1));
  h.console.AddKeys("1A5{ENTER}{ENTER}120586Y{ENTER}");
  h.user.Start();
  h.Run("BACKREST");
  // Restore the 12/05/86 set, offering the other set's diskette 2.
  h.shelf.Insert(std::to_string(first + 1));
  std::string wrong;
  h.console.AddKeys("2A{ENTER}{ENTER}");
  h.user.On("WRONG DISKETTE - THIS DISKETTE IS DATED", [&] {
    wrong = h.Screen();
    return std::string();
  });
  h.user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", "Y");
  h.user.On("END OF DISKETTE.", [&] {
    h.shelf.Insert("2");
    return std::string("{ENTER}");
  });
  h.user.Start();
  h.Run("BACKREST");
  ExpectScreen(wrong, R"(








          WRONG DISKETTE - THIS DISKETTE IS DATED: 01/02/87

          EXPECTING DISKETTE DATED: 12/05/86

          PLEASE INSERT CORRECT DISKETTE AND PRESS 'ENTER' WHEN READY


                                DISKETTE 1 READ







                      OR PRESS 'F1' TO ABANDON THE RESTORE

)");
}

TEST(Restore, ARefusedContinuationLeavesTheOldFileWhole) {
  test::DisketteHarness h;
  MakeDepartment(h, 12);
  BackUp(h, 5);
  test::WriteFileBytes(h.File("KWR28001.DAT"), "the old masters");
  h.shelf.Insert("1");
  h.console.AddKeys("2A{ENTER}{ENTER}");
  // The user has no diskette 2: the run is broken off at the prompt.
  h.user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", "Y");
  h.user.On("END OF DISKETTE.", "{ENTER}");
  h.user.Start();
  const RunResult result = h.Run("BACKREST");
  EXPECT_EQ(result.exitStatus, 3);
  ExpectScreen(h.console,
               test::WithDisketteCount(test::RestoreWrongContinuation, "DISKETTE 1 READ"));
  EXPECT_EQ(test::ReadFileBytes(h.File("KWR28001.DAT")), "the old masters");
}

// Started by RECSORT after the sorts that follow a restore: the ID index
// sorted, the name index is asked for; the name index sorted, the program
// ends. Neither run reads a diskette or changes a data file (the indexes a
// restore leaves are in order already). A run that starts on such a request
// does the sort it names again first, as it may have been stopped during it.
TEST(Restore, TheRunsAfterTheSortsReadNoDisketteAndChangeNothing) {
  for (char phase : {'1', '2'}) {
    test::DisketteHarness h;
    MakeDepartment(h, 12);
    const auto before = Snapshot(h);
    RequestSort(h.session.dir, {"BACKREST", phase, phase == '1' ? "KWR28001.IDX" : "KWR28001.ADX",
                                phase == '1' ? 13.0f : 33.0f});
    h.user.Start();
    const RunResult result = h.Run("BACKREST");
    EXPECT_EQ(result.started, phase == '1'
                                  ? (std::vector<std::string>{"RECSORT", "BACKREST", "RECSORT",
                                                              "BACKREST", "UTILMENU"})
                                  : (std::vector<std::string>{"RECSORT", "BACKREST", "UTILMENU"}))
        << phase << ": " << result.message;
    EXPECT_EQ(h.console.ScreenId(), "KWS30000") << phase;
    EXPECT_EQ(Snapshot(h), before) << phase;
    EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT"))) << phase;
  }
}

// An empty master file: the confirmation is asked again for the detail, the
// indexes become empty with the masters, and the sorts follow as always.
TEST(Restore, AnEmptyMasterFileAsksAgainForTheDetail) {
  test::DisketteHarness h;
  // An empty master file and two groups of twelve details.
  test::WriteFileBytes(h.File("KWR28001.DAT"), "");
  test::WriteFileBytes(h.File("KWR28002.DAT"), std::string(24 * 515, '0'));
  BackUp(h, 362);
  test::WriteFileBytes(h.File("KWR28001.DAT"), "old");
  test::WriteFileBytes(h.File("KWR28001.IDX"), "    1000001  ");
  h.console.AddKeys("2A{ENTER}{ENTER}");
  RestoreUser(h);
  h.user.Start();
  const RunResult result = h.Run("BACKREST");
  EXPECT_EQ(result.started, (std::vector<std::string>{"BACKREST", "RECSORT", "BACKREST", "RECSORT",
                                                      "BACKREST", "UTILMENU"}))
      << result.message;
  EXPECT_EQ(h.user.Count("IS THIS THE CORRECT DISKETTE? (Y/N)"), 2);
  for (const char* name : {"KWR28001.DAT", "KWR28001.IDX", "KWR28001.ADX"}) {
    EXPECT_EQ(std::filesystem::file_size(h.File(name)), 0u) << name;
  }
  RecordFile eod = RecordFile::Open(h.File("EOD28.DAT"), 75);
  const EndOfDataCounters counters = ReadCounters(eod);
  EXPECT_EQ(counters.counter[MasterCounter], 0.0f);
  EXPECT_EQ(counters.counter[DetailCounter], 24.0f);
}

// The whole set read, its replacement cannot begin (the journal's scratch
// name is taken by a folder that cannot be removed): nothing was put in
// place, nothing read is left beside the files, and the fault that ends
// the run says that the data files are unchanged.
TEST(Restore, AReplacementThatCannotBeginChangesNothing) {
  test::DisketteHarness h;
  MakeDepartment(h, 12);
  BackUp(h, 362);
  MakeDepartment(h, 5);
  const auto before = Snapshot(h);
  const auto scratch = h.File(ReplaceJournalScratchFile);
  h.console.AddKeys("2A{ENTER}{ENTER}");
  h.user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", [&] {
    // Made after the start, which clears a scratch journal away.
    std::filesystem::create_directories(scratch / "taken");
    return std::string("Y");
  });
  RestoreUser(h);
  h.user.Start();
  const RunResult result = h.Run("BACKREST");
  std::filesystem::remove_all(scratch);
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.started, std::vector<std::string>{"BACKREST"});
  EXPECT_NE(result.message.find("; the data files are unchanged"), std::string::npos)
      << result.message;
  EXPECT_EQ(h.user.Count("RESTORE COMPLETE - CHECK RECORD COUNT"), 5);
  EXPECT_EQ(h.user.Count("ALL FILES SUCCESSFULLY RESTORED."), 0);
  EXPECT_EQ(Snapshot(h), before);
  for (const auto& entry : std::filesystem::directory_iterator(h.Dir())) {
    EXPECT_NE(entry.path().extension(), ".NEW") << entry.path();
  }
}

// The counters go in place with the files they count: counters 1 to 5 the
// record counts of the five files, counters 6 to 10 and the bytes behind
// them as they were on the disk.
TEST(Restore, TheCountersKeepWhatTheRestoreDoesNotSet) {
  test::DisketteHarness h;
  MakeDepartment(h, 4);
  BackUp(h, 362);
  EndOfDataCounters old;
  for (std::size_t i = 0; i < 10; ++i) old.counter[i] = static_cast<float>(100 + i);
  old.tail = std::string(35, 't');
  {
    RecordFile eod = CreateRecordFile(h.File("EOD28.DAT"), 75);
    WriteCounters(eod, old);
    eod.Close();
  }
  h.console.AddKeys("2A{ENTER}{ENTER}");
  RestoreUser(h);
  h.user.Start();
  h.Run("BACKREST");
  ASSERT_EQ(h.user.Count("ALL FILES SUCCESSFULLY RESTORED."), 1);
  RecordFile eod = RecordFile::Open(h.File("EOD28.DAT"), 75);
  const EndOfDataCounters restored = ReadCounters(eod);
  for (std::size_t i = 0; i < 10; ++i) {
    const float expected =
        i < 5 ? static_cast<float>(std::filesystem::file_size(h.File(BackedUp[i].name)) /
                                   static_cast<std::uintmax_t>(BackedUp[i].length))
              : old.counter[i];
    EXPECT_EQ(restored.counter[i], expected) << "counter " << i + 1;
  }
  EXPECT_EQ(restored.counter[MasterCounter], 4.0f);
  EXPECT_EQ(restored.counter[DetailCounter], 48.0f);
  EXPECT_EQ(restored.tail, old.tail);
  EXPECT_EQ(std::filesystem::file_size(h.File("EOD28.DAT")), 75u);
}

// The back-up holds no control record: a folder that lacks a whole one
// gets the blank one with the restored set, and the closing screen says
// how to give the titles; one that has a whole record keeps its file as
// it is.
TEST(Restore, AFolderWithoutAWholeControlRecordGetsTheBlankOne) {
  const std::string blank(200, ' ');
  const std::string titled = "FIRST   SECOND" + std::string(186, 't');
  const struct {
    const char* what;
    std::optional<std::string> control;  // std::nullopt: no file
    std::string after;
  } cases[] = {
      {"absent", std::nullopt, blank},
      {"empty", "", blank},
      {"cut short", std::string(150, 'c'), blank},
      {"whole", titled, titled},
      {"two records", titled + std::string(200, 'x'), titled + std::string(200, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::DisketteHarness h;
    MakeDepartment(h, 4);
    BackUp(h, 362);
    std::filesystem::remove(h.File("KWR28000.DAT"));
    if (c.control) test::WriteFileBytes(h.File("KWR28000.DAT"), *c.control);
    std::string closing;
    h.user.On("ALL FILES SUCCESSFULLY RESTORED.", [&] {
      closing = h.Screen();
      return std::string("{ENTER}");
    });
    h.console.AddKeys("2A{ENTER}{ENTER}");
    RestoreUser(h);
    h.user.Start();
    const RunResult result = h.Run("BACKREST");
    ASSERT_EQ(result.started.back(), "UTILMENU") << result.message;
    EXPECT_EQ(test::ReadFileBytes(h.File("KWR28000.DAT")), c.after);
    const bool blanked = c.after == blank;
    EXPECT_EQ(closing.find("THE TITLES ARE BLANK") != std::string::npos, blanked) << closing;
    if (!blanked) continue;
    ExpectScreen(closing, R"(











                 ALL FILES SUCCESSFULLY RESTORED.  THANK YOU.

                            PRESS ENTER TO CONTINUE


         THE TITLES ARE BLANK - SELECTION 8 (TITLE SELECTION) SETS THEM








)");
  }
}

TEST(Restore, TheRebuiltIdIndexHoldsEveryMasterSorted) {
  test::DisketteHarness h;
  std::string masters;
  for (const char* id : {"00017", "00005", "12345"}) {
    masters += std::string(id) + std::string(505, 'n');
  }
  test::WriteFileBytes(h.File("KWR28001.DAT"), masters);
  test::WriteFileBytes(h.File("KWR28002.DAT"), std::string(36 * 515, '0'));
  BackUp(h, 362);
  h.console.AddKeys("2A{ENTER}{ENTER}");
  RestoreUser(h);
  h.user.Start();
  h.Run("BACKREST");
  EXPECT_EQ(test::ReadFileBytes(h.File("KWR28001.IDX")),
            "    5000002  "
            "   17000001  "
            "12345000003  ");
  EXPECT_EQ(test::ReadFileBytes(h.File("KWR28001.ADX")).substr(0, 33),
            std::string(20, 'n') + "    5000002  ");
}

}  // namespace
}  // namespace ft
