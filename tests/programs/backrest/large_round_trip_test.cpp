// The largest department the files allow, backed up to diskettes of the
// largest capacity and restored through the sort to the same bytes.
#include <gtest/gtest.h>

#include <chrono>

#include "records/files.h"
#include "tests/diskette/diskette_support.h"
#include "tests/diskette/diskette_waits.h"
#include "tools/sample/sample.h"

namespace ft {
namespace {

TEST(LargeDepartment, BackUpAndRestoreOf32767FireFighters) {
  test::DisketteHarness h;
  MakeSampleDepartment(h.Dir(), SampleOptions{32767, 250, 11, false});
  const char* const names[] = {"KWR28000.DAT", "KWR28001.DAT", "KWR28001.IDX",
                               "KWR28001.ADX", "KWR28002.DAT", "KWR28003.DAT",
                               "KWR28004.DAT", "KWR28005.DAT", "EOD28.DAT"};
  std::map<std::string, std::string> before;
  for (const char* name : names) before[name] = test::ReadFileBytes(h.File(name));

  h.console.AddKeys("1A1200{ENTER}{ENTER}122286Y{ENTER}");
  // What the waits for the second and the last diskette say of the set.
  std::string second;
  std::string last;
  h.user.On("DISKETTE FULL.", [&] {
    last = test::DisketteCountShown(h.Screen());
    if (second.empty()) second = last;
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  h.user.On("BACK-UP COMPLETE - LOG RECORD COUNT", "{ENTER}");
  h.user.On("ALL FILES SUCCESSFULLY BACKED UP.", "{ENTER}");
  h.user.Start();
  RunResult result = h.Run("BACKREST");
  ASSERT_EQ(h.user.Count("ALL FILES SUCCESSFULLY BACKED UP."), 1) << result.message;
  const int diskettes = std::stoi(h.shelf.Current());
  EXPECT_GT(diskettes, 190);
  EXPECT_EQ(second, "DISKETTE 2 OF 197");
  EXPECT_EQ(last, diskettes <= 197
                      ? "DISKETTE " + std::to_string(diskettes) + " OF 197"
                      : "DISKETTE " + std::to_string(diskettes) + " (MORE THAN ESTIMATED)");

  // The disk loses its files; the set is read back from its first diskette.
  for (const char* name : names) {
    if (std::string(name) != "KWR28000.DAT") test::WriteFileBytes(h.File(name), "old");
  }
  test::ScreenUser user{h.console};
  h.shelf.Insert("1");
  h.console.AddKeys("2A{ENTER}{ENTER}");
  user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", "Y");
  std::string lastRead;
  user.On("END OF DISKETTE.", [&] {
    lastRead = test::DisketteCountShown(h.Screen());
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  user.On("RESTORE COMPLETE - CHECK RECORD COUNT", "{ENTER}");
  user.On("ALL FILES SUCCESSFULLY RESTORED.", "{ENTER}");
  user.Start();
  result = h.Run("BACKREST");
  ASSERT_EQ(user.Count("ALL FILES SUCCESSFULLY RESTORED."), 1) << result.message;
  EXPECT_EQ(lastRead, "DISKETTE " + std::to_string(diskettes - 1) + " READ");
  for (const char* name : names) {
    EXPECT_TRUE(test::ReadFileBytes(h.File(name)) == before[name]) << name;
  }
}

}  // namespace
}  // namespace ft
