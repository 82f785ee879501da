#include "diskette/screens.h"

#include <cmath>
#include <optional>
#include <string>

#include "diskette/entry_variants.h"
#include "form/entry.h"
#include "form/layout.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/record_file.h"

namespace ft {

ScreenLayout DriveScreenLayout(std::string_view screenId) {
  return {3,
          {{1, 1, screenId},
           {1, 71, "F1 = MENU"},
           {2, 71, "F2 = HELP"},
           {4, 21, "ENTER DISKETTE DRIVE DESIGNATION (A-P) _"}}};
}

ScreenLayout DateScreenLayout(std::string_view screenId) {
  return {3,
          {{1, 1, screenId},
           {1, 71, "F1 = MENU"},
           {4, 32, "ENTER TODAY'S DATE"},
           {6, 37, "__/__/__"},
           {12, 30, "INSERT BACK-UP DISKETTE"},
           {14, 34, "AND PRESS ENTER"}}};
}

ScreenLayout FormatHelpScreenLayout(std::string_view screenId) {
  return {0,
          {{1, 1, screenId},
           {1, 30, "FORMATTING DISKETTES"},
           {1, 70, "F1 = RETURN"},
           {4, 1, "The FORMAT command is fully explained in your DOS manual."},
           {5, 1, "To format a diskette enter: FORMAT d: <cr>  where d: is the drive which the"},
           {6, 1, "diskette to be formatted is in."},
           {7, 1, "Please do not use the /S or /B parameters as these will only reduce the avail-"},
           {8, 1, "able space on the diskette."},
           {13, 26, "DETERMINING DISKETTE CAPACITY"},
           {16, 1, "When the diskette is done formatting a summary of disk space appears on the"},
           {17, 1, "screen.  The last line of this summary will say 'nnnnnn bytes available on"},
           {18, 1, "disk.'  Take this number of bytes and round it down to the nearest thousand."},
           {19, 1, "For example if the message says 362496 then round this down to 362."}}};
}

namespace {

void PaintDriveScreen(DisketteRun& run, const DriveScreenSetup& setup) {
  Console& console = run.form.console;
  PaintScreen(run.form, *setup.table, setup.layout);
  WriteAt(console, 1, 34, setup.title);
  if (setup.eraseHelpLegend) WriteAt(console, 2, 71, std::string(9, ' '));
  if (run.driveEntered) WriteAt(console, 4, 60, std::string(1, run.drive));
}

bool IsDriveText(const std::string& text) {
  return text.size() == 1 && text[0] >= 'A' && text[0] <= 'P';
}

// Field 1: the drive letter, skipped once the drive has been entered.
void DriveField(DisketteRun& run, const DriveScreenSetup& setup) {
  Form& form = run.form;
  if (run.driveEntered) {
    // A skipped field leaves nothing behind for the loop to act on.
    form.EntryStatus = StatusEnter;
    return;
  }
  for (;;) {
    std::string previous = run.drive != 0 ? std::string(1, run.drive) : std::string();
    const std::string text = EnterText(form, 4, 60, 1, previous);
    if (form.EntryStatus == StatusF1) return;
    // F2 leaves the field for the help screen; in a program without help
    // it is a key like the others and needs a valid letter to go on.
    if (form.EntryStatus == StatusF2 && setup.helpLayout != 0) return;
    if (IsDriveText(text)) {
      run.drive = text[0];
      return;
    }
  }
}

// Field 2: the capacity of a freshly formatted diskette, in thousands.
void CapacityField(DisketteRun& run, const DriveScreenSetup& setup) {
  Form& form = run.form;
  Console& console = form.console;
  if (!setup.askCapacity) {
    form.EntryStatus = StatusEnter;
    return;
  }
  WriteAt(console, 7, 21, "ENTER DISKETTE CAPACITY TO THE");
  WriteAt(console, 8, 21, "NEAREST THOUSAND BYTES              ____");
  for (;;) {
    float previous = 1;
    const float c = EnterNumber(form, {8, 57, 4, 1, 1200}, previous);
    if (form.EntryStatus == StatusBackspace) {
      run.driveEntered = false;
      WriteAt(console, 4, 60, "_");
      return;
    }
    if (form.EntryStatus == StatusF1 || form.EntryStatus == StatusF2) return;
    if (form.EntryStatus != StatusEnter) continue;
    run.capacity = c;
    EstimateDiskettes(run, setup.estimateFiles, setup.estimateLine);
    return;
  }
}

// Field 3: Enter to go on, F3 to abandon.
void ContinueField(DisketteRun& run) {
  Form& form = run.form;
  WriteAt(form.console, 17, 20, "PRESS 'ENTER' TO CONTINUE OR 'F3' TO ABORT");
  for (;;) {
    std::string previous;
    const std::string text = EnterHidden(form, 24, 1, 1, previous);
    if (form.EntryStatus != StatusEnter) return;
    if (text.empty()) return;
  }
}

void RunFormatHelp(DisketteRun& run, const DriveScreenSetup& setup) {
  PaintScreen(run.form, *setup.table, setup.helpLayout);
  for (;;) {
    std::string previous;
    EnterHidden(run.form, 24, 1, 1, previous);
    if (run.form.EntryStatus == StatusF1) return;
  }
}

}  // namespace

DriveScreenEnd RunDriveScreen(DisketteRun& run, const DriveScreenSetup& setup) {
  Form& form = run.form;
  for (;;) {
    PaintDriveScreen(run, setup);
    bool help = false;
    for (form.CurrentField = 1; form.CurrentField <= 3; ++form.CurrentField) {
      switch (form.CurrentField) {
        case 1:
          DriveField(run, setup);
          break;
        case 2:
          CapacityField(run, setup);
          break;
        case 3:
          ContinueField(run);
          break;
        default:
          break;
      }
      if (form.EntryStatus == StatusF1) return DriveScreenEnd::F1;
      if (form.EntryStatus == StatusF2 && setup.helpLayout != 0) {
        help = true;
        break;
      }
      if (form.EntryStatus == StatusF3) return DriveScreenEnd::Abandon;
    }
    if (!help) {
      run.driveEntered = true;
      // The drive is this run's from here on: the programs that ask the
      // capacity write diskettes, the others read them.
      UseDrive(run, setup.askCapacity ? LockMode::Exclusive : LockMode::Shared);
      return DriveScreenEnd::Done;
    }
    RunFormatHelp(run, setup);
  }
}

void EstimateDiskettes(DisketteRun& run, const std::vector<SourceFile>& files,
                       std::string_view line) {
  Console& console = run.form.console;
  WriteAt(console, 11, 21, "PLEASE WAIT");
  run.usable = UsableCapacity(run.capacity);
  run.remaining = run.usable;
  double total = 0;
  for (const SourceFile& file : files) {
    // A file that is not there holds nothing to copy, and is not made for
    // the estimate.
    const std::filesystem::path path = run.session.File(file.name);
    if (!FileExists(path)) continue;
    RecordFile opened = RecordFile::Open(path, file.recordLength);
    total += static_cast<double>(opened.ByteLength());
  }
  const double needed = std::floor(total / static_cast<double>(run.usable) + 1);
  run.estimatedDiskettes = static_cast<int>(needed);
  std::string text =
      "YOU WILL NEED" + StandardNumberForm(static_cast<float>(needed)) + "FORMATTED DISKETTE";
  if (needed > 1) text += "S";
  // Blanks to the end of the row: an estimate asked again (Backspace from
  // the continue prompt) must leave nothing of a longer one behind it.
  text.resize(80 - 21 + 1, ' ');
  WriteAt(console, 11, 21, text);
  WriteAt(console, 12, 21, line);
}

bool ValidDate(int month, int day, int year) {
  if (month < 1 || month > 12 || day < 1 || day > 31 || year < 0 || year > 99) return false;
  if (day <= 28) return true;
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return day <= 31;
    case 4:
    case 6:
    case 9:
    case 11:
      return day <= 30;
    default:
      return day == 29 && year % 4 == 0;
  }
}

namespace {

// The date as typed on the date screen.
struct TypedDate {
  int month = 0;
  int day = 0;
  int year = 0;
};

// One part of the date at row 6: a non-zero status returns; 0 is asked
// again where zeroAllowed is not set.
int EnterDatePart(Form& form, int column, float maximum, bool zeroAllowed) {
  for (;;) {
    float previous = 0;
    const float result = EnterNumber(form, {6, column, 2, 0, maximum}, previous);
    if (form.EntryStatus != StatusEnter || result != 0 || zeroAllowed) {
      return static_cast<int>(result);
    }
  }
}

// The month, day and year fields until they hold a date of the calendar;
// std::nullopt on F1.
std::optional<TypedDate> EnterDate(Form& form) {
  TypedDate date;
  for (;;) {
    const LoopEnd end = RunFieldLoop(form, 3, [&](int field) {
      if (field == 1) date.month = EnterDatePart(form, 37, 12, /*zeroAllowed=*/false);
      if (field == 2) date.day = EnterDatePart(form, 40, 31, /*zeroAllowed=*/false);
      if (field == 3) {
        date.year = EnterDatePart(form, 43, 99, /*zeroAllowed=*/true);
        if (form.EntryStatus == StatusEnter && !ValidDate(date.month, date.day, date.year)) {
          form.CurrentField = 0;
        }
      }
    });
    if (end == LoopEnd::F1) return std::nullopt;
    // A date left through a field by another key is tested here too, so
    // that no impossible date reaches a diskette.
    if (ValidDate(date.month, date.day, date.year)) return date;
  }
}

// "DATE CORRECT (Y/N) _" until it is answered "Y" or "N" with Enter;
// std::nullopt on F1.
std::optional<std::string> AskDateCorrect(Form& form) {
  for (;;) {
    WriteAt(form.console, 9, 31, "DATE CORRECT (Y/N) _");
    std::string answer;
    for (;;) {
      std::string previous;
      answer = EnterText(form, 9, 50, 1, previous);
      if (form.EntryStatus == StatusF1) return std::nullopt;
      if (form.EntryStatus == StatusEnter) break;
    }
    if (answer == "Y" || answer == "N") return answer;
  }
}

}  // namespace

DateEnd AskDate(DisketteRun& run, const LayoutTable& table, int layout) {
  Form& form = run.form;
  for (;;) {
    PaintScreen(form, table, layout);
    const std::optional<TypedDate> date = EnterDate(form);
    if (!date) return DateEnd::F1;
    run.dateStamp = MakeDateStamp(date->month, date->day, date->year);
    const std::optional<std::string> answer = AskDateCorrect(form);
    if (!answer) return DateEnd::F1;
    if (*answer == "Y") {
      WriteAt(form.console, 9, 31, std::string(20, ' '));
      return DateEnd::Done;
    }
  }
}

void PaintInsertPrompt(DisketteRun& run, const LayoutTable& table, int layout) {
  Console& console = run.form.console;
  PaintScreen(run.form, table, layout);
  WriteAt(console, 4, 32, std::string(18, ' '));
  WriteAt(console, 6, 37, std::string(8, ' '));
}

bool WaitForDiskette(DisketteRun& run, int row, int column) {
  Form& form = run.form;
  ShowDisketteCount(run);
  form.console.PlaceCursor(1, 1, Cursor::Hidden);
  for (;;) {
    std::string previous;
    const std::string text = EnterHidden(form, row, column, 1, previous);
    if (form.EntryStatus == StatusF1) return false;
    if (form.EntryStatus == StatusEnter && text.empty()) return true;
  }
}

}  // namespace ft
