/*
 * Builds the diskette programs' waits on EnterText by calling it until Enter comes with nothing
 * typed, or F1 where that is allowed.
 */
#include "diskette/entry_variants.h"

#include "console/keys.h"
#include "form/entry.h"
#include "records/format.h"

namespace ft {

std::string EnterHidden(Form& form, int row, int column, int length, std::string& previous) {
  return EnterText(form, row, column, length, previous, TextEcho::Hidden);
}

bool WaitForEnter(Form& form, bool honourF1, int row, int column) {
  for (;;) {
    // Fresh on each pass, so that a rejected character is not offered again as the previous text.
    std::string previous;
    const std::string text = EnterHidden(form, row, column, 1, previous);
    if (form.EntryStatus == StatusEnter && text.empty()) return true;
    if (honourF1 && form.EntryStatus == StatusF1) return false;
  }
}

bool WaitForEnterShown(Form& form, int row, int column, bool honourF1) {
  for (;;) {
    std::string previous;
    const std::string text = EnterText(form, row, column, 1, previous);
    if (form.EntryStatus == StatusEnter && text.empty()) return true;
    if (honourF1 && form.EntryStatus == StatusF1) return false;
  }
}

namespace diskette {

std::string ZeroFill(float number, int width) {
  // The ft:: is needed: the bare name would call this function again.
  if (!(number < 0)) return ft::ZeroFill(number, width);
  std::string text = ft::ZeroFill(-number, width);
  // The sign takes the place of the first character, so the width stays: -5 in 3 goes from "005"
  // to "-05".
  if (!text.empty()) text[0] = '-';
  return text;
}

}  // namespace diskette
}  // namespace ft
