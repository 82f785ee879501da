// A back-up and its restore on a real terminal: the real binary in an 80 x
// 25 tmux session, with drive A given on the command line.
#include <gtest/gtest.h>

#include "tests/support/harness.h"
#include "tests/support/tmux.h"
#include "tools/sample/sample.h"

namespace ft::test {
namespace {

// Backs up a sample department to a folder standing in for drive A, spoils two data files and
// restores them, all in one run of the program, then compares files with the bytes read before the
// start. Each key waits for the screen that asks for it.
TEST(DisketteTerminal, BackUpAndRestoreThroughTheSort) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  TempDir dir;
  SampleOptions options;
  options.fighters = 6;
  MakeSampleDepartment(dir.path(), options);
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
  // With this answer one diskette is enough, so no request for another breaks into the loop below.
  tmux.Send("A362", true);
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("YOU WILL NEED 1 FORMATTED DISKETTE"));
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("ENTER TODAY'S DATE"));
  // The date returns as 12-05-86 when the restore names the back-up it found.
  tmux.Send("120586Y", true);
  tmux.Send("Enter");
  for (int file = 0; file < 5; ++file) {
    ASSERT_TRUE(tmux.WaitFor("BACK-UP COMPLETE")) << "file " << file + 1;
    tmux.Send("Enter");
    // Each file ends on the same words, so without a pause the next turn could match the screen
    // just answered and send its Enter too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(tmux.WaitFor("ALL FILES SUCCESSFULLY BACKED UP.  THANK YOU."));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "floppy" / "KWR28005.BUP"));
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("TRAINING UTILITIES"));

  // The data files are damaged; the restore brings them back.
  WriteFileBytes(dir.path() / "KWR28001.DAT", "damaged");
  WriteFileBytes(dir.path() / "KWR28002.DAT", "damaged");
  // The same run goes on, so the restore relies on the drive A given at the start.
  tmux.Send("1", true);
  ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION"));
  tmux.Send("2", true);
  ASSERT_TRUE(tmux.WaitFor("ENTER DISKETTE DRIVE DESIGNATION"));
  tmux.Send("A", true);
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("INSERT BACK-UP DISKETTE"));
  tmux.Send("Enter");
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
  ASSERT_TRUE(tmux.WaitFor("firetrain ended: 0"));
  EXPECT_EQ(ReadFileBytes(dir.path() / "KWR28001.DAT"), master);
  EXPECT_EQ(ReadFileBytes(dir.path() / "KWR28002.DAT"), detail);
  // The test never damaged this index; it must come out of the restore byte for byte as it began.
  EXPECT_EQ(ReadFileBytes(dir.path() / "KWR28001.IDX"), idIndex);
}

}  // namespace
}  // namespace ft::test
