#include "console/prompts.h"

#include "console/entry.h"

namespace ft {

void ShowMessage(Form& form, std::string_view text) {
  form.console.PlaceCursor(24, 1, Cursor::Hidden);
  form.console.Write(text);
}

std::string AskYesNo(Form& form, int row, int column) {
  // Function keys, Enter alone, lower case and Backspace all ask again.
  // Backspace in the answer has stepped CurrentField back meanwhile, so once
  // the answer is given the field loop takes up the field before it.
  for (;;) {
    std::string previous;
    std::string answer = EnterText(form, row, column, 1, previous);
    if (answer == "Y" || answer == "N") return answer;
  }
}

void ShowWaitNotice(Form& form) {
  form.console.Clear();
  form.console.PlaceCursor(1, 1, Cursor::Hidden);
  form.console.PlaceCursor(12, 36, Cursor::Hidden);
  form.console.Write("PLEASE WAIT");
  // Shown at once: the work that follows reads no key for a while.
  form.console.Refresh();
}

}  // namespace ft
