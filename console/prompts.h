#pragma once
// The message line, the yes/no confirmation and the wait notice.
#include <string>
#include <string_view>

#include "console/form.h"

namespace ft {

// Writes text at row 24, column 1, cursor hidden; nothing is cleared first.
void ShowMessage(Form& form, std::string_view text);

// Takes the answer to a "(Y/N) _" prompt at the underscore (row, column):
// EnterText of length 1, asked again until it is exactly "Y" or "N", which
// it returns. Backspace in the answer steps form.CurrentField back (so that
// the field loop goes on at the field before) and the answer is asked again.
std::string AskYesNo(Form& form, int row, int column);

// Clears the screen and shows "PLEASE WAIT" at row 12, column 36.
void ShowWaitNotice(Form& form);

}  // namespace ft
