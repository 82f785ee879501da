#include "programs/idfind/report_date_screen.h"

#include <string>

#include "form/entry.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "records/format.h"

namespace ft {

namespace {

// The fields of the date screen.
enum DateField : int { MonthField = 1, DayField, YearField, AnswerField };

class DateScreen {
 public:
  explicit DateScreen(Form& form) : form_(form) {}

  std::optional<ReportDateRecord> Run(std::string_view message) {
    for (;;) {
      Console& console = form_.console;
      console.Clear();
      WriteAt(console, 11, 28, "ENTER REPORT DATE __/__/__");
      if (!message.empty()) ShowMessage(form_, message);
      message = {};
      answer_.clear();
      const LoopEnd end = RunFieldLoop(form_, AnswerField, [this](int field) { RunField(field); });
      if (end == LoopEnd::F1) return std::nullopt;
      if (answer_ == "Y") {
        return MakeReportDate(static_cast<int>(month_), static_cast<int>(day_),
                              static_cast<int>(year_));
      }
    }
  }

 private:
  void RunField(int field) {
    switch (field) {
      case MonthField:
        DatePart(field, {11, 46, 2, 1, 12}, month_);
        break;
      case DayField:
        DatePart(field, {11, 49, 2, 1, 31}, day_);
        break;
      case YearField:
        DatePart(field, {11, 52, 2, 0, 99}, year_);
        break;
      case AnswerField:
        WriteAt(form_.console, 13, 31, "DATE CORRECT (Y/N) _");
        answer_ = AskYesNo(form_, 13, 50);
        break;
      default:
        break;
    }
  }

  // One part of the date: Enter accepts it (shown with two digits), F1
  // leaves, Backspace goes back to the part before (not from the month);
  // any other key takes the part again. Every part offers 1, also after
  // "N" and when Backspace comes back to it.
  void DatePart(int field, const NumberField& entry, float& value) {
    const bool canStepBack = field != MonthField;
    for (;;) {
      float previous = 1;
      const float result = EnterNumber(form_, entry, previous);
      if (form_.EntryStatus == StatusEnter) {
        value = result;
        WriteAt(form_.console, entry.row, entry.column, ZeroFill(value, 2));
        return;
      }
      if (form_.EntryStatus == StatusF1) return;
      if (form_.EntryStatus == StatusBackspace && canStepBack) return;
      form_.CurrentField = static_cast<int16_t>(field);
    }
  }

  Form& form_;
  float month_ = 1;
  float day_ = 1;
  float year_ = 1;
  std::string answer_;
};

}  // namespace

std::optional<ReportDateRecord> EnterReportDateScreen(Form& form, std::string_view message) {
  return DateScreen(form).Run(message);
}

}  // namespace ft
