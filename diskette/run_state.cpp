#include "diskette/run_state.h"

#include <string>

#include "diskette/entry_variants.h"
#include "form/layout.h"

namespace ft {

void ShowCopyNotice(DisketteRun& run) {
  Console& console = run.form.console;
  console.Clear();
  if (run.showFileHeading) run.showFileHeading();
  WriteAt(console, 12, 36, "PLEASE WAIT");
  // Shown now, before the copying.
  console.Refresh();
}

void Breathe(Console& console, std::int64_t count) {
  if (count % 256 == 0) console.Refresh();
}

std::string CountInMask(std::int64_t count, int width) {
  std::string digits = std::to_string(count);
  if (static_cast<int>(digits.size()) < width) {
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  }
  return digits;
}

void ShowRecordCount(DisketteRun& run, std::int64_t count) {
  WriteAt(run.form.console, 14, 31, "RECORD COUNT = " + CountInMask(count, 5));
}

void ShowFileCopied(DisketteRun& run, int column, std::string_view text) {
  run.form.console.Clear();
  WriteAt(run.form.console, 12, column, text);
  ShowRecordCount(run, run.recordCount);
  WaitForEnter(run.form);
}

void ShowAllFilesCopied(DisketteRun& run, int column, std::string_view text) {
  run.form.console.Clear();
  WriteAt(run.form.console, 12, column, text);
  WriteAt(run.form.console, 14, 29, "PRESS ENTER TO CONTINUE");
  WaitForEnter(run.form);
}

}  // namespace ft
