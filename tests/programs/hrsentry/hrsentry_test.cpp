// The entry of training hours by fire fighter through the dispatcher: the
// screens, the exact bytes written (the cells entered and no other byte),
// the refusals, F1 without writing and the change log's lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

#include "records/change_log.h"
#include "records/control.h"
#include "records/department.h"
#include "records/detail.h"
#include "records/files.h"
#include "records/format.h"
#include "records/rates.h"
#include "storage/record_file.h"
#include "tests/programs/hours_fixture.h"
#include "tests/support/department.h"
#include "tests/support/harness.h"
#include "tests/support/screen.h"

namespace ft::test {
namespace {

// Plays key scripts into the HRSENTRY program and compares the screen, the cursor and the bytes of
// the department's files with what is expected. An EntryRun does all its work in the constructor,
// so a test builds one and then only looks at what the run left behind. The state shared by the
// checks is the copy of the folder taken just before the program starts. Expected detail bytes are
// built from that copy with WithCell, so a stray byte anywhere else in the file fails the
// comparison. A script that stops early leaves the program waiting, which is how the tests look at
// screens in mid-entry.
struct EntryRun {
  Harness h;
  Department d = ThreePeople();
  std::map<std::string, std::string> before;
  RunResult result;

  // The order matters: the department is written first, change may then damage it, and the copy is
  // taken last. Files a test cuts or removes are therefore part of the starting state and do not
  // count as something the program did.
  explicit EntryRun(const std::string& keys, const std::function<void(EntryRun&)>& change = {}) {
    d.Write(h.Dir());
    WriteTitles(h.Dir());
    if (change) change(*this);
    before = FilesIn(h.Dir());
    h.console.AddKeys(keys);
    result = h.Run("HRSENTRY");
  }
  // Reads the file anew at each call, so it gives the state after the run; the state before it is
  // in before.
  std::string Detail() { return ReadFileBytes(h.File("KWR28002.DAT")); }
  std::string Log() { return ReadFileBytes(h.File("CHANGES.CSV")); }
  // Every file but the detail file and the log is as it was.
  void ExpectOthersUnchanged() {
    std::map<std::string, std::string> after = FilesIn(h.Dir());
    // The log is taken out of this side only. The folder has no log before a run, so a fixture
    // that began to write one would make the two maps differ.
    after.erase("CHANGES.CSV");
    after.erase("KWR28002.DAT");
    std::map<std::string, std::string> expected = before;
    expected.erase("KWR28002.DAT");
    EXPECT_EQ(after, expected);
  }
  // Compares the whole folder, log included: a log created with nothing but its heading would fail
  // here, and so would a missing file made anew.
  void ExpectNothingWritten() { EXPECT_EQ(FilesIn(h.Dir()), before); }
  // Rows and columns count from 1. On the empty screen the ID field starts at 3, 32, the month at
  // 5, 32, the level at 5, 58 and the hours of category 1 at 7, 33.
  void ExpectCursor(int row, int column) {
    EXPECT_EQ(h.console.CursorRow(), row);
    EXPECT_EQ(h.console.CursorColumn(), column);
  }
};

// The entry waiting for an ID.
constexpr std::string_view EmptyScreen = R"(
KWS20002                 TRAINING HOURS BY FIRE FIGHTER               F1 = MENU

                    ID NUMBER  _____

                    MONTH      __                 LEVEL  _

                    01  FIRE    ___               15  INSP    ___
                    02  EMS     ___               16  PREV    ___
                    03  HAZ     ___               17  INVS    ___
                    04  RESC    ___               18  CMND    ___
                    05  PUMP    ___               19  SAFE    ___
                    06  LADR    ___               20  RADO    ___
                    07  DRIV    ___               21  HOSE    ___
                    08  SCBA    ___               22  MEDC    ___
                    09  VENT    ___               23  CPR     ___
                    10  ROPE    ___               24  TRNS    ___
                    11  WATR    ___               25  PHYS    ___
                    12  FORC    ___               26  WILD    ___
                    13  SALV    ___               27  TECH    ___
                    14  OVHL    ___               28  MISC    ___
                              DATA CORRECT (Y/N) _




)";

// The same without a control record: every title blank.
constexpr std::string_view UntitledScreen = R"(
KWS20002                 TRAINING HOURS BY FIRE FIGHTER               F1 = MENU

                    ID NUMBER  _____

                    MONTH      __                 LEVEL  _

                    01          ___               15          ___
                    02          ___               16          ___
                    03          ___               17          ___
                    04          ___               18          ___
                    05          ___               19          ___
                    06          ___               20          ___
                    07          ___               21          ___
                    08          ___               22          ___
                    09          ___               23          ___
                    10          ___               24          ___
                    11          ___               25          ___
                    12          ___               26          ___
                    13          ___               27          ___
                    14          ___               28          ___
                              DATA CORRECT (Y/N) _




)";

TEST(HrsEntry, TheKeyScriptPutsTwoAndAHalfHoursInJulyLevelOneCategoryOne) {
  // The level field takes one digit and moves on by itself, so 125 is level 1 followed by hours
  // 25, read as 2.5. Enter ends hours of fewer than three digits, F3 goes to the confirmation and
  // Y writes. The first F1 then leaves the fire fighter, the second the program.
  EntryRun run("9001{ENTER}7{ENTER}125{ENTER}{F3}Y{F1}{F1}");
  EXPECT_EQ(run.result.exitStatus, 0);
  EXPECT_EQ(run.result.started, (std::vector<std::string>{"HRSENTRY", "MAINMENU"}));
  // July, level 1, category 1 of the first master held 2.0 (cell "020").
  EXPECT_EQ(run.Detail(), WithCell(run.before["KWR28002.DAT"], 1, 1, 1, 7, 25));
  run.ExpectOthersUnchanged();
  // The whole log must match, so a second change line would fail. Time and login differ from run
  // to run and are matched as any text without a comma; the change names month/level/category.
  EXPECT_TRUE(
      std::regex_match(run.Log(), std::regex("time,login,program,id,change,old,new\r\n"
                                             "[^,]+,[^,]+,HRSENTRY,9001,hours 7/1/1,2.0,2.5\r\n")))
      << run.Log();
}

TEST(HrsEntry, ShowsTheNameTheMarkAndTheHoursOfTheMonthAndLevel) {
  // January, level 2 of the deleted master 42 (record 2 of the masters).
  EntryRun run("42{ENTER}1{ENTER}2");
  // The keys run out while the program still waits for hours, which the run reports as 3; leaving
  // by F1 gives 0.
  EXPECT_EQ(run.result.exitStatus, 3);
  // The fixture's hours rise by 0.1 from category to category but start again at 15 (15.8 at
  // category 14, 15.2 at 15), so hours shown in the wrong column would be noticed.
  ExpectScreen(run.h.console, R"(
KWS20002                 TRAINING HOURS BY FIRE FIGHTER               F1 = MENU

                    ID NUMBER     42    SMITH JOHN
                                        ** DELETED MASTER **
                    MONTH       1  JANUARY        LEVEL  2

                    01  FIRE   14.5               15  INSP   15.2
                    02  EMS    14.6               16  PREV   15.3
                    03  HAZ    14.7               17  INVS   15.4
                    04  RESC   14.8               18  CMND   15.5
                    05  PUMP   14.9               19  SAFE   15.6
                    06  LADR   15.0               20  RADO   15.7
                    07  DRIV   15.1               21  HOSE   15.8
                    08  SCBA   15.2               22  MEDC   15.9
                    09  VENT   15.3               23  CPR    16.0
                    10  ROPE   15.4               24  TRNS   16.1
                    11  WATR   15.5               25  PHYS   16.2
                    12  FORC   15.6               26  WILD   16.3
                    13  SALV   15.7               27  TECH   16.4
                    14  OVHL   15.8               28  MISC   16.5
                              DATA CORRECT (Y/N) _




)");
  run.ExpectCursor(7, 33);  // category 1
}

TEST(HrsEntry, WritesOnlyTheCellsChangedOfTheMonthInBothRecordsOfTheLevel) {
  // December, level 3 of 9001: category 1 takes 99.9 (three digits end the
  // field), category 2 is typed with its own 14.7 again, N goes back to
  // category 1, which takes 0.5; Enter keeps 2-14, category 15 takes 12.3.
  std::string enters;
  for (int k = 0; k < 13; ++k) enters += "{ENTER}";
  // After the level digit 3, the digits 999 and 147 fill categories 1 and 2 without Enter.
  // Following N, 5 and Enter give 0.5, the 13 Enters pass categories 2 to 14, and 123 lands in
  // category 15.
  EntryRun run("9001{ENTER}12{ENTER}3999147{F3}N5{ENTER}" + enters + "123{F3}Y");
  std::string expected = WithCell(run.before["KWR28002.DAT"], 1, 3, 1, 12, 5);
  expected = WithCell(expected, 1, 3, 15, 12, 123);
  EXPECT_EQ(run.Detail(), expected);
  run.ExpectOthersUnchanged();
  const std::string log = run.Log();
  // The old value is the 14.6 from the file, not the 99.9 typed before N: an entry not confirmed
  // leaves no trace in the log.
  EXPECT_NE(log.find(",HRSENTRY,9001,hours 12/3/1,14.6,0.5\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find(",HRSENTRY,9001,hours 12/3/15,15.3,12.3\r\n"), std::string::npos) << log;
  // Typing a cell's own value again counts as no change, so category 2 has no line.
  EXPECT_EQ(log.find("hours 12/3/2"), std::string::npos) << log;
  // The heading and one line for each of the two cells changed.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3);
}

TEST(HrsEntry, YesGoesBackToTheLevelOfTheSameFireFighterAndMonth) {
  EntryRun run("9001{ENTER}7{ENTER}125{ENTER}{F3}Y");
  run.ExpectCursor(5, 58);
  // Against the empty screen, only the ID and month rows are filled. The level still shows 1, but
  // the hours typed for it are gone until a level is entered again.
  ExpectScreen(run.h.console, WithRow(WithRow(WithRow(EmptyScreen, 3,
                                                      "                    ID NUMBER   9001    "
                                                      "ADAMS JO"),
                                              5,
                                              "                    MONTH       7  JULY    "
                                              "       LEVEL  1"),
                                      21, "                              DATA CORRECT (Y/N) _"));
  // Level 2 of July then: its category 1 held 4.8 (cell "048").
  EntryRun next("9001{ENTER}7{ENTER}125{ENTER}{F3}Y233{ENTER}{F3}Y{F1}{F1}");
  // Both confirmations must be in the file: 2.5 in level 1 from the first Y, and 3.3 in level 2
  // from the second, where 233 is level 2 and hours 33.
  std::string expected = WithCell(next.before["KWR28002.DAT"], 1, 1, 1, 7, 25);
  EXPECT_EQ(next.Detail(), WithCell(expected, 1, 2, 1, 7, 33));
  EXPECT_NE(next.Log().find(",HRSENTRY,9001,hours 7/2/1,4.8,3.3\r\n"), std::string::npos)
      << next.Log();
  EXPECT_EQ(next.result.exitStatus, 0);
}

TEST(HrsEntry, FOneAfterTheIdLeavesUnwrittenAndAsksForAnIdAgain) {
  // One script for each place where F1 can be pressed: at the month, the level, the hours with and
  // without digits typed, and the confirmation. The last one uses Ctrl-A, which must do the same
  // as F1, with a 9 still unfinished in category 3.
  for (const char* keys : {"9001{ENTER}{F1}", "9001{ENTER}7{F1}", "9001{ENTER}7{ENTER}{F1}",
                           "9001{ENTER}7{ENTER}125{F1}", "9001{ENTER}7{ENTER}125{F3}{F1}",
                           "9001{ENTER}7{ENTER}1{ENTER}{ENTER}9{CTRL-A}"}) {
    SCOPED_TRACE(keys);
    EntryRun run(keys);
    EXPECT_EQ(run.result.started, std::vector<std::string>{"HRSENTRY"});
    ExpectScreen(run.h.console, EmptyScreen);
    run.ExpectCursor(3, 32);
    run.ExpectNothingWritten();
  }
  // A second F1, now at the empty ID field, is what leaves for the menu.
  EntryRun out("9001{ENTER}7{ENTER}125{F3}{F1}{F1}");
  EXPECT_EQ(out.result.started, (std::vector<std::string>{"HRSENTRY", "MAINMENU"}));
  EXPECT_EQ(out.result.exitStatus, 0);
  out.ExpectNothingWritten();
}

TEST(HrsEntry, HoursKeptAsTheyWereWriteNothing) {
  // Enter through all 28 categories, then Y: no cell changed, no write,
  // no log line.
  std::string enters;
  for (int k = 0; k < 28; ++k) enters += "{ENTER}";
  // No F3 is needed here: Enter on category 28 goes on to the confirmation by itself, where Y is
  // taken. The cursor back at the level shows that the Y was accepted although there was nothing
  // to write.
  EntryRun run("9001{ENTER}7{ENTER}1" + enters + "Y");
  run.ExpectCursor(5, 58);
  run.ExpectNothingWritten();
}

TEST(HrsEntry, MonthLevelAndHoursOutsideTheirRangesAreTakenAgain) {
  // A refused value leaves the cursor at the start of the same field, so each position below tells
  // which field turned the keys away.
  const struct {
    const char* keys;
    int row, column;  // where the cursor waits
  } cases[] = {
      {"9001{ENTER}13", 5, 32},           // month 13
      {"9001{ENTER}{ENTER}", 5, 32},      // no month yet
      {"9001{ENTER}7{F3}{F2}", 5, 32},    // a function key does not pass the month
      {"9001{ENTER}7{ENTER}4", 5, 58},    // level 4
      {"9001{ENTER}7{ENTER}0", 5, 58},    // level 0
      {"9001{ENTER}7{ENTER}-", 5, 58},    // the minus key
      {"9001{ENTER}7{ENTER}15-", 7, 33},  // negative hours
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    EntryRun run(c.keys);
    run.ExpectCursor(c.row, c.column);
  }
  // Backspace before any level is typed keeps the field until one is; that
  // level's hours are then shown (July, level 2: category 1 holds 4.8).
  EntryRun back("9001{ENTER}7{ENTER}{BS}2");
  back.ExpectCursor(7, 33);
  EXPECT_NE(back.h.console.ScreenText().find("01  FIRE    4.8"), std::string::npos);
  // The hours the minus key refused are never written.
  EntryRun minus("9001{ENTER}7{ENTER}15-{F3}Y");
  minus.ExpectNothingWritten();
}

TEST(HrsEntry, RefusesAnIdItCannotWorkOnAndWritesNothing) {
  const struct {
    const char* what;
    const char* keys;
    std::function<void(EntryRun&)> change;
    const char* message;
  } cases[] = {
      {"not on file", "999{ENTER}", {}, "INVALID ID NO"},
      {"master beyond its file", "305{ENTER}",
       [](EntryRun& r) {
         const std::string bytes = ReadFileBytes(r.h.File("KWR28001.DAT"));
         // Master records are 510 bytes long, so two of the three remain. ID 305, the third, is
         // still in the index but points past the end of the file.
         WriteFileBytes(r.h.File("KWR28001.DAT"), bytes.substr(0, 2 * 510));
       },
       "NO MASTER RECORD"},
      {"group beyond its file", "305{ENTER}",
       [](EntryRun& r) {
         const std::string bytes = ReadFileBytes(r.h.File("KWR28002.DAT"));
         // Cutting 515 bytes off the end shortens the group of the last master, 305, and leaves
         // the master file whole, so the ID and the master are found and only the hours are not.
         WriteFileBytes(r.h.File("KWR28002.DAT"), bytes.substr(0, bytes.size() - 515));
       },
       "NO TRAINING-HOURS RECORD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EntryRun run(c.keys, c.change);
    // The refused ID is cleared from the field along with any name, leaving the empty screen and
    // the message.
    ExpectScreen(run.h.console, WithMessage(EmptyScreen, c.message));
    run.ExpectCursor(3, 32);
    run.ExpectNothingWritten();
  }
}

TEST(HrsEntry, ADepartmentMissingOrPartialIsSaidAndNothingIsMade) {
  const struct {
    const char* what;
    std::vector<std::string> removed;
    std::string message;
    // Only the case without KWR28000.DAT sets this to the screen with blank titles; the others
    // keep that file and so still show the titles.
    std::string_view screen = EmptyScreen;
  } cases[] = {
      {"no department",
       {"KWR28000.DAT", "KWR28001.DAT", "EOD28.DAT"},
       std::string(NoDepartmentMessage),
       UntitledScreen},
      {"no counters", {"EOD28.DAT"}, std::string(MissingCountersMessage)},
      {"no detail file",
       {"KWR28002.DAT"},
       "KWR28002.DAT IS MISSING - NOTHING CAN BE ENTERED - RESTORE A BACK-UP"},
      {"no ID index",
       {"KWR28001.IDX"},
       "KWR28001.IDX IS MISSING - NOTHING CAN BE ENTERED - RESTORE A BACK-UP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // With no keys at all the message must already be there, so the files are looked at before the
    // first ID is asked for.
    EntryRun shown("", [&](EntryRun& r) {
      for (const std::string& name : c.removed) std::filesystem::remove(r.h.File(name));
    });
    ExpectScreen(shown.h.console, WithMessage(c.screen, c.message));
    // A complete entry typed all the same must get no further than the ID field.
    EntryRun run("9001{ENTER}7{ENTER}125{F3}Y", [&](EntryRun& r) {
      for (const std::string& name : c.removed) std::filesystem::remove(r.h.File(name));
    });
    EXPECT_EQ(run.h.console.ScreenText().find(c.message) != std::string::npos, true);
    run.ExpectCursor(3, 32);
    // The copy was taken after the files were removed, so this also proves that the program did
    // not create them again.
    run.ExpectNothingWritten();
  }
}

}  // namespace
}  // namespace ft::test
