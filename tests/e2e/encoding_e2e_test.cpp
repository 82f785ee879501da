// The files' Latin-1 on real terminals in tmux: a name with accents shown
// in its columns and a letter typed into a title under a UTF-8 locale, a
// character that no byte holds refused, the bytes sent as they are under
// the C locale, and the terminal types that cannot place the cursor
// refused before the screen is touched.
#include <gtest/gtest.h>

#include "console/latin1.h"
#include "tests/support/department.h"
#include "tests/support/harness.h"
#include "tests/support/screen.h"
#include "tests/support/tmux.h"

namespace ft::test {
namespace {

constexpr const char* Refusal =
    "THAT CHARACTER CANNOT BE STORED - USE LETTERS OF WESTERN EUROPE ONLY";

// A department of one fire fighter whose name has accents.
void WriteAccentedDepartment(const std::filesystem::path& dir) {
  Fighter mueller{.id = 205, .name = "M\xDCLLER J\xDCRGEN", .timeLost = "NONE"};
  Department{.fighters = {mueller}}.Write(dir);
}

// A capture of a UTF-8 pane as the Latin-1 bytes it shows, one a column, so
// that each character is checked at its position (a character beyond
// Latin-1 becomes "#").
std::string AsLatin1(const std::string& capture) {
  std::string bytes;
  for (std::size_t i = 0; i < capture.size();) {
    const Utf8Character read = DecodeUtf8(capture, i);
    bytes.push_back(read.valid && read.character <= 0xFF ? static_cast<char>(read.character) : '#');
    i += read.length;
  }
  return bytes;
}

std::string Command(const std::string& locale, const std::string& program) {
  return EndingCommand("env -u LC_ALL -u LC_CTYPE LANG=" + locale + " " + std::string(FT_BINARY) +
                       " " + program);
}

// The name's letters stand where the "@" are.
constexpr std::string_view MuellerScreenMarked = R"(
KWS30007                     RATE MASTER MAINTENANCE                  F1 = MENU
                                                                      F2 = DUPL
                    ID NUMBER    205    M@LLER J@RGEN                      RATE

                                 CURRENT               PRIOR
                 JULY             0.0000               0.0000
                 AUGUST           0.0000               0.0000
                 SEPTEMBER        0.0000               0.0000
                 OCTOBER          0.0000               0.0000
                 NOVEMBER         0.0000               0.0000
                 DECEMBER         0.0000               0.0000
                 JANUARY          0.0000               0.0000
                 FEBRUARY         0.0000               0.0000
                 MARCH            0.0000               0.0000
                 APRIL            0.0000               0.0000
                 MAY              0.0000               0.0000
                 JUNE             0.0000               0.0000

                 TIME LOST     NONE

                              DATA CORRECT (Y/N) _




)";

std::string MuellerScreen() {
  std::string screen(MuellerScreenMarked);
  for (char& c : screen) {
    if (c == '@') c = '\xDC';
  }
  return screen;
}

// Row 1..25 of a capture, without its trailing blanks.
std::string RowOf(const std::string& shown, int row) {
  std::size_t start = 0;
  for (int r = 1; r < row && start != std::string::npos; ++r) {
    start = shown.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return "";
  std::string line = shown.substr(start, shown.find('\n', start) - start);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

TEST(EncodingTerminal, AccentedNameStandsInItsColumnsUnderUtf8) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  TempDir dir;
  WriteAccentedDepartment(dir.path());
  TmuxSession tmux(dir.path(), Command("C.UTF-8", "RATEMNT"));
  ASSERT_TRUE(tmux.WaitFor("ID NUMBER"));
  tmux.Send("205", true);
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("M\u00DCLLER J\u00DCRGEN")) << tmux.Capture();
  ExpectScreen(AsLatin1(tmux.Settled()), MuellerScreen());
  tmux.Send("F1");
  ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION"));
  tmux.Send("F1");
  ASSERT_TRUE(tmux.WaitFor("firetrain ended: 0"));
}

// Title selection: the first title field, row 7 column 2, then the 37
// fields after it and the confirmation.
void SaveFirstTitle(TmuxSession& tmux) {
  tmux.Send("Enter");
  for (int field = 2; field <= 38; ++field) tmux.Send("Enter");
  // The cursor at the answer of "DATA CORRECT (Y/N) _", row 24 column 50.
  ASSERT_TRUE(tmux.WaitForFormat("#{cursor_x} #{cursor_y}", "49 23"));
  tmux.Send("Y", true);
  ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION"));
  tmux.Send("F1");
  ASSERT_TRUE(tmux.WaitFor("firetrain ended: 0"));
}

TEST(EncodingTerminal, TypedLetterIsStoredAsItsLatin1ByteAndTheEuroIsRefused) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  TempDir dir;
  WriteAccentedDepartment(dir.path());
  TmuxSession tmux(dir.path(), Command("C.UTF-8", "UTILMENU"));
  ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION"));
  tmux.Send("8", true);
  ASSERT_TRUE(tmux.WaitFor("TITLE SELECTION"));
  tmux.Send("GR\u00DCN", true);
  tmux.Send("\u20AC", true);
  ASSERT_TRUE(tmux.WaitFor(Refusal)) << tmux.Capture();
  const std::string shown = AsLatin1(tmux.Settled());
  EXPECT_EQ(RowOf(shown, 7),
            " GR\xDCN____  ________  ________  ________  ________  ________  "
            "________  ________");
  EXPECT_EQ(RowOf(shown, 24), Refusal);
  // The field waits where it was: the euro took no position.
  EXPECT_EQ(tmux.Format("#{cursor_x} #{cursor_y}"), "5 6");
  SaveFirstTitle(tmux);
  EXPECT_EQ(ReadFileBytes(dir.path() / CurrentSet.control).substr(0, 8), "GR\xDCN    ");
}

TEST(EncodingTerminal, BytesGoToTheTerminalAsTheyAreUnderTheCLocale) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  // tmux's pane reads UTF-8 and shows nothing for a lone Latin-1 byte, so
  // what the program sends is taken from the pane's output as it comes.
  TempDir dir;
  WriteAccentedDepartment(dir.path());
  const std::filesystem::path log =
      dir.path().parent_path() / (dir.path().filename().string() + ".log");
  TmuxSession tmux(dir.path(), "sleep 0.5; " + Command("C", "UTILMENU"));
  const std::string piped = "tmux pipe-pane -o -t " + tmux.Format("#{session_name}") + " " +
                            Quote("cat > " + Quote(log.string()));
  ASSERT_EQ(std::system(piped.c_str()), 0);
  ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION"));
  tmux.Send("3", true);
  ASSERT_TRUE(tmux.WaitFor("ID NUMBER"));
  tmux.Send("205", true);
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor("TIME LOST     NONE")) << tmux.Capture();
  tmux.Settled();
  const std::string sent = ReadFileBytes(log);
  std::filesystem::remove(log);
  EXPECT_NE(sent.find("M\xDCLLER J\xDCRGEN"), std::string::npos);
  EXPECT_EQ(sent.find("\xC3\x9C"), std::string::npos) << "no UTF-8 under the C locale";
  // A byte typed is the byte stored.
  tmux.Send("F1");
  ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION"));
  tmux.Send("8", true);
  ASSERT_TRUE(tmux.WaitFor("TITLE SELECTION"));
  tmux.Send("GR", true);
  tmux.Send("-H dc");
  tmux.Send("N", true);
  SaveFirstTitle(tmux);
  EXPECT_EQ(ReadFileBytes(dir.path() / CurrentSet.control).substr(0, 8), "GR\xDCN    ");
}

TEST(EncodingTerminal, TerminalThatCannotPlaceTheCursorIsRefusedUntouched) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const std::string advice =
      "; run firetrain in a terminal window (TERM=xterm-256color) or with --keys FILE\n";
  const struct {
    const char* term;
    std::string message;
  } cases[] = {
      {"dumb", "firetrain: the terminal type \"dumb\" cannot place the cursor" + advice},
      {"no-such-terminal",
       "firetrain: the terminal type \"no-such-terminal\" is not in the terminal database, so "
       "the cursor cannot be placed" +
           advice},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteAccentedDepartment(dir.path());
    const std::filesystem::path err =
        dir.path().parent_path() / (dir.path().filename().string() + ".err");
    TmuxSession tmux(dir.path(), "env TERM=" + std::string(c.term) + " " + std::string(FT_BINARY) +
                                     " UTILMENU 2>" + Quote(err.string()) +
                                     "; echo \"firetrain ended: $?\"; sleep 60");
    ASSERT_TRUE(tmux.WaitFor("firetrain ended: ")) << c.term;
    EXPECT_EQ(ReadFileBytes(err), c.message) << c.term;
    std::filesystem::remove(err);
    // Nothing reached the screen but the line of the shell.
    std::string shown = tmux.Capture();
    while (!shown.empty() && (shown.back() == '\n' || shown.back() == ' ')) shown.pop_back();
    EXPECT_EQ(shown, "firetrain ended: 1") << c.term;
  }
}

}  // namespace
}  // namespace ft::test
