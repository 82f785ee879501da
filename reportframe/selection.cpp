/*
 * Asks what a report is to cover (a month, all personnel or one ID number) and gathers the answers
 * in a Selection. RunSelectionScreen takes a screen from the report's flags, paints its layout and
 * lets RunFieldLoop call back with a field number, which the screen's field list turns into one of
 * three entry routines. The routines and the loop share the form: an entry's outcome is read from
 * EntryStatus, and a routine may set CurrentField to change the place among the fields.
 */
#include "reportframe/selection.h"

#include <string>
#include <vector>

#include "form/entry.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "records/format.h"

namespace ft {

namespace {

enum class SelectionField { Month, ListAll, Id };

struct SelectionScreen {
  int layout;                          // number in SelectionLayouts()
  std::vector<SelectionField> fields;  // by field number - 1
  int listAllRow;
  int idRow;
};

// A report by category gets the month-only screen before monthly is looked at, so this fits
// reports 1 to 6 but not the annual ones by category. The rows repeat those of the prompts in
// SelectionLayouts and must change with them; the month-only screen has 0 for both, as it has
// neither field.
const SelectionScreen& ScreenOf(const ReportDefinition& report) {
  static const SelectionScreen monthlyByIndividual{
      1, {SelectionField::Month, SelectionField::ListAll, SelectionField::Id}, 9, 11};
  static const SelectionScreen monthlyByCategory{2, {SelectionField::Month}, 0, 0};
  static const SelectionScreen annualByIndividual{
      3, {SelectionField::ListAll, SelectionField::Id}, 7, 9};
  if (!report.byIndividual) return monthlyByCategory;
  return report.monthly ? monthlyByIndividual : annualByIndividual;
}

// Counts from 1 and gives 0 when the screen lacks the field. The ID is field 3 on the monthly
// screen and field 2 on the annual one.
int FieldNumber(const SelectionScreen& screen, SelectionField field) {
  for (std::size_t i = 0; i < screen.fields.size(); ++i) {
    if (screen.fields[i] == field) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Statuses after which a month or ID entry is asked again: the function
// keys other than F1 and the minus key take no value.
bool AskAgain(int16_t status) {
  return status != StatusEnter && status != StatusF1 && status != StatusBackspace;
}

void EnterMonth(ReportFrame& frame, Selection& selection) {
  Form& form = frame.form;
  for (;;) {
    float previous = 1;
    const float value = EnterNumber(form, {7, 45, 2, 1, 12}, previous);
    if (AskAgain(form.EntryStatus)) continue;
    if (form.EntryStatus != StatusEnter) return;
    selection.month = static_cast<int>(value);
    // Padded to 9, the length of SEPTEMBER, so that a shorter name covers a longer one left from
    // an earlier entry.
    WriteAt(form.console, 7, 51, PadText(MonthName(selection.month), 9));
    return;
  }
}

void EnterListAll(ReportFrame& frame, const SelectionScreen& screen, Selection& selection) {
  // F1 leaves the report as in the other fields; the other function keys,
  // Enter alone and any other character only ask again. After Backspace in
  // the answer and then the answer, the loop takes up the field before it.
  std::string answer;
  for (;;) {
    std::string previous;
    answer = EnterText(frame.form, screen.listAllRow, 56, 1, previous);
    if (frame.form.EntryStatus == StatusF1) return;
    if (answer == "Y" || answer == "N") break;
  }
  selection.listAll = answer == "Y";
  if (selection.listAll) {
    // A fire fighter found before the answer was changed to Y must not stay selected beside
    // listAll.
    selection.fighter.reset();
    frame.form.CurrentField = static_cast<int16_t>(FieldNumber(screen, SelectionField::Id));
  }
}

void EnterId(ReportFrame& frame, const SelectionScreen& screen, Selection& selection) {
  Form& form = frame.form;
  for (;;) {
    float previous = 1;
    const float id = EnterNumber(form, {screen.idRow, 44, 5, 1, 99999}, previous);
    if (AskAgain(form.EntryStatus)) continue;
    if (form.EntryStatus != StatusEnter) return;
    // Stored before it is tested, so an unknown ID also clears a fire fighter chosen earlier.
    selection.fighter = frame.FindFireFighter(id);
    if (!selection.fighter) {
      ShowMessage(form, "INVALID ID NO");
      form.CurrentField = static_cast<int16_t>(FieldNumber(screen, SelectionField::ListAll));
    }
    return;
  }
}

}  // namespace

// ScreenOf names a layout by its place, 1 to 3, so the order must stay. The leading 3, 1 and 2
// match the lengths of the screens' field lists.
const LayoutTable& SelectionLayouts() {
  static const LayoutTable table{
      {3,
       {{1, 1, "KWS29004"},
        {1, 26, "MONTHLY ACTIVITY BY INDIVIDUAL"},
        {1, 71, "F1 = MENU"},
        {7, 31, "SELECT MONTH  __"},
        {9, 31, "LIST ALL PERSONNEL (Y/N) _"},
        {11, 31, "ENTER ID NO  _____"}}},
      {1, {{1, 1, "KWS29005"}, {1, 71, "F1 = MENU"}, {7, 31, "SELECT MONTH  __"}}},
      {2,
       {{1, 1, "KWS29006"},
        {1, 27, "ANNUAL ACTIVITY BY INDIVIDUAL"},
        {1, 71, "F1 = MENU"},
        {7, 31, "LIST ALL PERSONNEL (Y/N) _"},
        {9, 31, "ENTER ID NO  _____"}}},
  };
  return table;
}

bool RunSelectionScreen(ReportFrame& frame, Selection& selection) {
  const SelectionScreen& screen = ScreenOf(frame.report);
  const int fieldCount = PaintScreen(frame.form, SelectionLayouts(), screen.layout);
  if (!frame.report.byIndividual && frame.report.withRates) {
    // The level-and-category layout has no title; report 4 writes its own.
    WriteAt(frame.form.console, 1, 22, frame.report.title);
  }
  const LoopEnd end = RunFieldLoop(frame.form, fieldCount, [&](int field) {
    if (field < 1 || field > static_cast<int>(screen.fields.size())) return;
    switch (screen.fields[static_cast<std::size_t>(field - 1)]) {
      case SelectionField::Month:
        EnterMonth(frame, selection);
        break;
      case SelectionField::ListAll:
        EnterListAll(frame, screen, selection);
        break;
      case SelectionField::Id:
        EnterId(frame, screen, selection);
        break;
    }
  });
  return end == LoopEnd::Done;
}

}  // namespace ft
