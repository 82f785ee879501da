#pragma once
// Drives the real firetrain binary in an 80 x 25 tmux session.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace ft::test {

inline bool TmuxAvailable() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

inline std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

inline std::string RunCommand(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

// A shell command that runs command and then says how it ended, so that the
// pane shows the restored terminal and the exit status.
inline std::string EndingCommand(const std::string& command) {
  return command + "; echo \"firetrain ended: $?\"; sleep 60";
}

// One tmux session running a command in a directory; killed at the end.
// The window is 80 columns by rows (a detached session has no status line).
class TmuxSession {
 public:
  TmuxSession(const std::filesystem::path& dir, const std::string& command, int rows = 25)
      : name_("ft" + std::to_string(::getpid()) + "_" + std::to_string(counter()++)) {
    const std::string start = "tmux new-session -d -s " + name_ + " -x 80 -y " +
                              std::to_string(rows) + " -c " + Quote(dir.string()) + " " +
                              Quote(command);
    // A session that did not start shows in the first capture.
    [[maybe_unused]] const int started = std::system(start.c_str());
  }
  ~TmuxSession() {
    [[maybe_unused]] const int killed =
        std::system(("tmux kill-session -t " + name_ + " >/dev/null 2>&1").c_str());
  }
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // tmux key names ("F1", "Enter", "BSpace") or literal text with literal = true.
  void Send(const std::string& keys, bool literal = false) {
    [[maybe_unused]] const int sent =
        std::system(("tmux send-keys -t " + name_ + (literal ? " -l " : " ") + keys).c_str());
  }
  std::string Capture() { return RunCommand("tmux capture-pane -p -t " + name_); }
  // A tmux format of the pane ("#{cursor_flag}", "#{pane_tty}"), without the line feed.
  std::string Format(const std::string& format) {
    std::string value = RunCommand("tmux display-message -p -t " + name_ + " " + Quote(format));
    if (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }
  // Waits until the format shows value (up to about ten seconds).
  bool WaitForFormat(const std::string& format, const std::string& value) {
    for (int i = 0; i < 200; ++i) {
      if (Format(format) == value) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // The pane once it has stayed the same for a tenth of a second (or after
  // about ten seconds): a screen drawn whole, not one caught half-drawn.
  std::string Settled() {
    std::string last = Capture();
    for (int i = 0, same = 0; i < 200 && same < 2; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::string now = Capture();
      same = now == last ? same + 1 : 0;
      last = std::move(now);
    }
    return last;
  }
  // Waits until the pane shows text (up to about ten seconds).
  bool WaitFor(const std::string& text) {
    for (int i = 0; i < 200; ++i) {
      if (Capture().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::string name_;
};

}  // namespace ft::test
