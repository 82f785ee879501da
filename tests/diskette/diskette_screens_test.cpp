// The drive, capacity, help and date screens as the three diskette
// programs run them, through the dispatcher on the scripted screen.
#include <gtest/gtest.h>

#include "records/sort_request.h"
#include "tests/diskette/diskette_support.h"

namespace ft {
namespace {

using test::At;
using test::ScreenWith;

std::vector<std::string> Started(std::initializer_list<const char*> names) {
  return {names.begin(), names.end()};
}

TEST(DriveScreen, BackUpDriveCapacityAndEstimate) {
  test::Harness h;
  test::WriteFileBytes(h.File("KWR28001.DAT"), std::string(300000, 'm'));
  test::WriteFileBytes(h.File("KWR28002.DAT"), std::string(200000, 'd'));
  h.console.AddKeys("1A362{ENTER}");
  h.Run("BACKREST");
  EXPECT_EQ(h.Screen(), ScreenWith({{1, 1, "KWS30012"},
                                    {1, 34, "BACK-UP"},
                                    {1, 71, "F1 = MENU"},
                                    {2, 71, "F2 = HELP"},
                                    {4, 21, "ENTER DISKETTE DRIVE DESIGNATION (A-P) A"},
                                    {7, 21, "ENTER DISKETTE CAPACITY TO THE"},
                                    {8, 21, "NEAREST THOUSAND BYTES               362"},
                                    {11, 21, "YOU WILL NEED 2 FORMATTED DISKETTES"},
                                    {12, 21, "TO DO THIS BACKUP"},
                                    {17, 20, "PRESS 'ENTER' TO CONTINUE OR 'F3' TO ABORT"}}));
  // The estimate created the data files that were missing, empty.
  EXPECT_TRUE(std::filesystem::exists(h.File("KWR28005.DAT")));
  EXPECT_EQ(std::filesystem::file_size(h.File("KWR28005.DAT")), 0u);
}

TEST(DriveScreen, OneDisketteHasNoPluralAndTheYearEndSaysTransfer) {
  test::Harness h;
  test::WriteFileBytes(h.File("KWR28002.DAT"), std::string(100000, 'd'));
  // Past the warning; a capacity of 1 first, then Backspace at the continue
  // prompt asks it again: the shorter estimate leaves nothing of the first.
  h.console.AddKeys("{ENTER}B1{ENTER}{BS}362{ENTER}");
  h.Run("YEAREND");
  EXPECT_EQ(h.console.Row(1).substr(0, 56),
            "KWS30008                         CREATE HISTORY DISKETTE");
  EXPECT_EQ(h.console.Row(11).substr(20, 40), "YOU WILL NEED 1 FORMATTED DISKETTE      ");
  EXPECT_EQ(h.console.Row(12).substr(20, 30), "TO DO THIS HISTORY TRANSFER   ");
}

TEST(DriveScreen, DriveLetterRefusalsAndF3) {
  test::Harness h;
  // Lower case, a digit, an empty answer and F3 before any letter was
  // accepted: all ask the drive again. Then C is taken, and F3 in the
  // capacity asks the capacity again.
  h.console.AddKeys("1a9{ENTER}{F3}C{F3}");
  h.Run("BACKREST");
  EXPECT_EQ(h.console.Row(4).substr(20, 41), "ENTER DISKETTE DRIVE DESIGNATION (A-P) C ");
  EXPECT_EQ(h.console.CursorRow(), 8);
  EXPECT_EQ(h.console.CursorColumn(), 57);
}

TEST(DriveScreen, F3AtTheContinuePromptEndsTheProgramThroughTheUtilitiesMenu) {
  test::Harness h;
  h.console.AddKeys("1C5{ENTER}{F3}");
  const RunResult result = h.Run("BACKREST");
  EXPECT_EQ(result.started, Started({"BACKREST", "UTILMENU"}));
  // The utilities menu consumed the request BACKREST left for it.
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));
}

TEST(DriveScreen, F3InTheDriveFieldOnceALetterIsItsPreviousTextAbandons) {
  test::Harness h;
  // Back-up, drive D, Backspace in the capacity's first position clears the
  // drive and goes back to it; F3 there with D as its previous text ends.
  std::string driveRow;
  h.console.AddKeys("1D{BS}");
  h.console.AddAction([&] { driveRow = h.console.Row(4); });
  h.console.AddKeys("{F3}");
  EXPECT_EQ(h.Run("BACKREST").started, Started({"BACKREST", "UTILMENU"}));
  EXPECT_EQ(driveRow.substr(20, 41), "ENTER DISKETTE DRIVE DESIGNATION (A-P) _ ");
}

TEST(DriveScreen, UntestedFunctionKeyAtContinueGoesOnLikeEnter) {
  test::Harness h;
  h.console.AddKeys("1A5{ENTER}{F4}");
  h.Run("BACKREST");
  EXPECT_EQ(h.console.ScreenId(), "KWS30013");
}

TEST(DriveScreen, HelpScreenAndBackWithTheLetterShown) {
  test::Harness h;
  h.console.AddKeys("1E{F2}");
  h.Run("BACKREST");
  EXPECT_EQ(
      h.Screen(),
      ScreenWith(
          {{1, 1, "KWS30014"},
           {1, 30, "FORMATTING DISKETTES"},
           {1, 70, "F1 = RETURN"},
           {4, 1, "The FORMAT command is fully explained in your DOS manual."},
           {5, 1, "To format a diskette enter: FORMAT d: <cr>  where d: is the drive which the"},
           {6, 1, "diskette to be formatted is in."},
           {7, 1, "Please do not use the /S or /B parameters as these will only reduce the avail-"},
           {8, 1, "able space on the diskette."},
           {13, 26, "DETERMINING DISKETTE CAPACITY"},
           {16, 1, "When the diskette is done formatting a summary of disk space appears on the"},
           {17, 1, "screen.  The last line of this summary will say 'nnnnnn bytes available on"},
           {18, 1, "disk.'  Take this number of bytes and round it down to the nearest thousand."},
           {19, 1, "For example if the message says 362496 then round this down to 362."}}));
  test::Harness h2;
  // Enter and F3 do nothing on the help screen; F1 returns. The drive was
  // not yet entered (F2 came from the capacity), so it is asked again.
  h2.console.AddKeys("1E{F2}{ENTER}{F3}{F1}");
  h2.Run("BACKREST");
  EXPECT_EQ(h2.console.ScreenId(), "KWS30012");
  EXPECT_EQ(h2.console.Row(4).substr(59, 1), "_");
  // After a completed drive screen the letter stays and its field is skipped.
  test::Harness h3;
  h3.console.AddKeys("1E7{ENTER}{ENTER}{F1}1{F2}{F1}");
  h3.Run("BACKREST");
  EXPECT_EQ(h3.console.ScreenId(), "KWS30012");
  EXPECT_EQ(h3.console.Row(4).substr(59, 1), "E");
  EXPECT_EQ(h3.console.CursorRow(), 8);
}

TEST(FunctionMenu, EnterAloneIsRefusedUntilAFunctionWasChosen) {
  test::Harness h;
  h.console.AddKeys("{ENTER}-");
  h.Run("BACKREST");
  EXPECT_EQ(h.console.ScreenId(), "KWS30011");
  test::Harness h2;
  // Restore chosen, F1 back from the drive screen, Enter alone takes 2 again.
  h2.console.AddKeys("2{F1}{ENTER}");
  h2.Run("BACKREST");
  EXPECT_EQ(h2.console.ScreenId(), "KWS30012");
  EXPECT_EQ(h2.console.Row(1).substr(33, 7), "RESTORE");
  // F1 on the menu ends the program.
  test::Harness h3;
  h3.console.AddKeys("{F1}");
  EXPECT_EQ(h3.Run("BACKREST").started, Started({"BACKREST", "UTILMENU"}));
}

TEST(DateScreen, AsksUntilAValidDateIsConfirmed) {
  test::Harness h;
  // 29/02/87 and 31/04/87 are asked again from the month; a month of 0 is
  // asked again at once; 29/02/88 passes; "N" asks the whole date again.
  h.console.AddKeys("1A5{ENTER}{ENTER}0229870431870{ENTER}022988");
  std::string asked;
  h.console.AddAction([&] { asked = h.Screen(); });
  // A text other than Y or N asks again; "N" paints the date screen again.
  h.console.AddKeys("yN");
  h.Run("BACKREST");
  EXPECT_EQ(asked, ScreenWith({{1, 1, "KWS30013"},
                               {1, 71, "F1 = MENU"},
                               {4, 32, "ENTER TODAY'S DATE"},
                               {6, 37, " 2/29/88"},
                               {9, 31, "DATE CORRECT (Y/N) _"},
                               {12, 30, "INSERT BACK-UP DISKETTE"},
                               {14, 34, "AND PRESS ENTER"}}));
  EXPECT_EQ(h.console.Row(6).substr(36, 8), "__/__/__");
  EXPECT_EQ(h.console.Row(9), std::string(80, ' '));
}

TEST(DateScreen, YesClearsTheQuestionAndF1GoesBackToTheMenu) {
  test::Harness h;
  h.console.AddKeys("1A5{ENTER}{ENTER}120586Y");
  std::string confirmed;
  h.console.AddAction([&] { confirmed = h.console.Row(9); });
  h.console.AddKeys("{F1}");
  h.Run("BACKREST");
  EXPECT_EQ(confirmed, std::string(80, ' '));
  EXPECT_EQ(h.console.ScreenId(), "KWS30011");
}

TEST(DateScreen, ARestoreAsksNoDate) {
  test::Harness h;
  h.console.AddKeys("2A{ENTER}");
  h.Run("BACKREST");
  EXPECT_EQ(h.Screen(), ScreenWith({{1, 1, "KWS30013"},
                                    {1, 71, "F1 = MENU"},
                                    {12, 30, "INSERT BACK-UP DISKETTE"},
                                    {14, 34, "AND PRESS ENTER"}}));
}

TEST(DriveScreen, HistoryRestoreHasNoHelpAndNoCapacity) {
  test::Harness h;
  // F2 with no letter yet asks the drive again; with a letter it just moves on.
  std::string drive;
  h.console.AddKeys("{F2}B");
  h.console.AddAction([&] { drive = h.Screen(); });
  h.console.AddKeys("{F2}");
  h.Run("HISTREST");
  EXPECT_EQ(drive, ScreenWith({{1, 1, "KWS30008"},
                               {1, 34, "RESTORE"},
                               {1, 71, "F1 = MENU"},
                               {4, 21, "ENTER DISKETTE DRIVE DESIGNATION (A-P) B"},
                               {17, 20, "PRESS 'ENTER' TO CONTINUE OR 'F3' TO ABORT"}}));
  EXPECT_EQ(h.console.ScreenId(), "KWS30001");
}

}  // namespace
}  // namespace ft
