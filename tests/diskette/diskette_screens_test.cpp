// The drive, capacity, help and date screens as the three diskette
// programs run them, through the dispatcher on the scripted screen.
#include <gtest/gtest.h>

#include "records/sort_request.h"
#include "tests/diskette/diskette_support.h"
#include "tests/support/screen.h"

namespace ft {
namespace {

using test::ExpectScreen;

std::vector<std::string> Started(std::initializer_list<const char*> names) {
  return {names.begin(), names.end()};
}

TEST(DriveScreen, BackUpDriveCapacityAndEstimate) {
  test::Harness h;
  test::WriteFileBytes(h.File("KWR28001.DAT"), std::string(300000, 'm'));
  test::WriteFileBytes(h.File("KWR28002.DAT"), std::string(200000, 'd'));
  h.console.AddKeys("1A362{ENTER}");
  h.Run("BACKREST");
  ExpectScreen(h.console, R"(
KWS30012                         BACK-UP                              F1 = MENU
                                                                      F2 = HELP

                    ENTER DISKETTE DRIVE DESIGNATION (A-P) A


                    ENTER DISKETTE CAPACITY TO THE
                    NEAREST THOUSAND BYTES               362


                    YOU WILL NEED 2 FORMATTED DISKETTES
                    TO DO THIS BACKUP




                   PRESS 'ENTER' TO CONTINUE OR 'F3' TO ABORT








)");
  // The estimate counts a missing data file as empty and makes none.
  EXPECT_FALSE(std::filesystem::exists(h.File("KWR28005.DAT")));
}

TEST(DriveScreen, OneDisketteHasNoPluralAndTheYearEndSaysTransfer) {
  test::Harness h;
  test::MarkDepartment(h.Dir());
  test::WriteFileBytes(h.File("KWR28002.DAT"), std::string(100000, 'd'));
  // Past the warning; a capacity of 1 first, then Backspace at the continue
  // prompt asks it again: the shorter estimate leaves nothing of the first.
  h.console.AddKeys("{ENTER}B1{ENTER}{BS}362{ENTER}");
  h.Run("YEAREND");
  ExpectScreen(h.console, R"(
KWS30008                         CREATE HISTORY DISKETTE              F1 = MENU
                                                                      F2 = HELP

                    ENTER DISKETTE DRIVE DESIGNATION (A-P) B


                    ENTER DISKETTE CAPACITY TO THE
                    NEAREST THOUSAND BYTES               362


                    YOU WILL NEED 1 FORMATTED DISKETTE
                    TO DO THIS HISTORY TRANSFER




                   PRESS 'ENTER' TO CONTINUE OR 'F3' TO ABORT








)");
}

TEST(DriveScreen, DriveLetterRefusalsAndF3) {
  test::Harness h;
  test::MarkDepartment(h.Dir());
  // Lower case, a digit, an empty answer and F3 before any letter was
  // accepted: all ask the drive again. Then C is taken, and F3 in the
  // capacity asks the capacity again.
  h.console.AddKeys("1a9{ENTER}{F3}C{F3}");
  h.Run("BACKREST");
  ExpectScreen(h.console, R"(
KWS30012                         BACK-UP                              F1 = MENU
                                                                      F2 = HELP

                    ENTER DISKETTE DRIVE DESIGNATION (A-P) C


                    ENTER DISKETTE CAPACITY TO THE
                    NEAREST THOUSAND BYTES              ____

















)");
  EXPECT_EQ(h.console.CursorRow(), 8);
  EXPECT_EQ(h.console.CursorColumn(), 57);
}

TEST(DriveScreen, F3AtTheContinuePromptEndsTheProgramThroughTheUtilitiesMenu) {
  test::Harness h;
  test::MarkDepartment(h.Dir());
  h.console.AddKeys("1C5{ENTER}{F3}");
  const RunResult result = h.Run("BACKREST");
  EXPECT_EQ(result.started, Started({"BACKREST", "UTILMENU"}));
  // The utilities menu consumed the request BACKREST left for it.
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));
}

TEST(DriveScreen, F3InTheDriveFieldOnceALetterIsItsPreviousTextAbandons) {
  test::Harness h;
  test::MarkDepartment(h.Dir());
  // Back-up, drive D, Backspace in the capacity's first position clears the
  // drive and goes back to it; F3 there with D as its previous text ends.
  std::string drive;
  h.console.AddKeys("1D{BS}");
  h.console.AddAction([&] { drive = h.Screen(); });
  h.console.AddKeys("{F3}");
  EXPECT_EQ(h.Run("BACKREST").started, Started({"BACKREST", "UTILMENU"}));
  ExpectScreen(drive, R"(
KWS30012                         BACK-UP                              F1 = MENU
                                                                      F2 = HELP

                    ENTER DISKETTE DRIVE DESIGNATION (A-P) _


                    ENTER DISKETTE CAPACITY TO THE
                    NEAREST THOUSAND BYTES                 1

















)");
}

TEST(DriveScreen, UntestedFunctionKeyAtContinueGoesOnLikeEnter) {
  test::Harness h;
  test::MarkDepartment(h.Dir());
  h.console.AddKeys("1A5{ENTER}{F4}");
  h.Run("BACKREST");
  EXPECT_EQ(h.console.ScreenId(), "KWS30013");
}

TEST(DriveScreen, HelpScreenAndBackWithTheLetterShown) {
  test::Harness h;
  test::MarkDepartment(h.Dir());
  h.console.AddKeys("1E{F2}");
  h.Run("BACKREST");
  ExpectScreen(h.console, R"(
KWS30014                     FORMATTING DISKETTES                    F1 = RETURN


The FORMAT command is fully explained in your DOS manual.
To format a diskette enter: FORMAT d: <cr>  where d: is the drive which the
diskette to be formatted is in.
Please do not use the /S or /B parameters as these will only reduce the avail-
able space on the diskette.




                         DETERMINING DISKETTE CAPACITY


When the diskette is done formatting a summary of disk space appears on the
screen.  The last line of this summary will say 'nnnnnn bytes available on
disk.'  Take this number of bytes and round it down to the nearest thousand.
For example if the message says 362496 then round this down to 362.






)");
  test::Harness h2;
  test::MarkDepartment(h2.Dir());
  // Enter and F3 do nothing on the help screen; F1 returns. The drive was
  // not yet entered (F2 came from the capacity), so it is asked again.
  h2.console.AddKeys("1E{F2}{ENTER}{F3}{F1}");
  h2.Run("BACKREST");
  EXPECT_EQ(h2.console.ScreenId(), "KWS30012");
  ExpectScreen(h2.console, R"(
KWS30012                         BACK-UP                              F1 = MENU
                                                                      F2 = HELP

                    ENTER DISKETTE DRIVE DESIGNATION (A-P) _





















)");
  // After a completed drive screen the letter stays and its field is skipped.
  test::Harness h3;
  test::MarkDepartment(h3.Dir());
  h3.console.AddKeys("1E7{ENTER}{ENTER}{F1}1{F2}{F1}");
  h3.Run("BACKREST");
  EXPECT_EQ(h3.console.ScreenId(), "KWS30012");
  ExpectScreen(h3.console, R"(
KWS30012                         BACK-UP                              F1 = MENU
                                                                      F2 = HELP

                    ENTER DISKETTE DRIVE DESIGNATION (A-P) E


                    ENTER DISKETTE CAPACITY TO THE
                    NEAREST THOUSAND BYTES              ____

















)");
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
  ExpectScreen(h2.console, R"(
KWS30012                         RESTORE                              F1 = MENU
                                                                      F2 = HELP

                    ENTER DISKETTE DRIVE DESIGNATION (A-P) _





















)");
  // F1 on the menu ends the program.
  test::Harness h3;
  h3.console.AddKeys("{F1}");
  EXPECT_EQ(h3.Run("BACKREST").started, Started({"BACKREST", "UTILMENU"}));
}

TEST(DateScreen, AsksUntilAValidDateIsConfirmed) {
  test::Harness h;
  test::MarkDepartment(h.Dir());
  // 29/02/87 and 31/04/87 are asked again from the month; a month of 0 is
  // asked again at once; 29/02/88 passes; "N" asks the whole date again.
  h.console.AddKeys("1A5{ENTER}{ENTER}0229870431870{ENTER}022988");
  std::string asked;
  h.console.AddAction([&] { asked = h.Screen(); });
  // A text other than Y or N asks again; "N" paints the date screen again.
  h.console.AddKeys("yN");
  h.Run("BACKREST");
  ExpectScreen(asked, R"(
KWS30013                                                              F1 = MENU


                               ENTER TODAY'S DATE

                                     2/29/88


                              DATE CORRECT (Y/N) _


                             INSERT BACK-UP DISKETTE

                                 AND PRESS ENTER











)");
  ExpectScreen(h.console, R"(
KWS30013                                                              F1 = MENU


                               ENTER TODAY'S DATE

                                    __/__/__





                             INSERT BACK-UP DISKETTE

                                 AND PRESS ENTER











)");
}

TEST(DateScreen, YesClearsTheQuestionAndF1GoesBackToTheMenu) {
  test::Harness h;
  test::MarkDepartment(h.Dir());
  h.console.AddKeys("1A5{ENTER}{ENTER}120586Y");
  std::string confirmed;
  h.console.AddAction([&] { confirmed = h.Screen(); });
  h.console.AddKeys("{F1}");
  h.Run("BACKREST");
  ExpectScreen(confirmed, R"(
KWS30013                                                              F1 = MENU


                               ENTER TODAY'S DATE

                                    12/ 5/86





                             INSERT BACK-UP DISKETTE

                                 AND PRESS ENTER

                                DISKETTE 1 OF 1









)");
  EXPECT_EQ(h.console.ScreenId(), "KWS30011");
}

TEST(DateScreen, ARestoreAsksNoDate) {
  test::Harness h;
  h.console.AddKeys("2A{ENTER}");
  h.Run("BACKREST");
  ExpectScreen(h.console, R"(
KWS30013                                                              F1 = MENU










                             INSERT BACK-UP DISKETTE

                                 AND PRESS ENTER











)");
}

TEST(DriveScreen, HistoryRestoreHasNoHelpAndNoCapacity) {
  test::Harness h;
  test::MarkDepartment(h.Dir());
  // F2 with no letter yet asks the drive again; with a letter it just moves on.
  std::string drive;
  h.console.AddKeys("{F2}B");
  h.console.AddAction([&] { drive = h.Screen(); });
  h.console.AddKeys("{F2}");
  h.Run("HISTREST");
  ExpectScreen(drive, R"(
KWS30008                         RESTORE                              F1 = MENU


                    ENTER DISKETTE DRIVE DESIGNATION (A-P) B












                   PRESS 'ENTER' TO CONTINUE OR 'F3' TO ABORT








)");
  EXPECT_EQ(h.console.ScreenId(), "KWS30001");
}

}  // namespace
}  // namespace ft
