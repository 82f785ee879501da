#include "diskette/run_state.h"

#include <string>

#include "diskette/abandon.h"
#include "diskette/entry_variants.h"
#include "form/layout.h"
#include "storage/fault.h"

namespace ft {

void UseDrive(DisketteRun& run, LockMode mode) {
  // A drive folder that is a link may be pointed at another folder while
  // the program waits (a diskette changed that way): the folder is checked
  // at every use.
  if (run.driveLock.Held() && run.lockedDrive == run.drive &&
      (mode == LockMode::Shared || run.driveLock.Mode() == LockMode::Exclusive) &&
      run.driveLock.IsFolder(run.session.drives.Directory(run.drive))) {
    return;
  }
  // Another drive or folder, or writing where this run has read so far: the
  // lock is taken anew.
  run.driveLock = FolderLock();
  run.lockedDrive = 0;
  try {
    run.driveLock = run.session.drives.Lock(run.drive, mode);
    run.lockedDrive = run.drive;
  } catch (const FolderInUse& e) {
    throw FolderInUse("drive " + std::string(1, run.drive) + ": (" + e.Folder().string() +
                          ") is in use by another run (" + HoldersText(e.Holders()) + ")",
                      e.Folder(), e.Holders());
  } catch (const FileFault&) {
    // Not there (yet): the read or write that follows says so.
  }
}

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

void ShowDisketteCount(DisketteRun& run) {
  const std::string text = DisketteCountText(run.setCount);
  if (!text.empty()) WriteAt(run.form.console, DisketteCountRow, CentredColumn(text), text);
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

void ShowAllFilesCopied(DisketteRun& run, int column, std::string_view text,
                        std::string_view note) {
  run.form.console.Clear();
  WriteAt(run.form.console, 12, column, text);
  WriteAt(run.form.console, 14, 29, "PRESS ENTER TO CONTINUE");
  if (!note.empty()) WriteAt(run.form.console, 17, CentredColumn(note), note);
  WaitForEnter(run.form);
}

}  // namespace ft
