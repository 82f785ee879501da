// The terminal layer on real terminals in tmux: the cursor in fields under
// several terminal types, the way out of a window that is too small, keys
// typed while long work runs, and the README's advice for a 25-row window
// run as written, in a tmux client attached to a window of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "tests/support/harness.h"
#include "tests/support/screen.h"
#include "tests/support/tmux.h"

namespace ft::test {
namespace {

bool TerminalTypeKnown(const std::string& term) {
  return std::system(("infocmp " + term + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(Terminal, CursorIsShownInTheFieldUnderEveryTerminalType) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  for (const std::string term : {"tmux-256color", "screen", "xterm-256color", "vt100"}) {
    if (!TerminalTypeKnown(term)) continue;
    TempDir dir;
    TmuxSession tmux(
        dir.path(), EndingCommand("env TERM=" + term + " " + std::string(FT_BINARY) + " UTILMENU"));
    ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION")) << term;
    // The selection field, row 23 column 29, with the cursor on.
    EXPECT_TRUE(tmux.WaitForFormat("#{cursor_flag} #{cursor_y} #{cursor_x}", "1 22 28"))
        << term << ": " << tmux.Format("#{cursor_flag} #{cursor_y} #{cursor_x}");
    // The next program's field has it too.
    tmux.Send("4", true);
    ASSERT_TRUE(tmux.WaitFor("PRINT ALL ID NUMBERS")) << term;
    EXPECT_TRUE(tmux.WaitForFormat("#{cursor_flag} #{cursor_y} #{cursor_x}", "1 12 28"))
        << term << ": " << tmux.Format("#{cursor_flag} #{cursor_y} #{cursor_x}");
    tmux.Send("F1");
    ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION")) << term;
    tmux.Send("F1");
    ASSERT_TRUE(tmux.WaitFor("firetrain ended: 0")) << term;
    EXPECT_EQ(tmux.Format("#{cursor_flag}"), "1") << term << ": the shell's cursor is back";
  }
}

TEST(Terminal, TooSmallWindowIsLeftWithF1OrCtrlA) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  for (const char* key : {"F1", "C-a"}) {
    TempDir dir;
    TmuxSession tmux(dir.path(), EndingCommand(std::string(FT_BINARY) + " UTILMENU"), 24);
    ASSERT_TRUE(tmux.WaitFor("this terminal is 80 x 24")) << key;
    EXPECT_NE(tmux.Capture().find("press F1 (or Ctrl+A) to end the run"), std::string::npos);
    // Other keys wait for a larger window.
    tmux.Send("9", true);
    tmux.Send("Enter");
    tmux.Send(key);
    ASSERT_TRUE(tmux.WaitFor("firetrain ended: 1")) << key << "\n" << tmux.Capture();
    // The terminal is restored and the cause is on standard error.
    const std::string screen = tmux.Capture();
    EXPECT_NE(
        screen.find("firetrain: UTILMENU ended by F1 on a terminal of 80 x 24 (needs 80 x 25)"),
        std::string::npos)
        << screen;
    EXPECT_EQ(screen.find("Please enlarge"), std::string::npos) << screen;
  }
}

// Bytes typed on the terminal that no program has read yet.
int PendingInput(const std::string& tty) {
  const int fd = ::open(tty.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return -1;
  int pending = 0;
  if (::ioctl(fd, FIONREAD, &pending) != 0) pending = -1;
  ::close(fd);
  return pending;
}

TEST(Terminal, KeysTypedWhileTheListPrintsAnswerNothing) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  TempDir dir;
  ASSERT_EQ(std::system((std::string(FT_SAMPLE_BINARY) + " --fighters 40 " +
                         Quote(dir.path().string()) + " >/dev/null")
                            .c_str()),
            0);
  // The print command takes the ID list only once the file "go" is there,
  // so the program waits under "PLEASE WAIT" for as long as the test likes.
  const std::string printer = "|while [ ! -e go ]; do sleep 0.05; done; cat > list.txt";
  TmuxSession tmux(dir.path(), EndingCommand(std::string(FT_BINARY) + " --printer " +
                                             Quote(printer) + " IDFIND"));
  ASSERT_TRUE(tmux.WaitFor("PRINT ALL ID NUMBERS"));
  tmux.Send("2", true);
  ASSERT_TRUE(tmux.WaitFor("ENTER REPORT DATE"));
  tmux.Send("100189Y", true);
  ASSERT_TRUE(tmux.WaitFor("PLEASE WAIT"));
  EXPECT_TRUE(tmux.WaitForFormat("#{cursor_flag}", "0")) << "the wait shows no cursor";

  // F1 typed at the wait would leave the ID menu for the utilities menu.
  tmux.Send("F1");
  const std::string tty = tmux.Format("#{pane_tty}");
  bool typed = false;
  for (int i = 0; i < 200 && !typed; ++i) {
    typed = PendingInput(tty) >= 3;
    if (!typed) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(typed) << "the key did not reach " << tty;
  ExpectScreen(tmux.Settled(), R"(











                                   PLEASE WAIT













)");
  WriteFileBytes(dir.path() / "go", "");

  // The list is printed and the ID menu asks again; the F1 was dropped, so
  // a "2" typed now is its answer (had the F1 been kept, the "2" would go to
  // the utilities menu).
  ASSERT_TRUE(tmux.WaitFor("SELECT FUNCTION"));
  tmux.Send("2", true);
  EXPECT_TRUE(tmux.WaitFor("ENTER REPORT DATE")) << tmux.Capture();
  ExpectScreen(tmux.Settled(), R"(










                           ENTER REPORT DATE __/__/__














)");
  EXPECT_NE(ReadFileBytes(dir.path() / "list.txt").find("ID NUMBERS BY NAME"), std::string::npos);
}

// The source folder, for the README.
std::filesystem::path SourceRoot() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

// A tmux server of its own for a client started inside a test's session.
class InnerTmux {
 public:
  InnerTmux() : socket_("ftin" + std::to_string(::getpid()) + "_" + std::to_string(counter()++)) {}
  ~InnerTmux() {
    [[maybe_unused]] const int killed =
        std::system(("tmux -L " + socket_ + " kill-server >/dev/null 2>&1").c_str());
  }
  InnerTmux(const InnerTmux&) = delete;
  InnerTmux& operator=(const InnerTmux&) = delete;
  // A "tmux ..." command line for this server, without the user's settings.
  std::string Command(const std::string& advice) const {
    return "env -u TMUX tmux -L " + socket_ + " -f /dev/null" + advice.substr(4);
  }
  std::string PaneHeight() const {
    std::string h =
        RunCommand("tmux -L " + socket_ + " display-message -p '#{pane_height}' 2>/dev/null");
    if (!h.empty() && h.back() == '\n') h.pop_back();
    return h;
  }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::string socket_;
};

TEST(Terminal, ReadmeAdviceGivesTmuxPaneOf25Rows) {
  if (!TmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  const std::string readme = ReadFileBytes(SourceRoot() / "README.md");
  ASSERT_FALSE(readme.empty());
  const struct {
    int windowRows;      // the terminal window the tmux client runs in
    const char* advice;  // as the README gives it
    const char* typed;   // typed in the session's shell first, as the README gives it
    bool inReadme;       // false: the old advice, which a status line defeats
    const char* paneRows;
  } cases[] = {
      {26, "tmux new-session", "", true, "25"},
      {25, "tmux new-session \\; set status off", "", true, "25"},
      {25, "tmux new-session", "tmux set status off", true, "25"},
      {25, "tmux new-session -x 80 -y 25", "", false, "24"},
  };
  for (const auto& c : cases) {
    const std::string advice = c.advice;
    const std::string typed = c.typed;
    if (c.inReadme) {
      EXPECT_NE(readme.find("`" + advice + "`"), std::string::npos) << advice;
      if (!typed.empty()) {
        EXPECT_NE(readme.find("`" + typed + "`"), std::string::npos) << typed;
      }
    } else {
      EXPECT_EQ(readme.find(advice), std::string::npos) << advice;
    }
    TempDir dir;
    InnerTmux inner;
    TmuxSession window(dir.path(), EndingCommand(inner.Command(advice)), c.windowRows);
    std::string height;
    for (int i = 0; i < 200 && height.empty(); ++i) {
      height = inner.PaneHeight();
      if (height.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!typed.empty()) {
      // Inside the session, "tmux" talks to its own server.
      EXPECT_EQ(height, "24") << advice << ": the status line is on at first";
      window.Send(Quote(typed), true);
      window.Send("Enter");
      for (int i = 0; i < 200 && height != c.paneRows; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        height = inner.PaneHeight();
      }
    }
    EXPECT_EQ(height, c.paneRows) << advice << " " << typed;
    // firetrain typed at the shell in that pane.
    window.Send(Quote(FT_BINARY), true);
    window.Send("Enter");
    if (std::string(c.paneRows) == "25") {
      EXPECT_TRUE(window.WaitFor("SELECT FUNCTION")) << advice << "\n" << window.Capture();
    } else {
      EXPECT_TRUE(window.WaitFor("this terminal is 80 x 24")) << advice << "\n" << window.Capture();
    }
    window.Send("F1");
  }
}

}  // namespace
}  // namespace ft::test
