#pragma once
// The console on a real terminal, through ncurses: raw mode (Ctrl+C is code
// 3 = F3 as the key map wants), function and cursor keys decoded by one
// table, the 80 x 25 screen at the top left, and a clear message while the
// terminal is smaller than that (F1 there ends the run). The block cursor is
// shown in fields as far as the terminal can show it, and keys typed while
// long work runs are discarded before the next key is read. The files'
// Latin-1 bytes are shown, and typed, in the locale's set: under UTF-8 as
// the characters they are, otherwise as the bytes themselves; a typed
// character that Latin-1 cannot hold is refused on the message line.
#include <array>
#include <string>
#include <vector>

#include "console/console.h"

struct screen;  // ncurses' SCREEN

namespace ft {

// One row of the key decoder: an ncurses key code and the code delivered.
struct TerminalKey {
  int curses;
  int code;
};
// The decoder table: function keys, Enter, Backspace, cursor and paging keys.
const std::array<TerminalKey, 27>& TerminalKeyTable();
// Decodes one input from wget_wch: isFunctionKey is true for KEY_CODE_YES;
// otherwise value is the typed character's Unicode number (see CharacterKey).
int DecodeTerminalKey(int value, bool isFunctionKey);
// The message shown while the terminal is smaller than 80 x 25, its
// sentences broken between words into rows of at most `columns` characters
// (a word longer than a row is cut), so that a narrow window shows no word
// split across two rows.
std::vector<std::string> TooSmallLines(int columns, int lines);

class TerminalConsole : public Console {
 public:
  // Throws std::runtime_error, before the screen is touched, when the
  // terminal type cannot place the cursor (the message names TERM and what
  // to use instead), and when there is no terminal.
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  void Clear() override;
  void PlaceCursor(int row, int column, Cursor shape) override;
  void Write(std::string_view text) override;
  void WriteInvisible(std::string_view text) override;
  int ReadKey() override;
  void Pause(std::chrono::milliseconds duration) override;
  void Refresh() override;

 private:
  void Put(std::string_view text, bool visible);
  bool LargeEnough() const;
  void ShowTooSmall();
  void Repaint();
  void ShowCursor();
  void SetCursorVisible(bool visible);
  void DrawCell(int row, int column, char c, bool visible);
  void ShowRefusal();
  void EndRefusal();
  screen* screen_ = nullptr;
  std::array<std::string, ScreenRows> cells_;
  std::array<std::string, ScreenRows> visible_;  // 'v' shown, 'i' invisible
  int row_ = 1;
  int column_ = 1;
  Cursor shape_ = Cursor::Hidden;
  bool tooSmall_ = false;
  bool cursorVisible_ = false;  // as last set on the terminal
  bool workShown_ = false;      // Refresh called since the last key was read
  bool utf8_ = false;           // the locale's set is UTF-8
  bool refusalShown_ = false;   // the message line shows a refused character
};

}  // namespace ft
