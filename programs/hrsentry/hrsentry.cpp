// HRSENTRY: calls up a fire fighter by ID number and enters the hours of
// one calendar month and one level, the 28 categories at once, into the
// current-year detail records of that level. Only the cells of that month
// are written; every other byte of the records stays as it was.
#include "programs/hrsentry/hrsentry.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "form/entry.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "programs/hrsentry/layout.h"
#include "records/change_log.h"
#include "records/constants.h"
#include "records/control.h"
#include "records/detail_fields.h"
#include "records/format.h"
#include "records/hours_files.h"
#include "records/rates.h"
#include "reportframe/reports.h"

namespace ft {
namespace {

class HoursEntry {
 public:
  explicit HoursEntry(Session& session)
      : session_(session), form_(session.console), titles_(CurrentCategoryTitles(session.dir)),
        opened_(OpenHoursFiles(session.dir)) {}

  HandOver Run() {
    for (;;) {
      PaintEntryScreen();
      if (!opened_.files) ShowMessage(form_, opened_.why);
      const LoopEnd end =
          RunFieldLoop(form_, EntryFieldCount, [this](int field) { RunField(field); });
      // F1 at the ID hands back to the menu; anywhere after it, the entry
      // is left unwritten and the screen starts again at the ID.
      if (end == LoopEnd::F1 && form_.CurrentField == EntryIdField) {
        ClearForHandOver(session_.console);
        return {"MAINMENU"};
      }
      found_.reset();
    }
  }

 private:
  void PaintEntryScreen() {
    PaintScreen(form_, HoursEntryLayout(), HoursEntryScreen);
    for (int c = 1; c <= Categories; ++c) {
      WriteAt(session_.console, CategoryRow(c), CategoryTitleColumn(c),
              titles_[static_cast<std::size_t>(c - 1)]);
    }
  }

  void RunField(int field) {
    if (field == EntryIdField) {
      IdField();
    } else if (field == EntryMonthField) {
      MonthField();
    } else if (field == EntryLevelField) {
      LevelField();
    } else if (field <= LastCategoryField) {
      CategoryField(field - FirstCategoryField + 1);
    } else if (field == EntryConfirmField) {
      ConfirmField();
    }
  }

  void IdField() {
    if (const std::optional<float> id = EnterIdNumber(form_, 3, 32, EntryIdField, 1)) Lookup(*id);
  }

  void Lookup(float id) {
    ShowMessage(form_, Blanks80.substr(0, 20));
    WriteAt(session_.console, 4, 41, Blanks80.substr(0, 20));
    if (!opened_.files) return LookupFailed(opened_.why);
    FighterFound found = FindFighter(*opened_.files, id);
    if (!found.why.empty()) return LookupFailed(found.why);
    found_ = std::move(found);
    const MasterRecord& master = found_->master;
    WriteAt(session_.console, 3, 41, PadText(master.FighterName(), 20));
    WriteAt(session_.console, 4, 41,
            master.IsDeleted() ? "** DELETED MASTER **" : Blanks80.substr(0, 20));
  }

  void LookupFailed(std::string_view message) {
    PaintEntryScreen();
    ShowMessage(form_, message);
    form_.CurrentField = 0;
  }

  // Takes a number of a field that must hold one of its range before the
  // fields after it: left with Enter, Backspace (both with a value of its
  // range) or F1; any other key takes the field again.
  void EnterInRange(const NumberField& field, float& value) {
    const int16_t at = form_.CurrentField;
    for (;;) {
      EnterNumber(form_, field, value);
      const int16_t status = form_.EntryStatus;
      if (status == StatusEnter || status == StatusBackspace || status == StatusF1) return;
      if (status == StatusMinus) value = std::fabs(value);
      form_.CurrentField = at;
    }
  }

  void MonthField() {
    EnterInRange({MonthRow, MonthColumn, 2, 1, 12}, month_);
    if (form_.EntryStatus == StatusF1) return;
    const int month = static_cast<int>(month_);
    WriteAt(session_.console, MonthRow, MonthNameColumn, PadText(std::string(MonthName(month)), 9));
    trainingMonth_ = TrainingMonth(month);
  }

  void LevelField() {
    EnterInRange({LevelRow, LevelColumn, 1, 1, 3}, level_);
    // Backspace that stepped back to the month reads nothing; one that only
    // ended a level typed goes on to the categories as Enter does.
    if (form_.EntryStatus == StatusF1 || form_.CurrentField < EntryLevelField) return;
    records_ = ReadCurrentLevel(*opened_.files, found_->record, static_cast<int>(level_));
    for (int c = 1; c <= Categories; ++c) {
      const int tenths = CellOf(records_, trainingMonth_, c);
      stored_[static_cast<std::size_t>(c - 1)] = tenths;
      hours_[static_cast<std::size_t>(c - 1)] = static_cast<float>(tenths) / 10.0f;
      ShowHours(c);
    }
  }

  void CategoryField(int category) {
    float& value = hours_[static_cast<std::size_t>(category - 1)];
    const NumberField field{CategoryRow(category), CategoryEntryColumn(category), 3, 0, 999, 1};
    for (;;) {
      const float before = value;
      EnterNumber(form_, field, value);
      if (form_.EntryStatus != StatusMinus) break;
      // Hours are never negative: the minus key takes the field again.
      value = before;
      ShowHours(category);
    }
    if (form_.EntryStatus == StatusF1) return;
    ShowHours(category);
    if (form_.EntryStatus == StatusF3) form_.CurrentField = EntryConfirmField - 1;
  }

  // "Y" writes and goes on at the level, "N" goes back to the first
  // category with the hours as entered; F1 leaves unwritten and Backspace
  // goes back to the last category.
  void ConfirmField() {
    for (;;) {
      std::string previous;
      const std::string answer = EnterText(form_, ConfirmRow, ConfirmColumn, 1, previous);
      if (form_.EntryStatus == StatusF1 || form_.EntryStatus == StatusBackspace) return;
      if (answer == "N") {
        form_.CurrentField = FirstCategoryField - 1;
        return;
      }
      if (answer == "Y") {
        Save();
        ClearCategories();
        form_.CurrentField = EntryLevelField - 1;
        return;
      }
    }
  }

  // Writes the cells of the month whose hours were changed, both records
  // of the level in one write, then logs each cell changed.
  void Save() {
    std::vector<ChangeEntry> entries;
    const int id = static_cast<int>(found_->master.IdNumber());
    const int level = static_cast<int>(level_);
    for (int c = 1; c <= Categories; ++c) {
      const int old = stored_[static_cast<std::size_t>(c - 1)];
      const int now = Tenths(hours_[static_cast<std::size_t>(c - 1)]);
      if (now == old) continue;
      CellOf(records_, trainingMonth_, c) = now;
      entries.push_back(
          {id, HoursChange(static_cast<int>(month_), level, c), HoursValue(old), HoursValue(now)});
    }
    if (entries.empty()) return;
    WriteCurrentLevel(*opened_.files, found_->record, level, records_);
    const std::string said = LogChangesOrSay(session_.dir, "HRSENTRY", entries);
    if (!said.empty()) ShowMessage(form_, said);
  }

  // The hours of an entry value in whole tenths (a value read from a cell
  // the field cannot hold is kept as it was read).
  static int Tenths(float hours) {
    const double tenths = std::round(static_cast<double>(hours) * 10.0);
    if (!(std::fabs(tenths) < 2147483647.0)) return 0;
    return static_cast<int>(tenths);
  }

  void ShowHours(int category) {
    WriteAt(session_.console, CategoryRow(category), CategoryEntryColumn(category) - 1,
            HoursText(Tenths(hours_[static_cast<std::size_t>(category - 1)])));
  }

  void ClearCategories() {
    for (int c = 1; c <= Categories; ++c) {
      WriteAt(session_.console, CategoryRow(c), CategoryEntryColumn(c) - 1, " ___");
    }
    WriteAt(session_.console, ConfirmRow, ConfirmColumn, "_");
  }

  Session& session_;
  Form form_;
  std::array<std::string, Categories> titles_;
  HoursFilesOrWhy opened_;  // the files, or why there are none (shown on row 24)

  // The fire fighter last found, the month and level entered, and the
  // level's current-year records as read.
  std::optional<FighterFound> found_;
  float month_ = 0;  // calendar month
  int trainingMonth_ = 1;
  float level_ = 0;
  LevelRecords records_;
  std::array<int, Categories> stored_{};   // the cells of the month as read, in tenths
  std::array<float, Categories> hours_{};  // the hours as entered
};

}  // namespace

HandOver RunHrsEntry(Session& session) {
  DefineFunctionKeys();
  HoursEntry program(session);
  return program.Run();
}

}  // namespace ft
