#pragma once
// The one door to the screen and the keyboard. Programs reach the terminal
// only through this interface; TerminalConsole draws on a real terminal,
// ScriptedConsole on a virtual 80 x 25 screen for tests and --keys runs.
#include <chrono>
#include <stdexcept>
#include <string_view>

namespace ft {

inline constexpr int ScreenRows = 25;
inline constexpr int ScreenColumns = 80;

enum class Cursor { Hidden, Block };

// Thrown by ReadKey when the user ends the whole run from the console
// itself (F1 while the terminal is too small to show the screen). The
// program that waited unwinds as when a key script runs out, and the run
// ends as a failure.
class RunAbandoned : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Console {
 public:
  virtual ~Console() = default;
  // Blank the whole screen; the cursor goes to row 1, column 1.
  virtual void Clear() = 0;
  // Rows 1..25, columns 1..80.
  virtual void PlaceCursor(int row, int column, Cursor shape) = 0;
  // Write at the cursor; the cursor moves on. Text past column 80 is cut.
  virtual void Write(std::string_view text) = 0;
  // Write cells that show nothing (black on black), for hidden entry.
  virtual void WriteInvisible(std::string_view text) = 0;
  // Wait for one key press and return its code (see keys.h).
  virtual int ReadKey() = 0;
  // A short pause (the diskette programs' apology); a script does not wait.
  virtual void Pause(std::chrono::milliseconds duration) = 0;
  // Shows what has been written so far. The terminal otherwise draws only
  // when the program waits for a key, so long work (a copy with its running
  // record count, the "PLEASE WAIT" notice) calls this to keep the screen
  // current. Keys typed on a terminal while such work runs answer nothing:
  // the next ReadKey discards them first.
  virtual void Refresh() {}
};

}  // namespace ft
