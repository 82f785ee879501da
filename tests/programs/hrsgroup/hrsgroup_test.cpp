// A training session for a group through the dispatcher: the header, the
// hours added to each fire fighter's cell as his ID is entered (the one
// cell and no other byte), the list of the last ten, the 99.9 limit, the
// repeat question, the refusals and the change log's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>

#include "records/change_log.h"
#include "records/control.h"
#include "records/department.h"
#include "records/detail.h"
#include "records/files.h"
#include "records/format.h"
#include "records/hours_files.h"
#include "records/rates.h"
#include "storage/record_file.h"
#include "tests/programs/hours_fixture.h"
#include "tests/support/department.h"
#include "tests/support/harness.h"
#include "tests/support/screen.h"

namespace ft::test {
namespace {

// Plays key scripts into the HRSGROUP program, which takes one header of month, category, level
// and hours and then adds those hours to each fire fighter whose ID follows. A GroupRun prepares
// the folder, copies it and runs the script in its constructor; the tests then compare files, log
// and screen with that copy. The credits checked by ExpectCells lie in July, level 1, category 3,
// where master n starts with 13n + 9 tenths. LogLines counts line ends, so its result includes the
// heading: one credit gives 2.
std::size_t LogLines(const std::string& log) {
  return static_cast<std::size_t>(std::count(log.begin(), log.end(), '\n'));
}

// The session's header as the key script enters it: July, category 3,
// level 1, 2.0 hours, confirmed.
constexpr std::string_view JulyHazTwoHours = "7{ENTER}3{ENTER}120{ENTER}Y";

struct GroupRun {
  Harness h;
  Department d;
  std::map<std::string, std::string> before;
  RunResult result;

  // The department is a parameter so that a test can bring more people than the usual three. As
  // change runs after the files are written and before they are copied, damage done by it belongs
  // to the starting state.
  explicit GroupRun(std::string_view keys, const std::function<void(GroupRun&)>& change = {},
                    Department department = ThreePeople())
      : d(std::move(department)) {
    d.Write(h.Dir());
    WriteTitles(h.Dir());
    if (change) change(*this);
    before = FilesIn(h.Dir());
    h.console.AddKeys(keys);
    result = h.Run("HRSGROUP");
  }
  std::string Detail() { return ReadFileBytes(h.File("KWR28002.DAT")); }
  std::string Log() { return ReadFileBytes(h.File("CHANGES.CSV")); }
  // The detail file holds these cells of July, level 1, category 3
  // (master, tenths) and every other byte as it was; no other file changed
  // but the log.
  void ExpectCells(const std::vector<std::pair<int, int>>& cells) {
    // Starts from the bytes before the run and sets the cells given, so the tenths are final
    // totals, not amounts added. The first number is the master's place in the file, not the ID:
    // 9001 is 1 and 305 is 3. A master left out of the list must still have its old hours.
    std::string expected = before["KWR28002.DAT"];
    for (const auto& [master, tenths] : cells)
      expected = WithCell(expected, master, 1, 3, 7, tenths);
    EXPECT_EQ(Detail(), expected);
    std::map<std::string, std::string> after = FilesIn(h.Dir());
    // Taken from this side alone, as no log exists before the run.
    after.erase("CHANGES.CSV");
    after.erase("KWR28002.DAT");
    std::map<std::string, std::string> others = before;
    others.erase("KWR28002.DAT");
    EXPECT_EQ(after, others);
  }
  // Stricter than ExpectCells with an empty list, since a log written by the run fails it too.
  void ExpectNothingWritten() { EXPECT_EQ(FilesIn(h.Dir()), before); }
  void ExpectCursor(int row, int column) {
    EXPECT_EQ(h.console.CursorRow(), row);
    EXPECT_EQ(h.console.CursorColumn(), column);
  }
};

constexpr std::string_view EmptyScreen = R"(
KWS20003                  TRAINING SESSION FOR A GROUP                F1 = MENU

                    MONTH      __
                    CATEGORY   __
                    LEVEL      _
                    HOURS       ___

                    DATA CORRECT (Y/N) _

                    ID NUMBER  _____

                    ID NUMBER           NAME                 TOTAL













)";

// The header of the key script, entered and confirmed, waiting for an ID.
constexpr std::string_view SessionScreen = R"(
KWS20003                  TRAINING SESSION FOR A GROUP                F1 = MENU

                    MONTH       7  JULY
                    CATEGORY    3  HAZ
                    LEVEL      1
                    HOURS       2.0

                    DATA CORRECT (Y/N) Y

                    ID NUMBER  _____

                    ID NUMBER           NAME                 TOTAL













)";

TEST(HrsGroup, TheKeyScriptAddsTwoHoursToJulyCategoryThreeLevelOne) {
  // The header's 120 is level 1 and hours 20, that is 2.0; Y confirms it. The first F1 ends the
  // session and the second, at the month, goes to the menu.
  GroupRun run("7{ENTER}3{ENTER}120{ENTER}Y9001{ENTER}{F1}{F1}");
  EXPECT_EQ(run.result.exitStatus, 0);
  EXPECT_EQ(run.result.started, (std::vector<std::string>{"HRSGROUP", "MAINMENU"}));
  run.ExpectCells({{1, 42}});  // 2.2 + 2.0
  // The change is written month/level/category, so 7/1/3 has the level before the category
  // although the header asks for the category first.
  EXPECT_TRUE(
      std::regex_match(run.Log(), std::regex("time,login,program,id,change,old,new\r\n"
                                             "[^,]+,[^,]+,HRSGROUP,9001,hours 7/1/3,2.2,4.2\r\n")))
      << run.Log();
}

TEST(HrsGroup, EachIdIsCreditedAtOnceAndListedWithItsNewTotal) {
  // The script stops without ending the session, so the cells found changed below were written as
  // each ID was entered and not saved up for the end.
  GroupRun run(std::string(JulyHazTwoHours) + "9001{ENTER}305{ENTER}");
  EXPECT_EQ(run.result.exitStatus, 3);
  ExpectScreen(
      run.h.console,
      WithRow(
          WithRow(WithRow(SessionScreen, 10, "                    ID NUMBER    305    BROWN TED"),
                  13, "                         9001           ADAMS JO               4.2"),
          14, "                          305           BROWN TED              6.8"));
  // The last ID and name stay on view while the cursor is back at the start of the field for the
  // next one.
  run.ExpectCursor(10, 32);
  run.ExpectCells({{1, 42}, {3, 68}});  // 2.2 and 4.8, each + 2.0
}

TEST(HrsGroup, TheListShowsTheLastTenAndTheEndSaysHowManyWereCredited) {
  std::string keys(JulyHazTwoHours);
  for (int id = 101; id <= 112; ++id) keys += std::to_string(id) + "{ENTER}";
  GroupRun run(keys, {}, Department::Numbered(12));
  std::string expected =
      WithRow(SessionScreen, 10, "                    ID NUMBER    112    FIGHTER 12");
  // The list has ten rows, 13 to 22, so 101 and 102 have moved off the top and n stands on row 10
  // + n. Each total is 13n + 9 tenths plus 20: 6.8 for n = 3 and 18.5 for n = 12.
  for (int n = 3; n <= 12; ++n) {
    expected =
        WithRow(expected, 10 + n,
                "                          " + std::to_string(100 + n) + "           FIGHTER " +
                    ZeroFill(static_cast<float>(n), 2) + "            " + HoursText(13 * n + 29));
  }
  ExpectScreen(run.h.console, expected);

  GroupRun ended(keys + "{F1}", {}, Department::Numbered(12));
  // Ending clears the list, the ID and the answer but keeps the header's values, ready for another
  // session. The count is 12 although the list held ten.
  ExpectScreen(ended.h.console,
               WithMessage(WithRow(SessionScreen, 8, "                    DATA CORRECT (Y/N) _"),
                           "SESSION ENDED - 12 FIRE FIGHTERS CREDITED"));
  ended.ExpectCursor(3, 32);
}

TEST(HrsGroup, ACellThatWouldPassNinetyNineNineIsRefusedForThatFireFighter) {
  // 97.7 hours: 2.2 + 97.7 fills 9001's cell to 99.9 exactly; once more,
  // and 305's 4.8 + 97.7, would pass it.
  const std::string header = "7{ENTER}3{ENTER}1977Y";
  GroupRun run(header + "9001{ENTER}9001{ENTER}Y305{ENTER}");
  ExpectScreen(
      run.h.console,
      WithMessage(WithRow(WithRow(WithRow(SessionScreen, 6, "                    HOURS      97.7"),
                                  10, "                    ID NUMBER    305    BROWN TED"),
                          13, "                         9001           ADAMS JO              99.9"),
                  "BROWN TED WOULD PASS 99.9 HOURS - NOT CREDITED"));
  // Master 3 is not named here, so 305 must still hold its 4.8: a refused credit is not cut down
  // to fit the limit.
  run.ExpectCells({{1, 999}});
  EXPECT_NE(run.Log().find(",HRSGROUP,9001,hours 7/1/3,2.2,99.9\r\n"), std::string::npos);
  // The heading and the one credit; neither refusal adds a line.
  EXPECT_EQ(LogLines(run.Log()), 2u);

  // Stops right after the repeated 9001, because in the longer script the message for 305 has
  // already taken the place of this one.
  GroupRun again(header + "9001{ENTER}9001{ENTER}Y");
  EXPECT_NE(again.h.console.ScreenText().find("ADAMS JO WOULD PASS 99.9 HOURS - NOT CREDITED"),
            std::string::npos);
  // A refused fire fighter is not counted, leaving one.
  GroupRun ended(header + "9001{ENTER}305{ENTER}{F1}");
  EXPECT_NE(ended.h.console.ScreenText().find("SESSION ENDED - 1 FIRE FIGHTER CREDITED"),
            std::string::npos);
}

TEST(HrsGroup, AnIdAlreadyCreditedAsksBeforeItIsAddedAgain) {
  const std::string twice = std::string(JulyHazTwoHours) + "9001{ENTER}9001{ENTER}";
  GroupRun asked(twice);
  EXPECT_NE(asked.h.console.ScreenText().find("\nALREADY CREDITED - ADD AGAIN (Y/N) _"),
            std::string::npos);
  // The question stands on the message row and the cursor waits behind it, outside the ID field.
  asked.ExpectCursor(24, 36);
  // While the question is open the hours have been added once only.
  asked.ExpectCells({{1, 42}});

  const struct {
    const char* answer;
    int tenths;
    std::size_t logLines;  // the header's included
  } cases[] = {{"N", 42, 2}, {"x{F1}N", 42, 2}, {"Y", 62, 3}};
  // The question takes Y or N and nothing else: in the second case x and F1 are passed over and do
  // not end the session, so the N after them is still the answer. Y adds 20 tenths once more, from
  // 42 to 62, with a log line of its own.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    GroupRun run(twice + c.answer + "{F1}");
    run.ExpectCells({{1, c.tenths}});
    EXPECT_EQ(LogLines(run.Log()), c.logLines);
    // Counts fire fighters and not credits, so it says 1 even after Y has added the hours twice.
    EXPECT_NE(run.h.console.ScreenText().find("SESSION ENDED - 1 FIRE FIGHTER CREDITED"),
              std::string::npos);
  }
}

TEST(HrsGroup, RefusesAnIdItCannotCreditAndGoesOnWithTheNext) {
  const struct {
    const char* what;
    const char* id;
    std::function<void(GroupRun&)> change;
    const char* name;  // shown behind the ID
    const char* message;
  } cases[] = {
      {"not on file", "999", {}, "", "INVALID ID NO"},
      {"deleted", "42", {}, "SMITH JOHN", "SMITH JOHN IS A DELETED MASTER - NOT CREDITED"},
      {"master beyond its file", "305",
       [](GroupRun& r) {
         const std::string bytes = ReadFileBytes(r.h.File("KWR28001.DAT"));
         WriteFileBytes(r.h.File("KWR28001.DAT"), bytes.substr(0, 2 * 510));
       },
       "", "NO MASTER RECORD"},
      {"group beyond its file", "305",
       [](GroupRun& r) {
         const std::string bytes = ReadFileBytes(r.h.File("KWR28002.DAT"));
         // Shortens the hours of the last master only; its master record is intact, yet no name is
         // expected on the screen, unlike for the deleted 42.
         WriteFileBytes(r.h.File("KWR28002.DAT"), bytes.substr(0, bytes.size() - 515));
       },
       "", "NO TRAINING-HOURS RECORD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GroupRun run(std::string(JulyHazTwoHours) + c.id + "{ENTER}", c.change);
    // The ID is set to the right of its five places: 999 gets two blanks before it and 42 three.
    const std::string idRow = "                    ID NUMBER  " +
                              std::string(5 - std::string(c.id).size(), ' ') + c.id + "    " +
                              c.name;
    ExpectScreen(run.h.console, WithMessage(WithRow(SessionScreen, 10, idRow), c.message));
    run.ExpectCursor(10, 32);
    run.ExpectNothingWritten();
    // The next ID is credited as usual.
    GroupRun next(std::string(JulyHazTwoHours) + c.id + "{ENTER}9001{ENTER}", c.change);
    // 9001 is the first master, ahead of where the files were cut, so it can be credited although
    // the ID before it could not.
    next.ExpectCells({{1, 42}});
  }
}

TEST(HrsGroup, ADepartmentMissingOrPartialIsSaidAndNothingIsMade) {
  const struct {
    const char* what;
    std::vector<std::string> removed;
    std::string message;
  } cases[] = {
      {"no department",
       {"KWR28000.DAT", "KWR28001.DAT", "EOD28.DAT"},
       std::string(NoDepartmentMessage)},
      {"no detail file",
       {"KWR28002.DAT"},
       "KWR28002.DAT IS MISSING - NOTHING CAN BE ENTERED - RESTORE A BACK-UP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto remove = [&](GroupRun& r) {
      for (const std::string& name : c.removed) std::filesystem::remove(r.h.File(name));
    };
    GroupRun shown("", remove);
    // The line break before the message requires it to start in the first column of its row.
    EXPECT_NE(shown.h.console.ScreenText().find("\n" + c.message), std::string::npos);
    // A header confirmed goes back to the month, saying it again.
    GroupRun run("7{ENTER}3{ENTER}120{ENTER}Y9001{ENTER}", remove);
    EXPECT_NE(run.h.console.ScreenText().find("\n" + c.message), std::string::npos);
    run.ExpectNothingWritten();
  }
}

TEST(HrsGroup, TheHeaderIsTakenAgainOnNoAndLeftForTheMonthWithFOne) {
  // Positions are the month at 3, 32, the category at 4, 32, the level at 5, 32 and the hours at
  // 6, 33. Unlike in a fire fighter's own entry, hours of 0.0 are refused here, as they would
  // credit nothing.
  const struct {
    const char* keys;
    int row, column;  // where the cursor waits
  } cases[] = {
      {"7{ENTER}3{ENTER}120{ENTER}N", 3, 32},     // N: the month again
      {"7{ENTER}3{F1}", 3, 32},                   // F1 after the month
      {"7{ENTER}3{ENTER}120{ENTER}{F1}", 3, 32},  // F1 at the confirmation
      {"13", 3, 32},                              // month 13
      {"7{ENTER}29", 4, 32},                      // category 29
      {"7{ENTER}3{ENTER}4", 5, 32},               // level 4
      {"7{ENTER}3{ENTER}10{ENTER}", 6, 33},       // 0.0 hours
      {"7{ENTER}3{ENTER}15-", 6, 33},             // negative hours
      {"7{ENTER}3{ENTER}120{ENTER}{BS}", 6, 33},  // Backspace: the hours again
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    GroupRun run(c.keys);
    // None of these scripts may leave the program, not even those with F1 after the month.
    EXPECT_EQ(run.result.started, std::vector<std::string>{"HRSGROUP"});
    run.ExpectCursor(c.row, c.column);
  }
  // The values entered are kept: Enter takes them again.
  GroupRun kept("7{ENTER}3{ENTER}120{ENTER}N{ENTER}{ENTER}{ENTER}{ENTER}Y9001{ENTER}");
  kept.ExpectCells({{1, 42}});
  // At the month, with nothing entered, F1 leaves for the menu.
  GroupRun menu("{F1}");
  EXPECT_EQ(menu.result.started, (std::vector<std::string>{"HRSGROUP", "MAINMENU"}));
  EXPECT_EQ(menu.result.exitStatus, 0);
  menu.ExpectNothingWritten();
}

}  // namespace
}  // namespace ft::test
