/*
 * Runs the waits at which a diskette run can be given up, and its closing screen. Both waits draw
 * the diskette count and the F1 line first, then return true to go on or false to stop, which the
 * caller has to act on. Centred text is fitted to 80 columns before its column is worked out.
 */
#include "diskette/abandon.h"

#include "diskette/entry_variants.h"
#include "form/layout.h"

namespace ft {

namespace {

void WriteCentred(Console& console, int row, std::string_view text) {
  const std::string fitted = FitToWidth(text);
  WriteAt(console, row, CentredColumn(fitted), fitted);
}

}  // namespace

std::string FitToWidth(std::string_view text, int width) {
  const auto limit = static_cast<std::size_t>(width);
  if (text.size() <= limit) return std::string(text);
  // A blank right behind the last column ends a whole word there.
  const std::size_t blank = text.substr(0, limit + 1).rfind(' ');
  // With no blank to break at, or only one at the very start, the text is cut hard at the limit.
  if (blank == std::string_view::npos || blank == 0) return std::string(text.substr(0, limit));
  std::string_view kept = text.substr(0, blank);
  while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
  return std::string(kept);
}

int CentredColumn(std::string_view text) {
  const int length = static_cast<int>(text.size());
  // The division rounds down, so 23 characters start at 1 + 57 / 2 = 29.
  return length >= 80 ? 1 : 1 + (80 - length) / 2;
}

std::string AbandonLine(const DisketteRun& run) {
  return "OR PRESS 'F1' TO ABANDON THE " + std::string(run.workName);
}

bool WaitOrAbandon(DisketteRun& run) {
  ShowDisketteCount(run);
  WriteCentred(run.form.console, 24, AbandonLine(run));
  return WaitForEnter(run.form, /*honourF1=*/true);
}

bool WaitAfterWrongDiskette(DisketteRun& run) {
  if (!run.showTypedAtWrongDiskette) return WaitOrAbandon(run);
  ShowDisketteCount(run);
  WriteCentred(run.form.console, 24, AbandonLine(run));
  return WaitForEnterShown(run.form, 23, 1, /*honourF1=*/true);
}

void ShowAbandoned(DisketteRun& run, const std::vector<std::string>& lines) {
  Console& console = run.form.console;
  console.Clear();
  int row = 10;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == 1) row = 12;
    WriteCentred(console, row++, lines[i]);
  }
  // row is already one past the last line: three lines on rows 10, 12 and 13 put this on row 15.
  WriteAt(console, row + 1, 29, "PRESS ENTER TO CONTINUE");
  WaitForEnter(run.form, /*honourF1=*/true);
}

}  // namespace ft
