#include "console/terminal_console.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <stdexcept>
#include <string>

#include "console/keys.h"
#include "console/latin1.h"
#include "console/terminal_type.h"

namespace ft {

namespace {

// The words of text in rows of at most width characters.
void AppendWrapped(std::vector<std::string>& rows, const std::string& text, std::size_t width) {
  std::string row;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    if (!row.empty() && row.size() + 1 + word.size() > width) {
      rows.push_back(row);
      row.clear();
    }
    if (!row.empty()) row += ' ';
    row += word;
    while (row.size() > width) {
      rows.push_back(row.substr(0, width));
      row.erase(0, width);
    }
  }
  if (!row.empty()) rows.push_back(row);
}

}  // namespace

std::vector<std::string> TooSmallLines(int columns, int lines) {
  const std::size_t width = static_cast<std::size_t>(std::max(columns, 1));
  std::vector<std::string> rows;
  AppendWrapped(rows,
                "The screen needs 80 x 25; this terminal is " + std::to_string(columns) + " x " +
                    std::to_string(lines) + ".",
                width);
  AppendWrapped(rows, "Please enlarge the window, or press F1 (or Ctrl+A) to end the run.", width);
  return rows;
}

const std::array<TerminalKey, 27>& TerminalKeyTable() {
  static const std::array<TerminalKey, 27> table{{
      {KEY_F(1), KeyF1},      {KEY_F(2), KeyF2},        {KEY_F(3), KeyF3},
      {KEY_F(4), KeyF4},      {KEY_F(5), KeyF5},        {KEY_F(6), KeyF6},
      {KEY_F(7), KeyF7},      {KEY_F(8), KeyF8},        {KEY_F(9), KeyF9},
      {KEY_F(10), KeyF10},    {KEY_ENTER, KeyEnter},    {KEY_BACKSPACE, KeyBackspace},
      {KEY_UP, KeyUp},        {KEY_DOWN, KeyDown},      {KEY_LEFT, KeyLeft},
      {KEY_RIGHT, KeyRight},  {KEY_HOME, KeyHome},      {KEY_END, KeyEnd},
      {KEY_PPAGE, KeyPageUp}, {KEY_NPAGE, KeyPageDown}, {KEY_DC, KeyOther},
      {KEY_IC, KeyOther},     {KEY_F(11), KeyOther},    {KEY_F(12), KeyOther},
      {KEY_BTAB, KeyOther},   {KEY_B2, KeyOther},       {KEY_LL, KeyEnd},
  }};
  return table;
}

int DecodeTerminalKey(int value, bool isFunctionKey) {
  if (isFunctionKey) {
    for (const auto& key : TerminalKeyTable()) {
      if (key.curses == value) return key.code;
    }
    return KeyOther;
  }
  if (value == '\r' || value == '\n') return KeyEnter;
  if (value == 127 || value == 8) return KeyBackspace;
  if (value < 0) return KeyOther;
  return CharacterKey(static_cast<char32_t>(value));
}

namespace {

// Whether the terminal speaks UTF-8, as the locale says. Under any other
// set (Latin-1 on a Latin-1 terminal, or the C locale) the files' bytes
// reach the terminal as they are.
bool LocaleIsUtf8() { return std::string_view(nl_langinfo(CODESET)) == "UTF-8"; }

// The wide character ncurses draws for a byte of the files on a terminal
// whose set is not UTF-8: the locale's character for the byte, so that the
// byte itself goes out; where the locale has none (the C locale), the byte's
// own number, which ncurses sends as that byte.
wchar_t LocaleCharacter(unsigned char byte) {
  const wint_t wide = std::btowc(byte);
  if (wide != WEOF && ::wcwidth(static_cast<wchar_t>(wide)) == 1) return static_cast<wchar_t>(wide);
  return static_cast<wchar_t>(byte);
}

// One input: a typed character, or with KEY_CODE_YES a function key (or a
// resize). Under UTF-8 each character is read whole; under another set each
// byte as it comes, so that a byte the locale has no character for is the
// byte typed, not the start of a character that never ends.
int ReadInput(bool utf8, wint_t& value) {
  if (utf8) return get_wch(&value);
  const int byte = getch();
  if (byte == ERR) return ERR;
  value = static_cast<wint_t>(byte);
  return byte >= KEY_MIN ? KEY_CODE_YES : OK;
}

}  // namespace

TerminalConsole::TerminalConsole() {
  std::setlocale(LC_ALL, "");
  utf8_ = LocaleIsUtf8();
  const char* term = std::getenv("TERM");
  if (const auto refusal = TerminalRefusal(term ? term : "", LookUpTerminalType(term))) {
    throw std::runtime_error(*refusal);
  }
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) throw std::runtime_error("the terminal cannot be used");
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  if (has_colors()) {
    start_color();
    init_pair(1, COLOR_BLACK, COLOR_BLACK);
  }
  for (int r = 0; r < ScreenRows; ++r) {
    cells_[static_cast<std::size_t>(r)].assign(ScreenColumns, ' ');
    visible_[static_cast<std::size_t>(r)].assign(ScreenColumns, 'v');
  }
  curs_set(0);
  cursorVisible_ = false;
  erase();
  if (!LargeEnough()) ShowTooSmall();
  refresh();
}

TerminalConsole::~TerminalConsole() {
  curs_set(1);
  endwin();
  delscreen(screen_);
}

// One cell: a byte of the files as the character it is in the terminal's
// set, or "?" (see ShowsAsItself); always one column wide.
void TerminalConsole::DrawCell(int row, int column, char c, bool visible) {
  const auto byte = static_cast<unsigned char>(c);
  wchar_t shown = L'?';
  if (ShowsAsItself(byte)) {
    shown = utf8_ ? static_cast<wchar_t>(ShownCharacter(byte)) : LocaleCharacter(byte);
  }
  if (byte >= 0x80 && utf8_ && ::wcwidth(shown) != 1) shown = L'?';
  const wchar_t text[2] = {shown, L'\0'};
  cchar_t cell;
  setcchar(&cell, text, visible ? A_NORMAL : A_INVIS, visible ? 0 : 1, nullptr);
  mvadd_wch(row - 1, column - 1, &cell);
}

// The refusal of a typed character the files cannot hold, over the message
// line until the next key; what the line held is drawn again then.
void TerminalConsole::ShowRefusal() {
  std::string line(OutsideLatin1Message);
  line.resize(ScreenColumns, ' ');
  for (int c = 1; c <= ScreenColumns; ++c) {
    DrawCell(ScreenRows - 1, c, line[static_cast<std::size_t>(c - 1)], true);
  }
  refusalShown_ = true;
}

void TerminalConsole::EndRefusal() {
  if (!refusalShown_) return;
  refusalShown_ = false;
  const auto rr = static_cast<std::size_t>(ScreenRows - 2);
  for (int c = 1; c <= ScreenColumns; ++c) {
    const auto cc = static_cast<std::size_t>(c - 1);
    DrawCell(ScreenRows - 1, c, cells_[rr][cc], visible_[rr][cc] == 'v');
  }
}

bool TerminalConsole::LargeEnough() const { return LINES >= ScreenRows && COLS >= ScreenColumns; }

void TerminalConsole::ShowTooSmall() {
  tooSmall_ = true;
  erase();
  SetCursorVisible(false);
  int row = 0;
  for (const std::string& line : TooSmallLines(COLS, LINES)) mvaddstr(row++, 0, line.c_str());
  refresh();
}

void TerminalConsole::Repaint() {
  erase();
  refusalShown_ = false;
  for (int r = 0; r < ScreenRows; ++r) {
    for (int c = 0; c < ScreenColumns; ++c) {
      const auto rr = static_cast<std::size_t>(r);
      const auto cc = static_cast<std::size_t>(c);
      DrawCell(r + 1, c + 1, cells_[rr][cc], visible_[rr][cc] == 'v');
    }
  }
}

void TerminalConsole::Clear() {
  for (int r = 0; r < ScreenRows; ++r) {
    cells_[static_cast<std::size_t>(r)].assign(ScreenColumns, ' ');
    visible_[static_cast<std::size_t>(r)].assign(ScreenColumns, 'v');
  }
  row_ = 1;
  column_ = 1;
  if (!tooSmall_) erase();
}

void TerminalConsole::PlaceCursor(int row, int column, Cursor shape) {
  row_ = row;
  column_ = column;
  shape_ = shape;
}

void TerminalConsole::Put(std::string_view text, bool visible) {
  for (char c : text) {
    if (row_ >= 1 && row_ <= ScreenRows && column_ >= 1 && column_ <= ScreenColumns) {
      const auto rr = static_cast<std::size_t>(row_ - 1);
      const auto cc = static_cast<std::size_t>(column_ - 1);
      cells_[rr][cc] = c;
      visible_[rr][cc] = visible ? 'v' : 'i';
      if (!tooSmall_) DrawCell(row_, column_, c, visible);
    }
    if (column_ <= ScreenColumns) ++column_;
  }
}

void TerminalConsole::Write(std::string_view text) { Put(text, true); }
void TerminalConsole::WriteInvisible(std::string_view text) { Put(text, false); }

void TerminalConsole::ShowCursor() {
  if (tooSmall_) return;
  const int r = row_ < 1 ? 0 : (row_ > ScreenRows ? ScreenRows - 1 : row_ - 1);
  const int c = column_ < 1 ? 0 : (column_ > ScreenColumns ? ScreenColumns - 1 : column_ - 1);
  move(r, c);
  SetCursorVisible(shape_ == Cursor::Block);
}

// The block is the terminal's "very visible" cursor. Some terminals (tmux,
// screen) only change the look of a cursor that is already on with it, and
// some have none at all, so the normal cursor is switched on first: where
// the block is refused, the normal cursor stays.
void TerminalConsole::SetCursorVisible(bool visible) {
  if (visible == cursorVisible_) return;
  cursorVisible_ = visible;
  if (!visible) {
    curs_set(0);
    return;
  }
  curs_set(1);
  curs_set(2);
}

int TerminalConsole::ReadKey() {
  ShowCursor();
  refresh();
  if (workShown_) {
    // Keys pressed while the work ran were typed at a screen that asked
    // nothing; they must not answer the question shown now.
    flushinp();
    workShown_ = false;
  }
  for (;;) {
    wint_t ch = 0;
    const int kind = ReadInput(utf8_, ch);
    if (kind == ERR) continue;
    if (kind == KEY_CODE_YES && ch == KEY_RESIZE) {
      if (LargeEnough()) {
        tooSmall_ = false;
        Repaint();
      } else {
        ShowTooSmall();
      }
      ShowCursor();
      refresh();
      continue;
    }
    const bool functionKey = kind == KEY_CODE_YES;
    const int key = DecodeTerminalKey(static_cast<int>(ch), functionKey);
    if (tooSmall_) {
      // Other keys wait until the whole screen can be seen; F1 is the way
      // out of a window that cannot be made larger.
      if (key == KeyF1) {
        throw RunAbandoned("ended by F1 on a terminal of " + std::to_string(COLS) + " x " +
                           std::to_string(LINES) + " (needs 80 x 25)");
      }
      continue;
    }
    if (key == KeyOutsideLatin1) {
      ShowRefusal();
      ShowCursor();
      refresh();
      continue;
    }
    EndRefusal();
    return key;
  }
}

void TerminalConsole::Refresh() {
  ShowCursor();
  refresh();
  workShown_ = true;
}

void TerminalConsole::Pause(std::chrono::milliseconds duration) {
  refresh();
  napms(static_cast<int>(duration.count()));
}

}  // namespace ft
