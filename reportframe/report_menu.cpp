// The report menu: the user picks one of the eight training reports of the
// set and types the report date; after the confirmation the date goes into
// "HDRREC.DAT" and control passes to the report program. F2 ejects a page so
// that a report can start on a fresh form.
#include "reportframe/report_menu.h"

#include <array>
#include <chrono>
#include <cmath>
#include <string>

#include "console/keys.h"
#include "form/entry.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "records/constants.h"
#include "records/files.h"
#include "records/format.h"
#include "reportframe/report_date.h"
#include "reportframe/report_menu_layout.h"
#include "reportframe/reports.h"
#include "storage/fault.h"

namespace ft {

namespace {

// The fields of the menu: the report number, then the month, day and year.
constexpr int ReportNumberField = 1;
constexpr int FirstDateField = 2;
constexpr int LastDateField = 4;

// The month, day and year fields: row 3, columns 50, 53 and 56.
struct DatePart {
  int column;
  float minimum;
  float maximum;
};
constexpr std::array<DatePart, 3> DateParts{{{50, 1, 12}, {53, 1, 31}, {56, 0, 99}}};

struct MenuState {
  int reportNumber = 1;
  std::array<float, 3> date{};  // month, day, year as last accepted (0 at start)
  // Whether the part has taken a value in this run: from then on Enter
  // alone keeps it, and the painted screen shows it.
  std::array<bool, 3> taken{};
};

// The date parts that Enter alone keeps, written over their underscores
// when the screen is painted again after "N" or F2.
void ShowTakenDate(Form& form, const MenuState& state) {
  for (std::size_t part = 0; part < DateParts.size(); ++part) {
    if (!state.taken[part]) continue;
    WriteAt(form.console, 3, DateParts[part].column, ZeroFill(std::fabs(state.date[part]), 2));
  }
}

void EnterReportNumber(Form& form, MenuState& state) {
  for (;;) {
    float previous = 1;
    const float value = EnterNumber(form, {3, 42, 1, 1, ReportCount}, previous);
    const int16_t status = form.EntryStatus;
    if (status == StatusF1 || status == StatusF2) return;
    if (status == StatusEnter) {
      state.reportNumber = static_cast<int>(std::lround(value));
      return;
    }
    // Backspace, minus and F3..F10 keep the cursor in this field. Backspace
    // has stepped the field loop back; it stays on this field, so that the
    // report number is not asked a second time.
    if (status == StatusBackspace) form.CurrentField = ReportNumberField;
  }
}

void EnterDatePart(Form& form, MenuState& state, std::size_t part) {
  const DatePart& field = DateParts[part];
  for (;;) {
    const float value =
        EnterNumber(form, {3, field.column, 2, field.minimum, field.maximum}, state.date[part]);
    const int16_t status = form.EntryStatus;
    // Enter, minus and Backspace leave a value in range behind, which Enter
    // alone keeps from now on; a function key leaves the part as it was.
    if (status == StatusEnter || status == StatusMinus || status == StatusBackspace) {
      state.taken[part] = true;
    }
    if (status == StatusF1 || status == StatusBackspace) return;
    if (status != StatusEnter) continue;  // F2..F10, Ctrl+W and minus take no value
    state.date[part] = value;
    WriteAt(form.console, 3, field.column, ZeroFill(value, 2));
    return;
  }
}

std::string AskDataCorrect(Form& form) {
  WriteAt(form.console, 4, 31, "DATA CORRECT (Y/N) _");
  return AskYesNo(form, 4, 50);
}

// How long a message stays readable before the next program replaces the
// screen (a scripted run does not wait).
constexpr std::chrono::milliseconds MessagePause{3000};

std::string FormNotAdvanced(const PrinterFault& fault) {
  return PrinterFaultMessage("FORM NOT ADVANCED - ", fault);
}

// The printing of the run ends before the hand-over; a destination that
// did not take what is left is reported here, and the chosen program is
// started all the same.
HandOver Leave(Session& session, Form& form, std::string program) {
  try {
    session.printer.EndRun();
  } catch (const PrinterFault& fault) {
    ShowMessage(form, FormNotAdvanced(fault));
    form.console.Pause(MessagePause);
  }
  ClearForHandOver(form.console);
  return {std::move(program)};
}

// The fields of the menu: the report number and the three parts of the
// date.
LoopEnd RunMenuFields(Form& form, MenuState& state, int fieldCount) {
  return RunFieldLoop(
      form, fieldCount,
      [&](int field) {
        if (field == ReportNumberField) {
          EnterReportNumber(form, state);
        } else if (field >= FirstDateField && field <= LastDateField) {
          EnterDatePart(form, state, static_cast<std::size_t>(field - FirstDateField));
        }
      },
      /*hasF2Action=*/true);
}

// F2: the form advances now, the form-feed line ended as a job at once.
// Returns the message for a printer that did not take it, empty otherwise.
std::string AdvanceForm(Session& session) {
  try {
    session.printer.PrintLine(FormFeedLine);
    session.printer.EndJob();
  } catch (const PrinterFault& fault) {
    return FormNotAdvanced(fault);
  }
  return {};
}

// Writes the date as typed to "HDRREC.DAT" for the report program. Returns
// the message for a file that could not be written, empty otherwise.
std::string WriteHeaderDate(Session& session, const MenuState& state) {
  try {
    WriteReportDate(session.File(HeaderRecordFile),
                    MakeReportDate(static_cast<int>(state.date[0]), static_cast<int>(state.date[1]),
                                   static_cast<int>(state.date[2])));
  } catch (const FileFault&) {
    return "THE REPORT DATE CANNOT BE WRITTEN (HDRREC.DAT) - CHECK THE DISK";
  }
  return {};
}

// Without the set there is nothing to report on: the menu says so and,
// after a key, goes back to where F1 goes; no report date is written, so
// no report starts to create the set's files empty.
HandOver RefuseWithoutSet(Session& session, Form& form, const ReportSet& set) {
  ShowMessage(form, FitMessage(set.noSetMessage, " - PRESS ANY KEY"));
  form.console.ReadKey();
  return Leave(session, form, std::string(set.leaveMenu));
}

}  // namespace

HandOver RunReportMenu(Session& session, const ReportSet& set) {
  DefineFunctionKeys();
  Form form(session.console);
  const int layout = ReportMenuLayout(set);
  if (!SetOnDisk(session.dir, set.files)) {
    PaintScreen(form, ReportMenuLayouts(), layout);
    return RefuseWithoutSet(session, form, set);
  }
  MenuState state;
  std::string message;  // shown after the screen is painted again
  for (;;) {
    const int fieldCount = PaintScreen(form, ReportMenuLayouts(), layout);
    ShowTakenDate(form, state);
    if (!message.empty()) {
      ShowMessage(form, message);
      message.clear();
    }
    state.reportNumber = 1;
    const LoopEnd end = RunMenuFields(form, state, fieldCount);
    if (end == LoopEnd::F1) return Leave(session, form, std::string(set.leaveMenu));
    if (end == LoopEnd::F2) {
      message = AdvanceForm(session);
      continue;
    }
    if (AskDataCorrect(form) == "N") continue;
    message = WriteHeaderDate(session, state);
    if (!message.empty()) continue;
    return Leave(session, form, std::string(ReportProgram(set, state.reportNumber)));
  }
}

}  // namespace ft
