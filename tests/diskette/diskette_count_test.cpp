// The row of the diskette waits that says which diskette of its set a run
// is at: the diskette wanted and the estimate while a set is written, the
// last diskette read while it is read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diskette/run_state.h"
#include "diskette/set_count.h"
#include "diskette/write.h"
#include "form/form.h"
#include "tests/diskette/diskette_support.h"
#include "tests/diskette/diskette_waits.h"
#include "tests/support/screen.h"
#include "tools/sample/sample.h"

namespace ft {
namespace {

using test::DisketteHarness;
using test::ExpectScreen;

TEST(DisketteCount, WhatTheRowSays) {
  struct Case {
    DisketteSetCount count;
    const char* text;
  };
  const Case cases[] = {
      {WritingSet(197), "DISKETTE 1 OF 197"},
      {{SetCounting::Writing, 197, 197}, "DISKETTE 197 OF 197"},
      // A set that runs past the estimate (the headers, the room kept for a
      // whole batch) says so instead of a count that no longer holds.
      {{SetCounting::Writing, 198, 197}, "DISKETTE 198 (MORE THAN ESTIMATED)"},
      {{SetCounting::Writing, 32767, 1}, "DISKETTE 32767 (MORE THAN ESTIMATED)"},
      {{SetCounting::Writing, 3, 0}, "DISKETTE 3"},
      // Reading, the set's size is not known before its end.
      {ReadingSet(), ""},
      {{SetCounting::Reading, 1, 0}, "DISKETTE 1 READ"},
      {{SetCounting::Reading, 198, 0}, "DISKETTE 198 READ"},
      {{SetCounting::None, 4, 9}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DisketteCountText(c.count), c.text)
        << "diskette " << c.count.diskette << " estimated " << c.count.estimated;
    EXPECT_LE(std::string(c.text).size(), 80u);
  }
}

// A set written to many diskettes and read back: the programs, their keys
// up to the first wait, and the counts expected at the first, a middle and
// the last wait of each run.
struct SetCase {
  const char* name;
  const char* writer;
  std::string writeKeys;  // up to the wait for the first diskette
  const char* end;        // the rule that answers the end of the writing run
  std::string_view fullWait;
  const char* reader;
  const char* readKeys;  // up to the wait for the first diskette
  // The counts at the waits of the writing run: the first, the one in the
  // middle, the last.
  const char* firstWritten;
  const char* middleWritten;
  const char* lastWritten;
};

void PrintTo(const SetCase& c, std::ostream* out) { *out << c.name; }

// 200 fire fighters on diskettes of 60 thousand bytes: the set outruns the
// estimate, as the room kept for a batch of five records goes unused.
const SetCase SetCases[] = {
    {"BackUpAndRestore", "BACKREST", "1A60{ENTER}{ENTER}120586Y", "ALL FILES SUCCESSFULLY",
     test::BackUpDisketteFull, "BACKREST", "2A{ENTER}", "DISKETTE 1 OF 24", "DISKETTE 14 OF 24",
     "DISKETTE 26 (MORE THAN ESTIMATED)"},
    {"YearEndAndHistoryRestore", "YEAREND", "{ENTER}A60{ENTER}{ENTER}063089Y",
     "TRANSFER FILES? (Y/N)", test::YearEndDisketteFull, "HISTREST", "A{ENTER}", "DISKETTE 1 OF 25",
     "DISKETTE 14 OF 25", "DISKETTE 26 (MORE THAN ESTIMATED)"},
};

class ManyDiskettes : public ::testing::TestWithParam<SetCase> {};

TEST_P(ManyDiskettes, EveryWaitCountsTheDiskettesOfTheSet) {
  const SetCase& c = GetParam();
  DisketteHarness h;
  SampleOptions options;
  options.fighters = 200;
  options.seed = 5;
  MakeSampleDepartment(h.Dir(), options);

  // Writing: the wait for the first diskette, then every DISKETTE FULL.
  std::vector<std::string> written;
  std::string middleScreen;
  h.console.AddKeys(c.writeKeys);
  h.console.AddAction([&] { written.push_back(test::DisketteCountShown(h.Screen())); });
  h.console.AddKeys("{ENTER}");
  h.user.On("DISKETTE FULL.", [&] {
    written.push_back(test::DisketteCountShown(h.Screen()));
    if (written.size() == 14) middleScreen = h.Screen();
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  h.user.On("BACK-UP COMPLETE - LOG RECORD COUNT", "{ENTER}");
  h.user.On("TRANSFER FILES? (Y/N)", "N");
  h.user.On("ALL FILES SUCCESSFULLY", "{ENTER}");
  h.user.Start();
  RunResult result = h.Run(c.writer);
  ASSERT_EQ(h.user.Count(c.end), 1) << result.message;
  const int diskettes = std::stoi(h.shelf.Current());
  ASSERT_EQ(written.size(), static_cast<std::size_t>(diskettes));
  for (std::size_t i = 0; i < written.size(); ++i) {
    // Each wait names the diskette it wants, the next one of the set.
    EXPECT_EQ(written[i].rfind("DISKETTE " + std::to_string(i + 1) + " ", 0), 0u) << written[i];
  }
  EXPECT_EQ(written.front(), c.firstWritten);
  EXPECT_EQ(written[13], c.middleWritten);
  EXPECT_EQ(written.back(), c.lastWritten);
  ExpectScreen(middleScreen, test::WithDisketteCount(c.fullWait, c.middleWritten));

  // Reading it back from its first diskette: every END OF DISKETTE names
  // the diskette just read.
  test::ScreenUser user{h.console};
  h.shelf.Insert("1");
  std::vector<std::string> read;
  std::string middleRead;
  h.console.AddKeys(c.readKeys);
  h.console.AddAction([&] { read.push_back(test::DisketteCountShown(h.Screen())); });
  h.console.AddKeys("{ENTER}");
  user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", "Y");
  user.On("END OF DISKETTE.", [&] {
    read.push_back(test::DisketteCountShown(h.Screen()));
    if (read.size() == 14) middleRead = h.Screen();
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  user.On("RESTORE COMPLETE - CHECK RECORD COUNT", "{ENTER}");
  user.On("ALL FILES SUCCESSFULLY RESTORED.", "{ENTER}");
  user.Start();
  result = h.Run(c.reader);
  ASSERT_EQ(user.Count("ALL FILES SUCCESSFULLY RESTORED."), 1) << result.message;
  // The wait for the first diskette, where nothing read is told, and one
  // END OF DISKETTE for every further diskette.
  ASSERT_EQ(read.size(), static_cast<std::size_t>(diskettes));
  EXPECT_EQ(read.front(), "");
  for (std::size_t i = 1; i < read.size(); ++i) {
    EXPECT_EQ(read[i], "DISKETTE " + std::to_string(i) + " READ");
  }
  EXPECT_EQ(read.back(), "DISKETTE " + std::to_string(diskettes - 1) + " READ");
  EXPECT_EQ(std::stoi(h.shelf.Current()), diskettes);
  ExpectScreen(middleRead, test::WithDisketteCount(test::RestoreEndOfDiskette, "DISKETTE 13 READ"));
}

INSTANTIATE_TEST_SUITE_P(Sets, ManyDiskettes, ::testing::ValuesIn(SetCases),
                         [](const ::testing::TestParamInfo<SetCase>& info) {
                           return std::string(info.param.name);
                         });

// A wrong first diskette after some files were read starts the restore
// again from the set's first diskette, and the count with it.
TEST(DisketteCount, ARestoreStartedAgainCountsFromItsFirstDiskette) {
  DisketteHarness h;
  SampleOptions options;
  options.fighters = 12;
  MakeSampleDepartment(h.Dir(), options);
  h.console.AddKeys("1A5{ENTER}{ENTER}120586Y{ENTER}");
  h.user.On("DISKETTE FULL.", [&h] {
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  h.user.On("BACK-UP COMPLETE - LOG RECORD COUNT", "{ENTER}");
  h.user.On("ALL FILES SUCCESSFULLY BACKED UP.", "{ENTER}");
  h.user.Start();
  ASSERT_EQ(h.Run("BACKREST").started.back(), "UTILMENU");

  // After the masters and the detail an empty diskette is offered for the
  // summary; then diskette 1 again.
  test::ScreenUser user{h.console};
  h.shelf.Insert("1");
  h.console.AddKeys("2A{ENTER}{ENTER}");
  int completes = 0;
  std::string atTheWrongOne;
  std::vector<std::string> endOfDiskette;
  user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", "Y");
  user.On("RESTORE COMPLETE - CHECK RECORD COUNT", [&] {
    if (++completes == 2) h.shelf.Insert("blank");
    return std::string("{ENTER}");
  });
  user.On("PLEASE INSERT CORRECT DISKETTE", [&] {
    atTheWrongOne = test::DisketteCountShown(h.Screen());
    h.shelf.Insert("1");
    return std::string("{ENTER}");
  });
  user.On("END OF DISKETTE.", [&] {
    endOfDiskette.push_back(test::DisketteCountShown(h.Screen()));
    // The first one after the restore began again: the user stops there.
    if (!atTheWrongOne.empty()) return std::string();
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  user.Start();
  h.Run("BACKREST");
  ASSERT_GE(endOfDiskette.size(), 2u);
  EXPECT_EQ(endOfDiskette.front(), "DISKETTE 1 READ");
  // Every END OF DISKETTE before it moved on by one, and the diskette the
  // detail ended on was read as well.
  EXPECT_EQ(atTheWrongOne, "DISKETTE " + std::to_string(endOfDiskette.size()) + " READ");
  EXPECT_EQ(endOfDiskette.back(), "DISKETTE 1 READ");
}

// The year-end's counters going alone on a further diskette: its wait
// counts that diskette, once, however often the full one is left in the
// drive.
TEST(DisketteCount, TheCountersOnAFurtherDisketteCountItOnce) {
  DisketteHarness h;
  test::WriteFileBytes(h.File("EOD28.DAT"), std::string(75, 'c'));
  Form form(h.console, true);
  DisketteRun run(h.session, form);
  run.drive = 'A';
  run.dateStamp = 63089;
  run.usable = 990;
  run.remaining = 75;
  run.disketteNumber = 1;
  run.setCount = WritingSet(3);
  run.setCount.diskette = 3;
  test::WriteFileBytes(h.shelf.PathOf("1", "HST28000.DAT"),
                       PackDisketteHeader({63089, 1, -1}, 200));
  std::vector<std::string> counts;
  h.user.On("DISKETTE FULL.", [&] {
    counts.push_back(test::DisketteCountShown(h.Screen()));
    if (counts.size() == 2) h.shelf.Insert("2");
    return std::string("{ENTER}");
  });
  h.user.Start();
  EXPECT_EQ(WriteSingleRecordFile(run, "EOD28.DAT", 75, "EODH28.DAT", "HST28000.DAT"),
            WriteEnd::Written);
  EXPECT_EQ(counts, (std::vector<std::string>{"DISKETTE 4 (MORE THAN ESTIMATED)",
                                              "DISKETTE 4 (MORE THAN ESTIMATED)"}));
  EXPECT_EQ(run.setCount.diskette, 4);
}

}  // namespace
}  // namespace ft
