#include "console/scripted_console.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "console/keys.h"
#include "console/latin1.h"

namespace ft {

namespace {

const std::map<std::string, int>& KeyNames() {
  static const std::map<std::string, int> names = [] {
    std::map<std::string, int> m{
        {"F1", KeyF1},         {"F2", KeyF2},     {"F3", KeyF3},       {"F4", KeyF4},
        {"F5", KeyF5},         {"F6", KeyF6},     {"F7", KeyF7},       {"F8", KeyF8},
        {"F9", KeyF9},         {"F10", KeyF10},   {"ENTER", KeyEnter}, {"BS", KeyBackspace},
        {"ESC", KeyEscape},    {"UP", KeyUp},     {"DOWN", KeyDown},   {"LEFT", KeyLeft},
        {"RIGHT", KeyRight},   {"HOME", KeyHome}, {"END", KeyEnd},     {"PGUP", KeyPageUp},
        {"PGDN", KeyPageDown}, {"{", '{'},
    };
    // CTRL-A is 1 and CTRL-Z is 26, so CTRL-W gives 23, the same as KeyCtrlW, and CTRL-M gives 13,
    // the same as KeyEnter.
    for (char c = 'A'; c <= 'Z'; ++c) m[std::string("CTRL-") + c] = c - 'A' + 1;
    return m;
  }();
  return names;
}

// A screen identifier: upper-case letters followed by digits.
bool IsScreenIdentifier(const std::string& word) {
  std::size_t letters = 0;
  while (letters < word.size() && std::isupper(static_cast<unsigned char>(word[letters]))) {
    ++letters;
  }
  // Both parts are required: AB12 passes, while AB, 12 and AB1C do not.
  if (letters == 0 || letters == word.size()) return false;
  return std::all_of(word.begin() + static_cast<std::ptrdiff_t>(letters), word.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// Text as a prompt: without the blanks and the field's underscores at its ends.
std::string FieldPrompt(const std::string& text) {
  const auto start = text.find_first_not_of(" _");
  if (start == std::string::npos) return "";
  const auto end = text.find_last_not_of(" _");
  return text.substr(start, end - start + 1);
}

}  // namespace

std::vector<int> ParseKeyScript(std::string_view script) {
  std::vector<int> keys;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const char c = script[i];
    if (c == '\n' || c == '\r') continue;
    if (c != '{') {
      // A character as typed, read as UTF-8: ASCII and what Latin-1 holds
      // as their bytes, anything else (or a byte that is not UTF-8) as a
      // character the files cannot hold.
      const Utf8Character typed = DecodeUtf8(script, i);
      keys.push_back(typed.valid ? CharacterKey(typed.character) : KeyOutsideLatin1);
      i += typed.length - 1;
      continue;
    }
    // "{{}" is a brace; otherwise a name up to the closing brace.
    std::size_t close = script.find('}', i + 2);
    if (i + 1 < script.size() && script[i + 1] == '{' && i + 2 < script.size() &&
        script[i + 2] == '}') {
      close = i + 2;
    }
    if (close == std::string_view::npos) {
      throw std::invalid_argument("unclosed key name in the key script at character " +
                                  std::to_string(i + 1));
    }
    std::string name(script.substr(i + 1, close - i - 1));
    for (auto& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const auto found = KeyNames().find(name);
    if (found == KeyNames().end()) {
      // The name is shown as printable characters only, and not at any length:
      // a damaged key file must not send control sequences to the terminal.
      std::string shown;
      for (char ch : name.substr(0, 20)) shown.push_back(ch >= ' ' && ch <= '~' ? ch : '?');
      if (name.size() > 20) shown += "...";
      throw std::invalid_argument("unknown key name {" + shown + "} in the key script");
    }
    keys.push_back(found->second);
    i = close;
  }
  return keys;
}

// Clear gives the rows their full width, which Put and Prompt rely on when they index cells.
ScriptedConsole::ScriptedConsole() { Clear(); }

void ScriptedConsole::Clear() {
  for (auto& row : cells_) row.assign(ScreenColumns, ' ');
  row_ = 1;
  column_ = 1;
}

void ScriptedConsole::PlaceCursor(int row, int column, Cursor shape) {
  row_ = row;
  column_ = column;
  shape_ = shape;
}

void ScriptedConsole::Put(std::string_view text, bool visible) {
  for (char c : text) {
    // Cells off the screen are dropped, and the column stops at 81 instead of wrapping: ABCD
    // written at column 78 shows ABC and loses the D.
    if (row_ >= 1 && row_ <= ScreenRows && column_ >= 1 && column_ <= ScreenColumns) {
      cells_[static_cast<std::size_t>(row_ - 1)][static_cast<std::size_t>(column_ - 1)] =
          visible ? c : ' ';
    }
    if (column_ <= ScreenColumns) ++column_;
  }
}

void ScriptedConsole::Write(std::string_view text) { Put(text, true); }
void ScriptedConsole::WriteInvisible(std::string_view text) { Put(text, false); }

int ScriptedConsole::ReadKey() {
  while (!queue_.empty()) {
    Step step = std::move(queue_.front());
    queue_.pop_front();
    if (auto* key = std::get_if<int>(&step)) {
      if (*key == KeyOutsideLatin1) {
        ShowRefusal();
        continue;
      }
      EndRefusal();
      return *key;
    }
    std::get<std::function<void()>>(step)();
  }
  throw KeysRanOut(ScreenId(), Prompt());
}

void ScriptedConsole::ShowRefusal() {
  std::string& line = cells_[ScreenRows - 2];
  if (!refusedLine_) refusedLine_ = line;
  line = std::string(OutsideLatin1Message);
  line.resize(ScreenColumns, ' ');
}

void ScriptedConsole::EndRefusal() {
  if (!refusedLine_) return;
  cells_[ScreenRows - 2] = *refusedLine_;
  refusedLine_.reset();
}

void ScriptedConsole::AddKeys(std::string_view script) {
  for (int key : ParseKeyScript(script)) queue_.emplace_back(key);
}

void ScriptedConsole::AddKey(int code) { queue_.emplace_back(code); }

void ScriptedConsole::AddAction(std::function<void()> action) {
  queue_.emplace_back(std::move(action));
}

std::size_t ScriptedConsole::KeysLeft() const {
  std::size_t n = 0;
  // Actions still waiting are not counted.
  for (const auto& step : queue_) n += std::holds_alternative<int>(step) ? 1 : 0;
  return n;
}

std::string ScriptedConsole::Row(int row) const {
  // The row must be 1 to ScreenRows; it is not checked here.
  return cells_[static_cast<std::size_t>(row - 1)];
}

std::string ScriptedConsole::ScreenText() const {
  std::string text;
  for (int r = 1; r <= ScreenRows; ++r) {
    if (r > 1) text.push_back('\n');
    text += Row(r);
  }
  return text;
}

std::string ScriptedConsole::ScreenId() const {
  const std::string& top = cells_[0];
  const auto start = top.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  const auto end = top.find(' ', start);
  std::string word = top.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // A first word of another form, such as a plain title, gives an empty identifier.
  return IsScreenIdentifier(word) ? word : "";
}

std::string ScriptedConsole::Prompt() const {
  if (row_ < 1 || row_ > ScreenRows) return "";
  const std::string& row = cells_[static_cast<std::size_t>(row_ - 1)];
  // With NAME: in columns 1 to 5 and the cursor at column 7, the six cells before it give the
  // prompt NAME:. The clamp covers a cursor left at column 81 after a full row.
  const auto before = static_cast<std::size_t>(std::clamp(column_ - 1, 0, ScreenColumns));
  std::string prompt = FieldPrompt(row.substr(0, before));
  // Nothing stands left of the cursor, so the whole row is tried.
  if (prompt.empty()) prompt = FieldPrompt(row);
  if (!prompt.empty()) return prompt;
  // A wait for a key whose cursor stands on a blank row (hidden, as on the
  // closing screens of the diskette programs): the lowest text above the
  // message line is what the screen asks.
  for (int r = ScreenRows - 2; r >= 1; --r) {
    prompt = FieldPrompt(cells_[static_cast<std::size_t>(r - 1)]);
    if (!prompt.empty()) return prompt;
  }
  return "";
}

}  // namespace ft
