// The utilities menu through the dispatcher on a scripted screen.
#include <gtest/gtest.h>

#include "tests/support/department.h"
#include "tests/support/harness.h"
#include "tests/support/screen.h"

namespace ft::test {
namespace {

// The last case types keys the menu does not accept, among them 9, 0 and some function keys,
// before a valid 3. They must neither start a program nor stop the 3 from being taken. Selection 8
// is not in the table.
TEST(UtilMenu, SelectionsHandOverByName) {
  const struct {
    const char* keys;
    const char* program;
  } cases[] = {{"1", "BACKREST"},        {"2", "YEAREND"},
               {"3", "RATEMNT"},         {"4", "IDFIND"},
               {"5", "PURGEDEL"},        {"6", "HISTREST"},
               {"7", "RPTMENU"},         {"{F1}", "MAINMENU"},
               {"{CTRL-A}", "MAINMENU"}, {"{ENTER}9{F2}0-{F10}{CTRL-W}3", "RATEMNT"}};
  for (const auto& c : cases) {
    Harness h;
    Department::Numbered(3).Write(h.Dir());
    h.console.AddKeys(c.keys);
    const RunResult result = h.Run("UTILMENU");
    // started lists the programs in the order they ran, UTILMENU first, so the hand-over is entry
    // 1. The assertion stops the test before that entry is read from a list that is too short.
    ASSERT_GE(result.started.size(), 2u) << c.keys;
    EXPECT_EQ(result.started[1], c.program) << c.keys;
  }
}

TEST(UtilMenu, EnterAloneWaitsOnTheField) {
  Harness h;
  h.console.AddKeys("{ENTER}{ENTER}");
  const RunResult result = h.Run("UTILMENU");
  // Status 3 is what the run returns here, where the keys run out while the menu still waits; runs
  // that leave by F1 return 0.
  EXPECT_EQ(result.exitStatus, 3);
  EXPECT_EQ(result.started, std::vector<std::string>{"UTILMENU"});
  // The harness holds no department files, which is why the bottom line carries the notice.
  ExpectScreen(h.console, R"(
KWS30000                       TRAINING UTILITIES                     F1 = MENU



                            1 - BACK-UP/RESTORE DATA FILES

                            2 - TRANSFER FILES AT YEAR-END

                            3 - RATE MASTER MAINTENANCE

                            4 - FIND ID NUMBERS BY NAME

                            5 - ELIMINATE DELETED MASTERS

                            6 - RESTORE HISTORY DISKETTE TO
                                DISK FOR PRINTING REPORTS

                            7 - PRINT REPORTS FROM HISTORY

                            8 - TITLE SELECTION


                            _ - SELECT FUNCTION
NO DEPARTMENT HERE - RESTORE A BACK-UP (1, THEN 2) OR START IN ITS FOLDER

)");
  // Row 23, column 29 is the selection field, so both Enters left the cursor where it was.
  EXPECT_EQ(h.console.CursorRow(), 23);
  EXPECT_EQ(h.console.CursorColumn(), 29);
  EXPECT_EQ(h.console.CursorShape(), Cursor::Block);
}

TEST(UtilMenu, LeftOverSortRequestIsRemovedAndAbsentOneNotCreated) {
  Harness h;
  WriteFileBytes(h.File("KWSORTK.DAT"), std::string(50, 'X'));
  // No keys are scripted: the removal happens as the menu starts, without any selection.
  h.Run("UTILMENU");
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));
  // A sort request alone is no department: no control file is created.
  EXPECT_FALSE(std::filesystem::exists(h.File("KWR28000.DAT")));
  // A second harness starts without the file, to show that the clean-up does not create it.
  Harness empty;
  empty.Run("UTILMENU");
  EXPECT_FALSE(std::filesystem::exists(empty.File("KWSORTK.DAT")));
}

TEST(UtilMenu, TitleSelectionIsOfferedAgainByEnter) {
  Harness h;
  WriteFileBytes(h.File("KWR28000.DAT"), "");
  // 8 opens the title selection; F1 leaves it; Enter alone runs it again.
  h.console.AddKeys("8{F1}{ENTER}");
  h.Run("UTILMENU");
  // The menu's own screen is KWS30000, so this identifier shows that the keys ran out with the
  // title selection open a second time.
  EXPECT_EQ(h.console.ScreenId(), "KWS30010");
}

}  // namespace
}  // namespace ft::test
