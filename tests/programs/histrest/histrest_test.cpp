// The history restore, and the whole year: a sample department's year-end
// to drive A and its history restore give the sample's own history set,
// and the same report.
#include <gtest/gtest.h>

#include "reportframe/report_date.h"
#include "tests/diskette/diskette_support.h"
#include "tests/diskette/diskette_waits.h"
#include "tests/support/screen.h"
#include "tools/sample/sample.h"

namespace ft {
namespace {

using test::ExpectScreen;

// The snapshots and RemoveHistory both go by this list. A file of the set that is left out here
// would be neither compared nor removed before a restore.
const char* const HistoryFiles[] = {"HST28000.DAT", "HST28001.DAT", "HST28001.IDX",
                                    "HST28001.ADX", "HST28002.DAT", "HST28003.DAT",
                                    "HST28004.DAT", "HST28005.DAT", "EODH28.DAT"};

std::map<std::string, std::string> HistorySnapshot(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const char* name : HistoryFiles) files[name] = test::ReadFileBytes(dir / name);
  return files;
}

// The seed is fixed, so two calls with the same number of fire fighters describe the same
// department. The first test relies on this when it makes the sample a second time in another
// folder.
SampleOptions Department(int fighters) {
  SampleOptions options;
  options.fighters = fighters;
  options.deleted = 2;
  options.seed = 7;
  options.history = true;
  return options;
}

// Runs the year-end to drive A with the given diskette capacity: 100 spreads the set of 40 fire
// fighters over several diskettes, while 1200 holds that of 5 on one. The opening keys are queued;
// the later prompts are answered by rules, as the number of diskettes is not fixed here. The
// current files are transferred only if transfer is "Y".
void WriteHistorySet(test::DisketteHarness& h, int capacity, const char* transfer = "N") {
  h.console.AddKeys("{ENTER}A" + std::to_string(capacity) + "{ENTER}{ENTER}063089Y{ENTER}");
  h.user.On("DISKETTE FULL.", [&h] {
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  h.user.On("TRANSFER FILES? (Y/N)", transfer);
  h.user.On("ALL FILES SUCCESSFULLY COPIED.", "{ENTER}");
  h.user.Start();
  const RunResult result = h.Run("YEAREND");
  // A failed ASSERT leaves only this helper, not the test that called it, so the tests go on to
  // check the shelf or the restored files themselves.
  ASSERT_EQ(result.started, (std::vector<std::string>{"YEAREND", "UTILMENU"})) << result.message;
}

// Only sets the rules. The caller queues the keys for the drive and the first diskette, puts
// diskette 1 in the drive if another is there, and calls Start before the run.
void RestoreUser(test::DisketteHarness& h) {
  h.user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", "Y");
  h.user.On("END OF DISKETTE.", [&h] {
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  h.user.On("ALL FILES SUCCESSFULLY RESTORED.", "{ENTER}");
}

// The remove of std::filesystem returns false for a file that does not exist, so an incomplete set
// is no error here.
void RemoveHistory(const std::filesystem::path& dir) {
  for (const char* name : HistoryFiles) std::filesystem::remove(dir / name);
}

TEST(HistoryRestore, TheWholeYearGivesBackTheSamplesHistorySetAndItsReport) {
  test::DisketteHarness h;
  MakeSampleDepartment(h.Dir(), Department(40));
  // The snapshot has to be taken before the set is removed: it is what the restored files are
  // compared with at the end.
  const auto sampleHistory = HistorySnapshot(h.Dir());
  RemoveHistory(h.Dir());
  WriteHistorySet(h, 100, "Y");
  // With more than two diskettes the restore has to ask for a change more than once.
  ASSERT_GT(std::stoi(h.shelf.Current()), 2);

  // The year-end left its last diskette in the drive, but the restore begins with the first.
  h.shelf.Insert("1");
  h.console.AddKeys("A{ENTER}{ENTER}");
  RestoreUser(h);
  h.user.Start();
  const RunResult result = h.Run("HISTREST");
  EXPECT_EQ(result.started, (std::vector<std::string>{"HISTREST", "UTILMENU"})) << result.message;
  // The date is confirmed for the first diskette only, however many follow.
  EXPECT_EQ(h.user.Count("IS THIS THE CORRECT DISKETTE? (Y/N)"), 1);
  EXPECT_EQ(h.user.Count("ALL FILES SUCCESSFULLY RESTORED."), 1);
  EXPECT_EQ(HistorySnapshot(h.Dir()), sampleHistory);

  // The monthly activity report of October, all personnel, from the restored
  // set and from the sample's own.
  auto report = [](const std::filesystem::path& dir, Session& session, ScriptedConsole& console,
                   MemoryPrinter& printer) {
    // Both reports get the same date, so that a difference can come only from the history sets
    // they read.
    WriteReportDate(dir / "HDRREC.DAT", MakeReportDate(7, 4, 89));
    console.AddKeys("10YN{F1}");
    RunPrograms(session, "RPTMIND");
    return printer.Bytes();
  };
  const std::string restored = report(h.Dir(), h.session, h.console, h.printer);
  test::Harness sample;
  MakeSampleDepartment(sample.Dir(), Department(40));
  const std::string own = report(sample.Dir(), sample.session, sample.console, sample.printer);
  // Two empty reports would be equal as well, so this makes sure that something was printed.
  EXPECT_FALSE(own.empty());
  EXPECT_EQ(restored, own);
}

TEST(HistoryRestore, ASetOnOneDisketteAsksOnceAndNeedsNoChange) {
  test::DisketteHarness h;
  MakeSampleDepartment(h.Dir(), Department(5));
  const auto sampleHistory = HistorySnapshot(h.Dir());
  RemoveHistory(h.Dir());
  WriteHistorySet(h, 1200);
  ASSERT_EQ(h.shelf.Current(), "1");
  std::string asked;
  h.console.AddKeys("A{ENTER}");
  std::string insert;
  // The action stands in the queue between the keys, so it takes the screen after the drive is
  // entered and before ENTER confirms the diskette.
  h.console.AddAction([&] { insert = h.Screen(); });
  h.console.AddKeys("{ENTER}");
  // RestoreUser is not used here because this answer also has to keep the screen. There is no rule
  // for END OF DISKETTE either, as a set on one diskette should not ask for another.
  h.user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", [&] {
    asked = h.Screen();
    return std::string("Y");
  });
  h.user.On("ALL FILES SUCCESSFULLY RESTORED.", "{ENTER}");
  h.user.Start();
  h.Run("HISTREST");
  ExpectScreen(insert, R"(
KWS30001                                                              F1 = MENU










                             INSERT BACK-UP DISKETTE

                                 AND PRESS ENTER











)");
  ExpectScreen(asked, R"(











                                   PLEASE WAIT

                      THIS BACK-UP WAS CREATED ON 06-30-89
                      IS THIS THE CORRECT DISKETTE? (Y/N) _










)");
  EXPECT_EQ(h.user.Count("IS THIS THE CORRECT DISKETTE? (Y/N)"), 1);
  EXPECT_EQ(HistorySnapshot(h.Dir()), sampleHistory);
}

// A set written from a department without a control record (before the
// year-end gave such a set the blank one) holds the header of
// HST28000.DAT alone: the restored set gets the blank record, and a report
// printed from it finds the history set and shows blank titles.
TEST(HistoryRestore, ASetWithoutItsControlRecordGetsTheBlankOne) {
  test::DisketteHarness h;
  MakeSampleDepartment(h.Dir(), Department(5));
  RemoveHistory(h.Dir());
  WriteHistorySet(h, 1200);
  ASSERT_EQ(h.shelf.Current(), "1");
  const auto onDiskette = h.File("drives/A/HST28000.DAT");
  // The first 200 bytes are the header, so this cuts off the control record behind it.
  test::WriteFileBytes(onDiskette, test::ReadFileBytes(onDiskette).substr(0, 200));
  h.console.AddKeys("A{ENTER}{ENTER}");
  RestoreUser(h);
  h.user.Start();
  h.Run("HISTREST");
  ASSERT_EQ(h.user.Count("ALL FILES SUCCESSFULLY RESTORED."), 1);
  // The header stays on the diskette: the restored file is the 200 blanks of the record and
  // nothing else.
  EXPECT_EQ(test::ReadFileBytes(h.File("HST28000.DAT")), std::string(200, ' '));
  // The new file has taken its final name, so no copy is left beside it.
  EXPECT_FALSE(std::filesystem::exists(h.File("HST28000.DAT.NEW")));

  WriteReportDate(h.File("HDRREC.DAT"), MakeReportDate(7, 4, 89));
  h.console.AddKeys("10YN{F1}");
  const RunResult report = h.Run("RPTMCAT");
  EXPECT_EQ(report.started, (std::vector<std::string>{"RPTMCAT", "RPTMENU"})) << report.message;
  EXPECT_FALSE(h.printer.Bytes().empty());
}

TEST(HistoryRestore, AMissingSecondFileStartsTheRestoreAgainFromTheFirst) {
  test::DisketteHarness h;
  MakeSampleDepartment(h.Dir(), Department(5));
  const auto sampleHistory = HistorySnapshot(h.Dir());
  RemoveHistory(h.Dir());
  WriteHistorySet(h, 1200);
  // The file is kept outside the drive folder under another name, so the restore cannot find it
  // until the rule below moves it back.
  const auto aside = h.Dir() / "HST28001.IDX.aside";
  std::filesystem::rename(h.shelf.PathOf("1", "HST28001.IDX"), aside);
  std::string wrong;
  std::string typed;
  int offers = 0;
  h.console.AddKeys("A{ENTER}{ENTER}");
  h.user.On("WRONG DISKETTE - REQUESTED FILE IS NOT ON THIS DISKETTE", [&] {
    // The first time, the answer is a letter without ENTER, so the wait goes on and the rule is
    // asked again. The second time, it takes the screen with the x on it, puts the file back and
    // presses ENTER.
    if (offers++ == 0) {
      wrong = h.Screen();
      return std::string("x");
    }
    // What is typed at this wait is shown at row 23.
    typed = h.Screen();
    std::filesystem::rename(aside, h.shelf.PathOf("1", "HST28001.IDX"));
    return std::string("{ENTER}");
  });
  RestoreUser(h);
  h.user.Start();
  h.Run("HISTREST");
  ExpectScreen(wrong,
               test::WithDisketteCount(test::RestoreFileNotOnTheDiskette, "DISKETTE 1 READ"));
  ExpectScreen(typed, R"(








             WRONG DISKETTE - REQUESTED FILE IS NOT ON THIS DISKETTE



           PLEASE INSERT CORRECT DISKETTE AND PRESS 'ENTER' WHEN READY


                                DISKETTE 1 READ






x
                      OR PRESS 'F1' TO ABANDON THE RESTORE

)");
  // The restore starts over from the first file, so the date is confirmed a second time.
  EXPECT_EQ(h.user.Count("IS THIS THE CORRECT DISKETTE? (Y/N)"), 2);
  EXPECT_EQ(HistorySnapshot(h.Dir()), sampleHistory);
}

TEST(HistoryRestore, CountersOnAFurtherDisketteAreAskedFor) {
  test::DisketteHarness h;
  MakeSampleDepartment(h.Dir(), Department(5));
  const auto sampleHistory = HistorySnapshot(h.Dir());
  RemoveHistory(h.Dir());
  WriteHistorySet(h, 1200);
  // As the year-end leaves it when the counters went on a further
  // diskette: an empty EODH28.DAT on the full one, the record on the next.
  h.shelf.Insert("2");
  std::filesystem::rename(h.shelf.PathOf("1", "EODH28.DAT"), h.shelf.PathOf("2", "EODH28.DAT"));
  test::WriteFileBytes(h.shelf.PathOf("1", "EODH28.DAT"), "");
  // The drive has to hold diskette 1 again when the restore begins; the rule for END OF DISKETTE
  // then moves on to the next label, 2.
  h.shelf.Insert("1");
  h.console.AddKeys("A{ENTER}{ENTER}");
  RestoreUser(h);
  h.user.Start();
  h.Run("HISTREST");
  // The empty counters file on diskette 1 must not be taken for the record: it has to lead to
  // exactly one request for the next diskette.
  EXPECT_EQ(h.user.Count("END OF DISKETTE."), 1);
  EXPECT_EQ(HistorySnapshot(h.Dir()), sampleHistory);
}

TEST(HistoryRestore, DecliningGoesBackToTheDriveScreenWithNothingChanged) {
  test::DisketteHarness h;
  MakeSampleDepartment(h.Dir(), Department(5));
  // The set is not removed in this test, so the files on the disk are the ones a declined restore
  // must leave alone. The year-end, with its transfer answered N, must not touch them either.
  const auto sampleHistory = HistorySnapshot(h.Dir());
  WriteHistorySet(h, 1200);
  h.console.AddKeys("A{ENTER}{ENTER}");
  h.user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", "N");
  h.user.Start();
  // No key is left after the N, so the run stops at the screen it went back to, which is the one
  // checked here.
  h.Run("HISTREST");
  // The letter stays: the drive field is skipped in this run.
  EXPECT_EQ(h.console.ScreenId(), "KWS30008");
  ExpectScreen(h.console, R"(
KWS30008                         RESTORE                              F1 = MENU


                    ENTER DISKETTE DRIVE DESIGNATION (A-P) A












                   PRESS 'ENTER' TO CONTINUE OR 'F3' TO ABORT








)");
  EXPECT_EQ(HistorySnapshot(h.Dir()), sampleHistory);
}

}  // namespace
}  // namespace ft
