// Sound departments give no line and status 0, whichever sets are checked,
// and the check changes and creates nothing; also after the programs have
// purged, closed the year and restored the history set.
#include <gtest/gtest.h>

#include "tests/diskette/diskette_support.h"
#include "tests/tools/check/check_support.h"
#include "tools/sample/sample.h"

namespace ft {
namespace {

using test::Check;

void ExpectSound(const std::filesystem::path& dir, const std::vector<std::string>& options,
                 const std::string& what) {
  const auto before = test::FolderBytes(dir);
  std::vector<std::string> args = options;
  args.push_back(dir.string());
  const test::CheckRun run = Check(args);
  EXPECT_EQ(run.status, 0) << what;
  EXPECT_EQ(run.out, "") << what;
  EXPECT_EQ(run.err, "") << what;
  EXPECT_EQ(test::FolderBytes(dir), before) << what;
}

TEST(CheckSound, SampleDepartmentsGiveNothing) {
  const struct {
    const char* what;
    SampleOptions options;
  } cases[] = {
      {"one fire fighter", {.fighters = 1}},
      {"40, 3 deleted", {.fighters = 40, .deleted = 3, .seed = 5}},
      {"300 with history, 25 deleted",
       {.fighters = 300, .deleted = 25, .seed = 9, .history = true}},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    MakeSampleDepartment(dir.path(), c.options);
    ExpectSound(dir.path(), {}, c.what);
    ExpectSound(dir.path(), {"--set", "current"}, c.what);
    if (c.options.history) ExpectSound(dir.path(), {"--set", "history"}, c.what);
  }
}

TEST(CheckSound, WhatTheProgramsWriteHoldsItsEncoding) {
  test::TempDir dir;
  MakeSampleDepartment(dir.path(), {.fighters = 3});
  // A rate below 0.01 as the rate maintenance writes it, in exponent form;
  // a time lost and a title in Latin-1; a master marked deleted in lower case.
  test::Poke(dir.path() / "KWR28005.DAT", 5, ZeroFill(0.0075f, 7));
  test::Poke(dir.path() / "KWR28005.DAT", 200 + 173, "3 D\xC9PART");
  test::Poke(dir.path() / "KWR28000.DAT", 64, "\xC9QPT");
  test::Poke(dir.path() / "KWR28001.DAT", 495, "d");
  ASSERT_EQ(test::BytesAt(dir.path() / "KWR28005.DAT", 5, 7), "7.5E-03");
  ExpectSound(dir.path(), {}, "values as the programs write them");
}

// The answers of a year-end to drive A, and of the history restore after it.
void CloseTheYear(test::DisketteHarness& h) {
  h.console.AddKeys("{ENTER}A100{ENTER}{ENTER}063089Y{ENTER}");
  h.user.On("DISKETTE FULL.", [&h] {
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  h.user.On("TRANSFER FILES? (Y/N)", "Y");
  h.user.On("ALL FILES SUCCESSFULLY COPIED.", "{ENTER}");
  h.user.Start();
  ASSERT_EQ(h.Run("YEAREND").started, (std::vector<std::string>{"YEAREND", "UTILMENU"}));
}

void RestoreTheHistory(test::DisketteHarness& h) {
  h.shelf.Insert("1");
  h.console.AddKeys("A{ENTER}{ENTER}");
  h.user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", "Y");
  h.user.On("END OF DISKETTE.", [&h] {
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  h.user.On("ALL FILES SUCCESSFULLY RESTORED.", "{ENTER}");
  h.user.Start();
  ASSERT_EQ(h.Run("HISTREST").started, (std::vector<std::string>{"HISTREST", "UTILMENU"}));
}

TEST(CheckSound, AfterAPurgeAYearEndAndAHistoryRestoreThroughThePrograms) {
  test::DisketteHarness h;
  MakeSampleDepartment(h.Dir(), {.fighters = 60, .deleted = 5, .seed = 7});
  ExpectSound(h.Dir(), {}, "the sample");

  h.console.AddKeys("YNYYN{F1}");
  const RunResult purge = h.Run("PURGEDEL");
  ASSERT_EQ(purge.exitStatus, 0) << purge.message;
  ASSERT_EQ(test::ReadFileBytes(h.File("KWR28001.DAT")).size(), 57u * 510);
  ExpectSound(h.Dir(), {}, "after the purge");

  CloseTheYear(h);
  ExpectSound(h.Dir(), {}, "after the year-end");
  RestoreTheHistory(h);
  ASSERT_TRUE(std::filesystem::exists(h.File("HST28002.DAT")));
  ExpectSound(h.Dir(), {}, "after the history restore");
  ExpectSound(h.Dir(), {"--set", "history"}, "the history set alone");
}

}  // namespace
}  // namespace ft
