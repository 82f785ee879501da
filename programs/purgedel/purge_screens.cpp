/*
 * Paints the screens of the purge and waits for their answers. Every screen begins with ShowTitle,
 * which clears the console, so its other texts must be written after it. The question repeats
 * until it has a Y or N, while the two notices end with Enter or F1.
 */
#include "programs/purgedel/purge_screens.h"

#include <cmath>

#include "form/entry.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "records/format.h"

namespace ft {

namespace {

void ShowTitle(Console& console) {
  console.Clear();
  WriteAt(console, 1, 28, "ELIMINATING DELETED MASTERS");
}

// The ID with the mask "#####".
std::string IdText(float id) {
  // The sign is dropped: 42 and -42 both give three blanks and "42".
  const std::string digits = std::to_string(std::llround(std::fabs(static_cast<double>(id))));
  return digits.size() >= 5 ? digits : std::string(5 - digits.size(), ' ') + digits;
}

// Writes each line centred, from row 10 on every second row.
void ShowCentredLines(Console& console, const std::vector<std::string>& lines) {
  int row = 10;
  for (const std::string& line : lines) {
    // A line of 20 characters starts at (80 - 20) / 2 + 1 = 31; from 80 characters on, the
    // unsigned subtraction is avoided and column 1 taken.
    const int column = line.size() < 80 ? static_cast<int>(80 - line.size()) / 2 + 1 : 1;
    WriteAt(console, row, column, line);
    row += 2;
  }
}

// Waits at (row, column) until Enter or F1 ends the field.
void WaitForEnterAt(Form& form, int row, int column) {
  for (;;) {
    std::string previous;
    EnterText(form, row, column, 1, previous);
    if (form.EntryStatus == StatusEnter || form.EntryStatus == StatusF1) return;
  }
}

}  // namespace

void ShowPurgeWorking(Form& form) {
  ShowTitle(form.console);
  WriteAt(form.console, 12, 36, "PLEASE WAIT");
}

bool AskDeleteMaster(Form& form, const MasterRecord& master) {
  Console& console = form.console;
  ShowTitle(console);
  WriteAt(console, 12, 28, IdText(master.IdNumber()));
  WriteAt(console, 12, 34, master.FighterName());
  WriteAt(console, 15, 34, "DELETE (Y/N) _");
  for (;;) {
    std::string previous;
    const std::string answer = EnterText(form, 15, 47, 1, previous);
    // F1 does not leave the question; it is asked again.
    if (form.EntryStatus == StatusEnter && (answer == "Y" || answer == "N")) {
      ShowPurgeWorking(form);
      return answer == "Y";
    }
  }
}

void ShowPurgeRefused(Form& form, const std::vector<std::string>& lines) {
  ShowTitle(form.console);
  ShowCentredLines(form.console, lines);
  ShowMessage(form, "PRESS ENTER TO RETURN TO THE MENU");
  WaitForEnterAt(form, 24, 35);
}

void ShowPurgeNotLogged(Form& form, std::string_view message) {
  ShowTitle(form.console);
  const std::string goOn = "PRESS ENTER TO GO ON";
  ShowCentredLines(form.console, {"THE DELETED MASTERS ARE REMOVED", goOn});
  ShowMessage(form, message);
  // As the second centred line goOn stands on row 12; its 20 characters fill columns 31 to 50, so
  // the field lies at 52.
  const int column = static_cast<int>(80 - goOn.size()) / 2 + 1;
  WaitForEnterAt(form, 12, column + static_cast<int>(goOn.size()) + 1);
}

}  // namespace ft
