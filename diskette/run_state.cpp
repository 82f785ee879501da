#include "diskette/run_state.h"

#include <string>

namespace ft {

void ShowCopyNotice(DisketteRun& run) {
  Console& console = run.form.console;
  console.Clear();
  if (run.showFileHeading) run.showFileHeading();
  console.PlaceCursor(12, 36, Cursor::Hidden);
  console.Write("PLEASE WAIT");
  // Shown now, before the copying.
  console.Refresh();
}

std::string CountInMask(std::int64_t count, int width) {
  std::string digits = std::to_string(count);
  if (static_cast<int>(digits.size()) < width) {
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  }
  return digits;
}

void ShowRecordCount(DisketteRun& run, std::int64_t count) {
  Console& console = run.form.console;
  console.PlaceCursor(14, 31, Cursor::Hidden);
  console.Write("RECORD COUNT = " + CountInMask(count, 5));
}

}  // namespace ft
