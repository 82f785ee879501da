/*
 * Asks a yes/no question while a message stands on the message line. The entry runs on a second
 * form whose console wraps the real one, passing calls through and noting where they leave the
 * cursor. The caller's entry state is copied in before the question and back out after it.
 */
#include "reportframe/delivery_message.h"

#include <algorithm>
#include <string>

#include "console/console.h"
#include "form/prompts.h"

namespace ft {

namespace {

constexpr int MessageRow = 24;

// Passes everything to the console it wraps and follows the cursor; at the
// first key read it blanks the message line and puts the cursor back where
// the entry left it.
class BlanksMessageAtKey : public Console {
 public:
  explicit BlanksMessageAtKey(Console& inner) : inner_(inner) {}
  void Clear() override {
    inner_.Clear();
    Follow(1, 1, shape_);
  }
  void PlaceCursor(int row, int column, Cursor shape) override {
    inner_.PlaceCursor(row, column, shape);
    Follow(row, column, shape);
  }
  void Write(std::string_view text) override {
    inner_.Write(text);
    column_ += static_cast<int>(text.size());
  }
  void WriteInvisible(std::string_view text) override {
    inner_.WriteInvisible(text);
    column_ += static_cast<int>(text.size());
  }
  int ReadKey() override {
    const int key = inner_.ReadKey();
    // The key is already read here, so the message stays up for the whole wait; clearing shown_
    // makes this happen once.
    if (shown_) {
      shown_ = false;
      // These calls go straight to inner_, so row_, column_ and shape_ still hold the entry's own
      // position for the restore below.
      inner_.PlaceCursor(MessageRow, 1, Cursor::Hidden);
      inner_.Write(std::string(ScreenColumns, ' '));
      // A text ending in the last column leaves column_ one past it, hence the cap.
      inner_.PlaceCursor(row_, std::min(column_, ScreenColumns), shape_);
    }
    return key;
  }
  void Pause(std::chrono::milliseconds duration) override { inner_.Pause(duration); }
  void Refresh() override { inner_.Refresh(); }

 private:
  void Follow(int row, int column, Cursor shape) {
    row_ = row;
    column_ = column;
    shape_ = shape;
  }

  Console& inner_;
  bool shown_ = true;
  int row_ = 1;
  int column_ = 1;
  Cursor shape_ = Cursor::Hidden;
};

}  // namespace

std::string AskYesNoUnderMessage(Form& form, int row, int column, std::string_view message) {
  if (message.empty()) return AskYesNo(form, row, column);
  BlanksMessageAtKey console(form.console);
  Form asking(console, form.disketteVariant);
  asking.EntryStatus = form.EntryStatus;
  asking.CurrentField = form.CurrentField;
  ShowMessage(asking, message);
  std::string answer = AskYesNo(asking, row, column);
  form.EntryStatus = asking.EntryStatus;
  form.CurrentField = asking.CurrentField;
  return answer;
}

}  // namespace ft
