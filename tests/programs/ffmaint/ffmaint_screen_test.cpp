// The fire fighter maintenance on the screen: the lookup of an ID on file
// and of a new one, the name a new fire fighter needs, the way back to the
// name, and F1 at each field.
#include <gtest/gtest.h>

#include "tests/programs/ffmaint/ffmaint_support.h"
#include "tests/support/screen.h"

namespace ft::test {
namespace {

TEST(FfMaint, ShowsTheNameAndTheMarkOfAnIdOnFile) {
  FighterRun run("102{ENTER}");
  EXPECT_EQ(run.result.exitStatus, 3);  // the keys ran out in the name
  ExpectScreen(run.h.console, R"(
KWS20001                    FIRE FIGHTER MAINTENANCE                  F1 = MENU

                    ID NUMBER    102    FIGHTER 02
                                        ** DELETED MASTER **

                    NAME       FIGHTER 02

                    DELETED (Y/N) _












                              DATA CORRECT (Y/N) _




)");
  // The cursor stands on the first column of the name, which is already filled from the file. The
  // DELETED field is still empty; until it is answered, only row 4 tells of the mark.
  run.ExpectCursor(6, 32);
  // The mark goes with the next lookup.
  FighterRun next("102{ENTER}{BS}103{ENTER}");
  // Only rows 3, 6 and 24 are replaced in the empty screen, so row 4 has to be blank again: the
  // mark of 102 may not stay beside 103, which has none.
  ExpectScreen(next.h.console, WithRow(WithRow(WithRow(FighterEmptyScreen, 3,
                                                       "                    ID NUMBER    103    "
                                                       "FIGHTER 03"),
                                               6, "                    NAME       FIGHTER 03"),
                                       24, ""));
}

TEST(FfMaint, AnIdNotOnFileIsANewFireFighterWhoNeedsAName) {
  const std::string newScreen = WithRow(WithMessage(FighterEmptyScreen, "NEW FIRE FIGHTER"), 3,
                                        "                    ID NUMBER   9001");
  FighterRun run("9001{ENTER}");
  ExpectScreen(run.h.console, newScreen);
  run.ExpectCursor(6, 32);
  // Also after the entries of another one, back at the ID.
  FighterRun after("102{ENTER}{BS}9001{ENTER}");
  // This is the same screen as for a fresh lookup, so neither the name nor the mark of 102 may be
  // left on it.
  ExpectScreen(after.h.console, newScreen);
  FighterRun blank("9001{ENTER}{ENTER}");
  ExpectScreen(blank.h.console, WithMessage(newScreen, "A NEW FIRE FIGHTER NEEDS A NAME"));
  blank.ExpectCursor(6, 32);
  // The name typed after the refusal is accepted, and the message has gone back to NEW FIRE
  // FIGHTER, as newScreen has it.
  FighterRun named("9001{ENTER}{ENTER}MULLER HANS{ENTER}");
  ExpectScreen(named.h.console,
               WithRow(newScreen, 6, "                    NAME       MULLER HANS"));
  named.ExpectCursor(8, 35);
}

TEST(FfMaint, SavesAndWaitsForTheNextIdThenHandsBackToTheMainMenu) {
  FighterRun run("9001{ENTER}MULLER HANS{ENTER}NY{F1}");
  EXPECT_EQ(run.result.exitStatus, 0);
  EXPECT_EQ(run.result.started, (std::vector<std::string>{"FFMAINT", "MAINMENU"}));
  // The same keys without F1 show the moment after the save: N and Y each act without ENTER, the
  // fields are cleared and the cursor is back at the ID.
  FighterRun waiting("9001{ENTER}MULLER HANS{ENTER}NY");
  ExpectScreen(waiting.h.console, FighterEmptyScreen);
  waiting.ExpectCursor(3, 32);
}

TEST(FfMaint, NoAtTheConfirmationGoesBackToTheNameWithTheEntriesKept) {
  // ADAMS JO is shorter than FIGHTER 01, so the screen also shows that typing replaces the whole
  // old name. Row 3 keeps the name on file, since nothing is saved yet.
  FighterRun run("101{ENTER}ADAMS JO{ENTER}YN");
  ExpectScreen(run.h.console, R"(
KWS20001                    FIRE FIGHTER MAINTENANCE                  F1 = MENU

                    ID NUMBER    101    FIGHTER 01


                    NAME       ADAMS JO

                    DELETED (Y/N) Y












                              DATA CORRECT (Y/N) N




)");
  run.ExpectCursor(6, 32);
}

TEST(FfMaint, FOneAtTheIdHandsBackAndAfterItLeavesTheEntryUnsaved) {
  // Digits already typed make no difference: as long as the cursor is in the ID field, F1 starts
  // the main menu.
  for (const char* keys : {"{F1}", "12{F1}"}) {
    FighterRun run(keys);
    EXPECT_EQ(run.result.started, (std::vector<std::string>{"FFMAINT", "MAINMENU"})) << keys;
    EXPECT_EQ(run.After(), run.before) << keys;
  }
  // These runs press F1 in the name, at the deleted mark, at the confirmation, and at the
  // confirmation again after a step back with BS. Each time the program clears the screen and goes
  // on at the ID, so MAINMENU is not started.
  for (const char* keys : {"9001{ENTER}AB{F1}", "101{ENTER}NEW NAME{ENTER}{F1}",
                           "101{ENTER}NEW NAME{ENTER}Y{F1}", "9001{ENTER}AB{ENTER}N{BS}Y{F1}"}) {
    FighterRun run(keys);
    EXPECT_EQ(run.result.started, std::vector<std::string>{"FFMAINT"}) << keys;
    EXPECT_EQ(run.After(), run.before) << keys;
    ExpectScreen(run.h.console, FighterEmptyScreen);
    run.ExpectCursor(3, 32);
  }
}

TEST(FfMaint, TheFirstScreenSaysWhatStandsInTheWayOfASave) {
  // No key is given in these runs, so the messages must come up before any ID is looked up. The
  // false leaves the folder without a department.
  FighterRun empty("", {}, false);
  ExpectScreen(empty.h.console,
               WithMessage(FighterEmptyScreen,
                           "NO DEPARTMENT HERE YET - THE FIRST FIRE FIGHTER SAVED STARTS IT"));
  FighterRun partial("", [](FighterRun& r) { RemoveFile(r.h.Dir() / CurrentSet.rates); });
  ExpectScreen(partial.h.console,
               WithMessage(FighterEmptyScreen,
                           "MISSING: KWR28005.DAT - RESTORE A BACK-UP (MENU 1, THEN 2)"));
  FighterRun whole("");
  ExpectScreen(whole.h.console, FighterEmptyScreen);
}

TEST(FfMaint, TheIdFieldIsLeftOnlyWithEnter) {
  FighterRun run("{ENTER}{F3}{F2}{BS}{F5}{CTRL-W}");
  ExpectScreen(run.h.console, FighterEmptyScreen);
  run.ExpectCursor(3, 32);
  // Only the cursor's row is checked here, as these keys may not carry it out of the ID field, nor
  // may the Y pass for an answer further down.
  FighterRun typed("-YY{F3}Y");
  EXPECT_EQ(typed.h.console.CursorRow(), 3);
  EXPECT_EQ(typed.After(), typed.before);
}

}  // namespace
}  // namespace ft::test
