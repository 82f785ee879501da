// The utilities menu on a real terminal: the real binary in an 80 x 25 tmux
// session, real function-key sequences, the terminal restored at the end.
#include <gtest/gtest.h>

#include "tests/support/harness.h"
#include "tests/support/screen.h"
#include "tests/support/tmux.h"

namespace ft::test {
namespace {

// The menu in a folder without a department, as it must stand on screen.
constexpr std::string_view MenuScreen = R"(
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

)";

TEST(UtilMenuTerminal, MenuKeysAndF1EndTheRun) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  TempDir dir;
  TmuxSession tmux(dir.path(), EndingCommand(std::string(FT_BINARY) + " UTILMENU"));
  ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION"));
  ExpectScreen(tmux.Settled(), MenuScreen);
  // "9", "0", the minus key and a cursor key restart the field; F2 shows the menu again.
  tmux.Send("9", true);
  tmux.Send("0", true);
  tmux.Send("-", true);
  tmux.Send("Up");
  tmux.Send("F2");
  tmux.Send("Enter");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ExpectScreen(tmux.Settled(), MenuScreen);
  EXPECT_EQ(tmux.Capture().find("firetrain ended"), std::string::npos);
  tmux.Send("F1");
  ASSERT_TRUE(tmux.WaitFor("firetrain ended: 0"));
  // The terminal is restored: the normal screen is back, with no word of a
  // printer, since nothing was printed.
  EXPECT_EQ(tmux.Capture().find("printed output"), std::string::npos);
  EXPECT_EQ(tmux.Capture().find("KWS30000"), std::string::npos);
}

TEST(UtilMenuTerminal, CtrlAEndsTheRunToo) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  TempDir dir;
  TmuxSession tmux(dir.path(), EndingCommand(std::string(FT_BINARY) + " UTILMENU"));
  ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION"));
  // The folder holds no department: row 24 says how to get one.
  ASSERT_TRUE(tmux.WaitFor("NO DEPARTMENT HERE"));
  ExpectScreen(tmux.Settled(), MenuScreen);
  tmux.Send("C-a");
  ASSERT_TRUE(tmux.WaitFor("firetrain ended: 0"));
  // Nothing is created in it: no empty sort request, no empty control file.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "KWSORTK.DAT"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "KWR28000.DAT"));
}

}  // namespace
}  // namespace ft::test
