// A back-up and its restore on a real terminal: the real binary in an 80 x
// 25 tmux session, with drive A given on the command line.
#include <gtest/gtest.h>

#include "tests/support/harness.h"
#include "tests/support/screen.h"
#include "tests/support/tmux.h"
#include "tools/sample/sample.h"

namespace ft::test {
namespace {

// Runs the back-up program in tmux as an operator would, backing up a sample department, damaging
// data files and restoring them in the same session. Keys go out only once the screen they answer
// has appeared, and a wait that fails ends the test, so later keys cannot land on the wrong
// screen. The first test uses one diskette and compares files byte for byte at the end. The second
// makes the set run over to another diskette and also compares whole screens at the changes.
TEST(DisketteTerminal, BackUpAndRestoreThroughTheSort) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  TempDir dir;
  SampleOptions options;
  options.fighters = 6;
  MakeSampleDepartment(dir.path(), options);
  // Read before the program starts, so the comparison at the end is with files it has not yet
  // touched.
  const std::string master = ReadFileBytes(dir.path() / "KWR28001.DAT");
  const std::string detail = ReadFileBytes(dir.path() / "KWR28002.DAT");
  const std::string idIndex = ReadFileBytes(dir.path() / "KWR28001.IDX");
  std::filesystem::create_directories(dir.path() / "floppy");
  TmuxSession tmux(dir.path(),
                   EndingCommand(std::string(FT_BINARY) + " --drive A=" +
                                 Quote((dir.path() / "floppy").string()) + " BACKREST"));
  ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION"));
  tmux.Send("1", true);
  ASSERT_TRUE(tmux.WaitFor("ENTER DISKETTE DRIVE DESIGNATION"));
  // The drive letter is followed by a number that decides how many diskettes are asked for: 362
  // gives 1 here, while 40 gives 2 in the next test for a sample of the same size.
  tmux.Send("A362", true);
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("YOU WILL NEED 1 FORMATTED DISKETTE"));
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("ENTER TODAY'S DATE"));
  tmux.Send("120586Y", true);
  tmux.Send("Enter");
  for (int file = 0; file < 5; ++file) {
    ASSERT_TRUE(tmux.WaitFor("BACK-UP COMPLETE")) << "file " << file + 1;
    tmux.Send("Enter");
    // Each file ends with the same text. Without the pause the next wait could match the screen of
    // the file just acknowledged, and its Enter would be sent too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(tmux.WaitFor("ALL FILES SUCCESSFULLY BACKED UP.  THANK YOU."));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "floppy" / "KWR28005.BUP"));
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("TRAINING UTILITIES"));

  // The data files are damaged; the restore brings them back.
  WriteFileBytes(dir.path() / "KWR28001.DAT", "damaged");
  WriteFileBytes(dir.path() / "KWR28002.DAT", "damaged");
  // This 1 is answered by the utilities menu and leads back to the function menu, where 1 was the
  // back-up and 2 is the restore.
  tmux.Send("1", true);
  ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION"));
  tmux.Send("2", true);
  ASSERT_TRUE(tmux.WaitFor("ENTER DISKETTE DRIVE DESIGNATION"));
  tmux.Send("A", true);
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("INSERT BACK-UP DISKETTE"));
  tmux.Send("Enter");
  // The date typed as 120586 for the back-up comes back here as 12-05-86.
  ASSERT_TRUE(tmux.WaitFor("THIS BACK-UP WAS CREATED ON 12-05-86"));
  tmux.Send("Y", true);
  for (int file = 0; file < 5; ++file) {
    ASSERT_TRUE(tmux.WaitFor("RESTORE COMPLETE")) << "file " << file + 1;
    tmux.Send("Enter");
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
  ASSERT_TRUE(tmux.WaitFor("ALL FILES SUCCESSFULLY RESTORED.  THANK YOU."));
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("TRAINING UTILITIES"));
  tmux.Send("F1");
  // The files are read only after the program has ended with status 0, so nothing is still being
  // written.
  ASSERT_TRUE(tmux.WaitFor("firetrain ended: 0"));
  EXPECT_EQ(ReadFileBytes(dir.path() / "KWR28001.DAT"), master);
  EXPECT_EQ(ReadFileBytes(dir.path() / "KWR28002.DAT"), detail);
  // The index was not damaged, but it must still match the restored master byte for byte as
  // before.
  EXPECT_EQ(ReadFileBytes(dir.path() / "KWR28001.IDX"), idIndex);
}

// Drive A as a link that names the folder of the diskette in the drive; a
// diskette is changed by naming another.
void InsertDiskette(const std::filesystem::path& drive, const std::filesystem::path& diskette) {
  // Removes the link itself, not the folder it names, and does nothing on the first call, when
  // there is no link yet. The name must be free or making the new link fails.
  std::filesystem::remove(drive);
  std::filesystem::create_directory_symlink(diskette, drive);
}

// A back-up that needs a second diskette and its restore: the waits say
// which diskette of the set they are at.
TEST(DisketteTerminal, TheWaitsOfATwoDisketteSetSayWhichDiskette) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  TempDir dir;
  SampleOptions options;
  options.fighters = 6;
  MakeSampleDepartment(dir.path(), options);
  const std::string detail = ReadFileBytes(dir.path() / "KWR28002.DAT");
  const auto drive = dir.path() / "floppy";
  const auto first = dir.path() / "disk1";
  const auto second = dir.path() / "disk2";
  std::filesystem::create_directories(first);
  std::filesystem::create_directories(second);
  InsertDiskette(drive, first);
  TmuxSession tmux(dir.path(), EndingCommand(std::string(FT_BINARY) +
                                             " --drive A=" + Quote(drive.string()) + " BACKREST"));
  ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION"));
  tmux.Send("1", true);
  ASSERT_TRUE(tmux.WaitFor("ENTER DISKETTE DRIVE DESIGNATION"));
  tmux.Send("A40", true);
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("YOU WILL NEED 2 FORMATTED DISKETTES"));
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("ENTER TODAY'S DATE"));
  tmux.Send("120586Y", true);
  ASSERT_TRUE(tmux.WaitFor("DISKETTE 1 OF 2"));
  // The day typed as 05 is shown with a blank for its zero, 12/ 5/86.
  ExpectScreen(tmux.Settled(), R"(
KWS30013                                                              F1 = MENU


                               ENTER TODAY'S DATE

                                    12/ 5/86





                             INSERT BACK-UP DISKETTE

                                 AND PRESS ENTER

                                DISKETTE 1 OF 2









)");
  tmux.Send("Enter");
  // The masters fill part of the first diskette; the detail fills it.
  ASSERT_TRUE(tmux.WaitFor("RECORD COUNT =     6"));
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("DISKETTE FULL."));
  ExpectScreen(tmux.Settled(), R"(











        DISKETTE FULL.  INSERT NEXT DISKETTE AND PRESS 'ENTER' WHEN READY



                                DISKETTE 2 OF 2







                      OR PRESS 'F1' TO ABANDON THE BACK-UP

)");
  // The link must change before Enter, which tells the program that the next diskette is in the
  // drive.
  InsertDiskette(drive, second);
  tmux.Send("Enter");
  // 72 is twelve times the six fire fighters, and the restore must arrive at the same count.
  ASSERT_TRUE(tmux.WaitFor("RECORD COUNT =    72"));
  tmux.Send("Enter");
  // Starts at 3 because the masters and the detail were acknowledged above. The pause comes first
  // here, since an Enter has just been sent.
  for (int file = 3; file <= 5; ++file) {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ASSERT_TRUE(tmux.WaitFor("BACK-UP COMPLETE")) << "file " << file;
    tmux.Send("Enter");
  }
  ASSERT_TRUE(tmux.WaitFor("ALL FILES SUCCESSFULLY BACKED UP.  THANK YOU."));
  // The detail begins on the first diskette, and the last file lies on the second.
  EXPECT_TRUE(std::filesystem::exists(first / "KWR28002.BUP"));
  EXPECT_TRUE(std::filesystem::exists(second / "KWR28005.BUP"));
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("TRAINING UTILITIES"));

  // The restore from the first diskette on.
  WriteFileBytes(dir.path() / "KWR28002.DAT", "damaged");
  // The back-up left the second diskette in the drive, so the first goes back in before the
  // restore starts.
  InsertDiskette(drive, first);
  tmux.Send("1", true);
  ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION"));
  tmux.Send("2", true);
  ASSERT_TRUE(tmux.WaitFor("ENTER DISKETTE DRIVE DESIGNATION"));
  tmux.Send("A", true);
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("INSERT BACK-UP DISKETTE"));
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("IS THIS THE CORRECT DISKETTE? (Y/N)"));
  tmux.Send("Y", true);
  ASSERT_TRUE(tmux.WaitFor("RESTORE COMPLETE"));
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("END OF DISKETTE."));
  // The back-up's wait names the next diskette and the total, 2 OF 2; the restore's names only the
  // one just read.
  ExpectScreen(tmux.Settled(), R"(











        END OF DISKETTE.  INSERT NEXT DISKETTE AND PRESS 'ENTER' WHEN READY



                                DISKETTE 1 READ







                      OR PRESS 'F1' TO ABANDON THE RESTORE

)");
  InsertDiskette(drive, second);
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("RECORD COUNT =    72"));
  tmux.Send("Enter");
  for (int file = 3; file <= 5; ++file) {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ASSERT_TRUE(tmux.WaitFor("RESTORE COMPLETE")) << "file " << file;
    tmux.Send("Enter");
  }
  ASSERT_TRUE(tmux.WaitFor("ALL FILES SUCCESSFULLY RESTORED.  THANK YOU."));
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("TRAINING UTILITIES"));
  tmux.Send("F1");
  ASSERT_TRUE(tmux.WaitFor("firetrain ended: 0"));
  // The detail was split over both diskettes, so equal bytes show that its parts were joined
  // completely and in order.
  EXPECT_EQ(ReadFileBytes(dir.path() / "KWR28002.DAT"), detail);
}

}  // namespace
}  // namespace ft::test
