// A program that writes new files beside the files they replace, stopped
// by a full disk: row 24 says that the disk is full, names the file and
// says that the data files are unchanged; the data folder holds exactly
// what it held before (nothing of the new files is left). What a run
// stopped dead leaves beside the files goes at the next start of the
// program that writes them.
#include "tests/support/full_disk.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "programs/purgedel/purge_files.h"
#include "programs/yearend/rollover.h"
#include "records/files.h"
#include "records/sort_request.h"
#include "storage/files.h"
#include "tests/diskette/diskette_support.h"
#include "tests/support/screen.h"
#include "tools/sample/sample.h"

namespace ft::test {
namespace {

// Every file of the data folder (not the drive folders), by name.
std::map<std::string, std::string> FolderBytes(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const std::string& name : FileNamesIn(dir)) files[name] = ReadFileBytes(dir / name);
  return files;
}

struct FullDiskRun {
  const char* program;
  // Queues the keys and rules of the run; the disk fills (LimitFileSize)
  // where the case says.
  void (*start)(DisketteHarness& h);
  const char* line;  // row 24 after the run
  // What the run needs besides the department, made before the folder is
  // looked at (the diskettes of a restore); none when null.
  void (*prepare)(DisketteHarness& h) = nullptr;
};

void PrintTo(const FullDiskRun& c, std::ostream* os) { *os << c.program; }

// The history set is written, and the disk fills as the transfer begins.
void YearEnd(DisketteHarness& h) {
  h.console.AddKeys("{ENTER}A362{ENTER}{ENTER}063089Y{ENTER}");
  h.user.On("DISKETTE FULL.", [&h] {
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  // Asked below the notice that the set is copied.
  h.user.On("TRANSFER FILES? (Y/N)", [] {
    LimitFileSize(100000);  // the detail file is 247,200 bytes
    return std::string("Y");
  });
  h.user.On("ALL FILES SUCCESSFULLY COPIED.", "{ENTER}");
  h.user.Start();
}

void Purge(DisketteHarness& h) {
  LimitFileSize(100000);
  h.console.AddKeys("YYY");
}

// The sort of the name index, asked for before the run.
void SortNameIndex(DisketteHarness&) {
  LimitFileSize(1000);  // the name index is 1,320 bytes
}

void RebuildNameDirectory(DisketteHarness&) {
  LimitFileSize(256);  // the directory is 570 bytes
}

// A back-up of the sample department on one diskette in drive A; then
// another department on the disk, which the restore would replace.
void BackedUp(DisketteHarness& h) {
  h.console.AddKeys("1A362{ENTER}{ENTER}120586Y{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}");
  h.Run("BACKREST");
  SampleOptions other;
  other.fighters = 30;
  other.deleted = 3;
  other.seed = 9;
  MakeSampleDepartment(h.Dir(), other);
}

// The sample's current year on one history diskette in drive A (the
// transfer answered "N"); then another department, with a history set of
// its own, on the disk.
void HistoryInTheDrive(DisketteHarness& h) {
  h.console.AddKeys("{ENTER}A362{ENTER}{ENTER}063089Y{ENTER}{ENTER}N");
  h.Run("YEAREND");
  SampleOptions other;
  other.fighters = 30;
  other.seed = 9;
  other.history = true;
  MakeSampleDepartment(h.Dir(), other);
}

// The restore confirmed; the disk fills as the first file is read.
void Restore(DisketteHarness& h) {
  h.console.AddKeys("2A{ENTER}{ENTER}");
  h.user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", [] {
    LimitFileSize(100000);  // the detail file is 247,200 bytes
    return std::string("Y");
  });
  h.user.On("RESTORE COMPLETE - CHECK RECORD COUNT", "{ENTER}");
  h.user.Start();
}

void HistoryRestore(DisketteHarness& h) {
  h.console.AddKeys("A{ENTER}{ENTER}");
  h.user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", [] {
    LimitFileSize(100000);  // the detail file is 247,200 bytes
    return std::string("Y");
  });
  h.user.Start();
}

// Runs the case's program on the sample department (three masters marked
// deleted) with the disk filling where the case says; the data folder's
// files before the run are in before.
Report RunOnFullDisk(const FullDiskRun& c, DisketteHarness& h,
                     std::map<std::string, std::string>& before) {
  SampleOptions options;
  options.deleted = 3;
  MakeSampleDepartment(h.Dir(), options);
  if (std::string(c.program) == "RECSORT") {
    RequestSort(h.Dir(), {"SORTNEXT", 'X', std::string(CurrentSet.nameIndex), 33});
  }
  if (c.prepare != nullptr) c.prepare(h);
  before = FolderBytes(h.Dir());
  return OnFullDisk([&](Report& r) {
    c.start(h);
    const RunResult result = h.Run(c.program);
    r["exit"] = std::to_string(result.exitStatus);
    r["message"] = result.message;
    r["screen"] = h.Screen();
  });
}

class FullDiskRuns : public ::testing::TestWithParam<FullDiskRun> {};

TEST_P(FullDiskRuns, SayTheDiskIsFullAndLeaveTheFolderAsItWas) {
  const FullDiskRun& c = GetParam();
  DisketteHarness h;
  std::map<std::string, std::string> before;
  const Report report = RunOnFullDisk(c, h, before);

  ASSERT_EQ(report.at("status"), "0") << (report.count("uncaught") ? report.at("uncaught") : "");
  EXPECT_EQ(report.at("exit"), "1") << report.at("message");
  EXPECT_EQ(MessageLine(report.at("screen")), c.line);
  EXPECT_NE(report.at("message").find("the disk is full; the data files are unchanged"),
            std::string::npos)
      << report.at("message");
  EXPECT_EQ(FolderBytes(h.Dir()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, FullDiskRuns,
    ::testing::Values(
        FullDiskRun{"YEAREND", YearEnd,
                    "DISK FULL - KWR28002.DAT.NEW NOT WRITTEN - DATA FILES UNCHANGED - PRESS ANY "
                    "KEY"},
        FullDiskRun{"PURGEDEL", Purge,
                    "DISK FULL - KWR28002.TMP NOT WRITTEN - DATA FILES UNCHANGED - PRESS ANY KEY"},
        FullDiskRun{"RECSORT", SortNameIndex,
                    "DISK FULL - KWSORT.TMP NOT WRITTEN - DATA FILES UNCHANGED - PRESS ANY KEY"},
        FullDiskRun{"SORTNEXT", RebuildNameDirectory,
                    "DISK FULL - ALF28001.TMP NOT WRITTEN - DATA FILES UNCHANGED - PRESS ANY "
                    "KEY"},
        FullDiskRun{"BACKREST", Restore,
                    "DISK FULL - KWR28002.DAT.NEW NOT WRITTEN - DATA FILES UNCHANGED - PRESS ANY "
                    "KEY",
                    BackedUp},
        FullDiskRun{"HISTREST", HistoryRestore,
                    "DISK FULL - HST28002.DAT.NEW NOT WRITTEN - DATA FILES UNCHANGED - PRESS ANY "
                    "KEY",
                    HistoryInTheDrive}),
    [](const ::testing::TestParamInfo<FullDiskRun>& info) {
      return std::string(info.param.program);
    });

// What the user sees when the purge meets the full disk: the purge's
// working screen, and the fault on row 24 until a key is pressed.
TEST(FullDiskRuns, ThePurgeScreen) {
  DisketteHarness h;
  std::map<std::string, std::string> before;
  const Report report = RunOnFullDisk({"PURGEDEL", Purge, ""}, h, before);
  ASSERT_EQ(report.at("status"), "0");
  ExpectScreen(report.at("screen"), R"(
                           ELIMINATING DELETED MASTERS










                                   PLEASE WAIT











DISK FULL - KWR28002.TMP NOT WRITTEN - DATA FILES UNCHANGED - PRESS ANY KEY

)");
}

struct Leftovers {
  const char* program;
  std::vector<std::string> names;
};

void PrintTo(const Leftovers& c, std::ostream* os) { *os << c.program; }

class LeftoversAtTheNextStart : public ::testing::TestWithParam<Leftovers> {};

// A run stopped dead (no chance to remove anything) leaves its new files;
// the next start of the program removes them before it does anything else.
TEST_P(LeftoversAtTheNextStart, AreRemoved) {
  const Leftovers& c = GetParam();
  Harness h;
  MakeSampleDepartment(h.Dir(), SampleOptions{});
  for (const std::string& name : c.names) WriteFileBytes(h.File(name), "left by a stopped run");
  h.Run(c.program);  // runs until it waits for a key the test does not give
  for (const std::string& name : c.names) {
    EXPECT_FALSE(std::filesystem::exists(h.File(name))) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, LeftoversAtTheNextStart,
    ::testing::Values(Leftovers{"YEAREND", RollOverNewFiles()},
                      Leftovers{"PURGEDEL", PurgeNewFiles()}, Leftovers{"RECSORT", {"KWSORT.TMP"}},
                      Leftovers{"SORTNEXT", {"ALF28001.TMP"}},
                      Leftovers{"BACKREST",
                                {"KWR28001.DAT.NEW", "KWR28001.IDX.NEW", "KWR28001.ADX.NEW",
                                 "KWR28002.DAT.NEW", "KWR28003.DAT.NEW", "KWR28004.DAT.NEW",
                                 "KWR28005.DAT.NEW", "EOD28.DAT.NEW"}},
                      Leftovers{"HISTREST",
                                {"HST28001.DAT.NEW", "HST28001.IDX.NEW", "HST28001.ADX.NEW",
                                 "HST28002.DAT.NEW", "HST28003.DAT.NEW", "HST28004.DAT.NEW",
                                 "HST28005.DAT.NEW", "HST28000.DAT.NEW", "EODH28.DAT.NEW"}}),
    [](const ::testing::TestParamInfo<Leftovers>& info) {
      return std::string(info.param.program);
    });

}  // namespace
}  // namespace ft::test
