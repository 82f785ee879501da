#include "programs/utilmenu/title_selection.h"

#include <string>
#include <vector>

#include "form/entry.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "programs/utilmenu/layout.h"
#include "records/change_log.h"
#include "records/control.h"
#include "records/files.h"
#include "records/format.h"

namespace ft {

namespace {

// The category titles stand fourteen to a row.
constexpr int CategoriesPerRow = 14;

// Where a title field stands, and the title it edits.
struct TitlePlace {
  int row;
  int column;
  int width;
  std::string* title;
};

TitlePlace PlaceOf(int field, ControlRecord& record) {
  if (field <= LastAchievementField) {
    const int i = field - FirstAchievementField;
    return {7, 2 + 10 * i, 8, &record.AchievementTitle[static_cast<std::size_t>(i)]};
  }
  const int k = field - FirstCategoryField;  // category k + 1
  return {field < SecondCategoryRowField ? 17 : 22, 11 + 5 * (k % CategoriesPerRow), 4,
          &record.CategoryTitle[static_cast<std::size_t>(k)]};
}

// Reads record 1 and shows the values as stored. A control file without
// record 1 (new or empty) shows blank titles and months, and the record is
// then written new: blanks behind its fields.
ControlRecord ShowCurrentTitles(Form& form, RecordFile& control, float monthNumber[2]) {
  RecordTexts texts;
  ReadRecordAt(control, ControlKind, 1, texts);
  ControlRecord record = UnpackControlRecord(texts);
  for (int i = 0; i < 8; ++i)
    WriteAt(form.console, 5, 2 + 10 * i, record.AchievementTitle[static_cast<std::size_t>(i)]);
  for (int m = 0; m < 2; ++m) {
    const auto& month = record.McsMonth[static_cast<std::size_t>(m)];
    WriteAt(form.console, 9, 34 + 12 * m, month.number);
    WriteAt(form.console, 9, 39 + 12 * m, month.abbreviation);
    monthNumber[m] = NumberFromText(month.number);
  }
  for (int k = 0; k < 28; ++k) {
    WriteAt(form.console, k < CategoriesPerRow ? 15 : 20, 11 + 5 * (k % CategoriesPerRow),
            record.CategoryTitle[static_cast<std::size_t>(k)]);
  }
  return record;
}

void EnterMonth(Form& form, ControlRecord& record, float& number, int m) {
  const NumberField field{10, 34 + 12 * m, 2, 0, 12};
  const float before = number;
  for (;;) {
    EnterNumber(form, field, number);
    // A negative month has no abbreviation: the month is asked again.
    if (form.EntryStatus != StatusMinus || number >= 0) break;
    number = before;
  }
  if (form.EntryStatus == StatusF1) return;
  auto& month = record.McsMonth[static_cast<std::size_t>(m)];
  const int value = static_cast<int>(number + 0.5f);
  if (value == 0) {
    // Month 0 clears the abbreviation; the two digits keep their old content.
    month.abbreviation = "   ";
    return;
  }
  month.abbreviation = MonthAbbreviation(value);
  month.number = ZeroFill(static_cast<float>(value), 2);
  WriteAt(form.console, 10, 34 + 12 * m, month.number);
  WriteAt(form.console, 10, 39 + 12 * m, month.abbreviation);
}

// A month for the log as the screen shows it: "03 MAR"; "03" for one set
// to 0, whose abbreviation is blank.
std::string MonthShown(const ControlRecord::Month& month) {
  return LoggedText(month.number + " " + month.abbreviation);
}

// A line for each title and month that the record written holds in place
// of the record read.
std::vector<ChangeEntry> TitleChanges(const ControlRecord& read, const ControlRecord& written) {
  std::vector<ChangeEntry> changes;
  const auto add = [&](std::string_view title, std::size_t i, const std::string& before,
                       const std::string& after) {
    if (before == after) return;
    changes.push_back({0, TitleChange(title, static_cast<int>(i + 1)), before, after});
  };
  for (std::size_t i = 0; i < read.AchievementTitle.size(); ++i) {
    add("date title", i, LoggedText(read.AchievementTitle[i]),
        LoggedText(written.AchievementTitle[i]));
  }
  for (std::size_t i = 0; i < read.McsMonth.size(); ++i) {
    add("mcs month", i, MonthShown(read.McsMonth[i]), MonthShown(written.McsMonth[i]));
  }
  for (std::size_t i = 0; i < read.CategoryTitle.size(); ++i) {
    add("category title", i, LoggedText(read.CategoryTitle[i]),
        LoggedText(written.CategoryTitle[i]));
  }
  return changes;
}

}  // namespace

std::string RunTitleSelection(Form& form, RecordFile& control, const std::filesystem::path& dir) {
  for (;;) {
    const int fields = PaintScreen(form, UtilMenuLayouts(), TitleSelectionLayout);
    float monthNumber[2] = {0, 0};
    ControlRecord record = ShowCurrentTitles(form, control, monthNumber);
    const ControlRecord read = record;
    std::string answer;
    const LoopEnd end = RunFieldLoop(form, fields, [&](int field) {
      if (field >= FirstMonthField && field <= LastMonthField) {
        const int m = field - FirstMonthField;
        EnterMonth(form, record, monthNumber[m], m);
      } else if (field == TitleAnswerField) {
        // After Backspace here and then the answer, the loop takes up the
        // last category field and then asks again.
        answer = AskYesNo(form, 24, 50);
      } else if (field >= FirstAchievementField && field <= LastCategoryField) {
        const TitlePlace place = PlaceOf(field, record);
        const std::string result =
            EnterText(form, place.row, place.column, place.width, *place.title);
        // The field shows the title it keeps, also when it was left with a
        // function key over what had been typed.
        WriteAt(form.console, place.row, place.column, result);
        *place.title = PadText(result, place.width);
      }
    });
    if (end == LoopEnd::F1) return "";
    if (answer == "Y") {
      // The record as read, the bytes behind its fields included, with the
      // titles and months as entered; then what changed goes to the log.
      WriteRecordAt(control, ControlKind, 1, PackControlRecord(record));
      control.Flush();
      return LogChangesOrSay(dir, "UTILMENU", TitleChanges(read, record));
    }
    // "N": the record is read again and everything typed is dropped.
  }
}

}  // namespace ft
