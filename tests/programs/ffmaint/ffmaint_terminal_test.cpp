// The real firetrain running FFMAINT in tmux under a UTF-8 locale: a new
// fire fighter whose name has accents is typed, saved as Latin-1 bytes and
// shown again in its columns; F1 ends the run.
#include <gtest/gtest.h>

#include "records/master.h"
#include "tests/programs/ffmaint/ffmaint_support.h"
#include "tests/support/tmux.h"

namespace ft::test {
namespace {

TEST(FfMaintTerminal, AnAccentedNameIsSavedAsLatin1AndShownInItsColumns) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  TempDir dir;
  WriteWhole(ThreeFighters(), dir.path());
  TmuxSession tmux(dir.path(), EndingCommand("env -u LC_ALL -u LC_CTYPE LANG=C.UTF-8 " +
                                             std::string(FT_BINARY) + " FFMAINT"));
  ASSERT_TRUE(tmux.WaitFor("ID NUMBER"));
  tmux.Send("9001", true);
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("NEW FIRE FIGHTER")) << tmux.Capture();
  tmux.Send(Quote("M\u00DCLLER J\u00D6RG"), true);
  tmux.Send("Enter");
  tmux.Send("NY", true);
  ASSERT_TRUE(tmux.WaitForFormat("#{cursor_x} #{cursor_y}", "31 2")) << tmux.Capture();
  tmux.Send("9001", true);
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("ID NUMBER   9001    M\u00DCLLER J\u00D6RG")) << tmux.Capture();
  EXPECT_NE(tmux.Settled().find("NAME       M\u00DCLLER J\u00D6RG"), std::string::npos);
  tmux.Send("F1");
  ASSERT_TRUE(tmux.WaitFor("ID NUMBER  _____"));
  tmux.Send("F1");
  ASSERT_TRUE(tmux.WaitFor("firetrain ended: 0")) << tmux.Capture();
  const std::string masters = ReadFileBytes(dir.path() / CurrentSet.master);
  EXPECT_EQ(MasterFighterName.In(RecordOf(masters, MasterLength, 4)),
            PadText("M\xDCLLER J\xD6RG", 20));
}

}  // namespace
}  // namespace ft::test
