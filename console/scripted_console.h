#pragma once
// A virtual 80 x 25 screen fed from a queue of keys. Tests read the screen as
// text; --keys runs use it in place of the terminal. When a program waits for
// a key the queue does not hold, ReadKey throws KeysRanOut instead of waiting.
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/console.h"

namespace ft {

// Thrown when a program waits for a key and the script has none left.
class KeysRanOut : public std::runtime_error {
 public:
  explicit KeysRanOut(std::string screen, std::string prompt = "")
      : std::runtime_error("the scripted keys ran out"),
        screen_(std::move(screen)),
        prompt_(std::move(prompt)) {}
  // The identifier of the screen that waited (see ScreenId), or empty.
  const std::string& Screen() const { return screen_; }
  // The prompt of the field that waited (see Prompt), or empty.
  const std::string& Prompt() const { return prompt_; }

 private:
  std::string screen_;
  std::string prompt_;
};

// Parses key-script text: characters as typed (UTF-8: a character Latin-1
// holds is its byte, any other character, or a byte that is not UTF-8, is
// KeyOutsideLatin1), names in braces for the others ({F1}..{F10}, {ENTER}, {BS}, {ESC}, {UP},
// {DOWN}, {LEFT}, {RIGHT}, {HOME}, {END}, {PGUP}, {PGDN}, {CTRL-A}..{CTRL-Z}, {{} for a brace).
// Line breaks are ignored. Throws std::invalid_argument on an unknown name.
std::vector<int> ParseKeyScript(std::string_view script);

// A key that is a character the files cannot hold is refused as on the
// terminal: the message line shows OutsideLatin1Message until the next key
// is read, when it shows again what it held, and the key is not delivered.
class ScriptedConsole : public Console {
 public:
  ScriptedConsole();

  void Clear() override;
  void PlaceCursor(int row, int column, Cursor shape) override;
  void Write(std::string_view text) override;
  void WriteInvisible(std::string_view text) override;
  int ReadKey() override;
  void Pause(std::chrono::milliseconds) override {}

  // Queue keys in script notation, a single key code, or an action that runs
  // when the queue reaches it (a test changing a diskette at a prompt).
  void AddKeys(std::string_view script);
  void AddKey(int code);
  void AddAction(std::function<void()> action);
  std::size_t KeysLeft() const;

  // Row 1..25 as 80 characters; invisible cells read as blanks.
  std::string Row(int row) const;
  // The 25 rows joined by line feeds (each 80 characters, no trailing newline).
  std::string ScreenText() const;
  // The identifier of the screen now shown: the first word of row 1 when it
  // is one ("KWS30009": letters, then digits); otherwise empty.
  std::string ScreenId() const;
  // The prompt at the cursor: the text of the cursor's row before the
  // cursor ("PRINT ANOTHER REPORT (Y/N)"), or the whole row when nothing
  // stands before it, without the blanks and field underscores around it.
  std::string Prompt() const;
  int CursorRow() const { return row_; }
  int CursorColumn() const { return column_; }
  Cursor CursorShape() const { return shape_; }

 private:
  using Step = std::variant<int, std::function<void()>>;
  std::array<std::string, ScreenRows> cells_;
  int row_ = 1;
  int column_ = 1;
  Cursor shape_ = Cursor::Hidden;
  std::deque<Step> queue_;
  std::optional<std::string> refusedLine_;  // the message line under a refusal
  void Put(std::string_view text, bool visible);
  void ShowRefusal();
  void EndRefusal();
};

}  // namespace ft
