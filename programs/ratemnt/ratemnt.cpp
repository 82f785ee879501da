// RATEMNT: calls up a fire fighter by ID number and edits the monthly
// current and prior pay rates and the time lost in that person's pay-rate
// record. The master is only read, for the name and the deleted mark.
#include "programs/ratemnt/ratemnt.h"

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
#include "programs/ratemnt/layout.h"
#include "records/change_log.h"
#include "records/constants.h"
#include "records/counters.h"
#include "records/department.h"
#include "records/files.h"
#include "records/format.h"
#include "records/indexes.h"
#include "records/master.h"
#include "records/rates.h"
#include "storage/record_file.h"

namespace ft {
namespace {

constexpr int CurrentColumn = 0;
constexpr int PriorColumn = 1;

// Where the rate of month m (1..12) of a column stands on the screen.
int RateRow(int month) { return month + 5; }
int RateShowColumn(int column) { return column == CurrentColumn ? 34 : 55; }
int RateEntryColumn(int column) { return column == CurrentColumn ? 35 : 56; }
// The fields of a column: its July and its June rate.
int FirstRateField(int column) {
  return column == CurrentColumn ? FirstCurrentRateField : FirstPriorRateField;
}
int LastRateField(int column) {
  return column == CurrentColumn ? LastCurrentRateField : LastPriorRateField;
}
// The calendar month (July = 7) of training month m (July = 1).
int CalendarMonth(int month) { return month <= 6 ? month + 6 : month - 6; }

class RateMaintenance {
 public:
  explicit RateMaintenance(Session& session) : session_(session), form_(session.console) {
    // Without a department, or without its counters (no ID could be found
    // in the index), nothing is opened: the files are not created empty and
    // every ID entered is answered with what is missing.
    switch (CurrentDepartment(session.dir)) {
      case DepartmentState::None:
        unusable_ = NoDepartmentMessage;
        return;
      case DepartmentState::MissingCounters:
        unusable_ = MissingCountersMessage;
        return;
      case DepartmentState::Present:
        break;
    }
    files_.emplace(Files{
        RecordFile::Open(session.File(CurrentSet.master), MasterKind.length),
        RecordFile::Open(session.File(CurrentSet.rates), RatesKind.length),
        RecordFile::Open(session.File(CurrentSet.idIndex), IdIndexKind.length),
    });
    RecordFile counters = RecordFile::Open(session.File(CurrentSet.counters), CountersKind.length);
    indexSize_ = IdIndexSize(ReadCounters(counters));
  }

  HandOver Run() {
    for (;;) {
      PaintScreen(form_, RateMaintenanceLayout(), RateScreen);
      if (!files_) ShowMessage(form_, unusable_);
      // A save whose changes the log could not take says so on the screen
      // that follows it.
      if (!logMessage_.empty()) ShowMessage(form_, logMessage_);
      logMessage_.clear();
      const LoopEnd end =
          RunFieldLoop(form_, RateFieldCount, [this](int field) { RunField(field); });
      if (end == LoopEnd::F1) {
        ClearForHandOver(session_.console);
        return {"UTILMENU"};
      }
      Save();
    }
  }

 private:
  void RunField(int field) {
    if (field == RateIdField) {
      IdField();
    } else if (field <= LastPriorRateField) {
      const int column = field <= LastCurrentRateField ? CurrentColumn : PriorColumn;
      RateField(column, field - FirstRateField(column) + 1);
    } else if (field == RateTimeLostField) {
      EnterText(form_, 19, 32, 21, timeLost_);
      if (form_.EntryStatus == StatusF3) form_.CurrentField = RateConfirmField - 1;
    } else if (field == RateConfirmField) {
      // "N" goes on with the July current rate; "Y" ends the loop and saves.
      if (AskYesNo(form_, 21, 50) == "N") form_.CurrentField = FirstCurrentRateField - 1;
    }
  }

  void IdField() {
    if (const std::optional<float> id = EnterIdNumber(form_, 3, 32, RateIdField, 1)) Lookup(*id);
  }

  void Lookup(float id) {
    // The whole line: a message of the save may be longer than those of
    // the lookup.
    ShowMessage(form_, Blanks80);
    WriteAt(session_.console, 4, 41, Blanks80.substr(0, 20));

    if (!files_) return LookupFailed(unusable_);
    const std::optional<int> n = FindById(files_->idIndex, indexSize_, IdKey(id));
    if (!n) return LookupFailed("INVALID ID NO");
    RecordTexts rateTexts;
    RecordTexts masterTexts;
    // The index may name a record that its file does not hold; then there is
    // nothing sound to show or to save.
    if (ReadRecordAt(files_->rates, RatesKind, *n, rateTexts) != 0) {
      return LookupFailed("NO PAY-RATE RECORD");
    }
    if (ReadRecordAt(files_->master, MasterKind, *n, masterTexts) != 0) {
      return LookupFailed("NO MASTER RECORD");
    }
    const PayRateRecord rates = UnpackRates(rateTexts);
    const MasterRecord master = UnpackMaster(masterTexts);

    recordNumber_ = *n;
    found_ = rates;
    masterId_ = master.IdNumber();
    masterIdText_ = master.text[0];
    for (int m = 0; m < 12; ++m) {
      entry_[CurrentColumn][m] = EntryValue(rates.CurrentRate[m]);
      entry_[PriorColumn][m] = EntryValue(rates.PriorRate[m]);
    }
    timeLost_ = PadText(rates.TimeLost, 21);

    Console& console = session_.console;
    WriteAt(console, 3, 41, PadText(master.FighterName(), 20));
    WriteAt(console, 4, 41, master.IsDeleted() ? "** DELETED MASTER **" : Blanks80.substr(0, 20));
    for (int column : {CurrentColumn, PriorColumn}) {
      for (int m = 1; m <= 12; ++m) ShowRate(column, m);
    }
    WriteAt(console, 19, 32, timeLost_);
  }

  void LookupFailed(std::string_view message) {
    PaintScreen(form_, RateMaintenanceLayout(), RateScreen);
    ShowMessage(form_, message);
    form_.CurrentField = 0;
  }

  void RateField(int column, int month) {
    float& value = entry_[column][month - 1];
    const NumberField field{RateRow(month), RateEntryColumn(column), 6, 0, 999999};
    for (;;) {
      const float before = value;
      EnterNumber(form_, field, value);
      if (form_.EntryStatus != StatusMinus) break;
      // A rate is never negative: the minus key takes the field again.
      value = before;
      ShowRate(column, month);
    }
    if (form_.EntryStatus == StatusF1) return;
    ShowRate(column, month);
    if (form_.EntryStatus == StatusF2 && month >= 2) {
      // Every month from this one to June takes the rate of the month before.
      for (int j = month; j <= 12; ++j) {
        entry_[column][j - 1] = entry_[column][j - 2];
        ShowRate(column, j);
      }
      form_.CurrentField = LastRateField(column);
    } else if (form_.EntryStatus == StatusF3) {
      form_.CurrentField = RateConfirmField - 1;
    }
  }

  void ShowRate(int column, int month) {
    WriteAt(session_.console, RateRow(month), RateShowColumn(column),
            RateText(entry_[column][month - 1] / 10000.0f));
  }

  // The entry value of a rate: its whole number of ten-thousandths.
  static float EntryValue(float rate) {
    const double scaled = static_cast<double>(rate) * 10000.0;
    // A rate far beyond the field (a damaged record) is kept as it is.
    if (!(std::fabs(scaled) < 1e18)) return static_cast<float>(scaled);
    return static_cast<float>(std::llround(scaled));
  }

  // Writes the pay-rate record of the fire fighter last found: the record
  // as found, the bytes behind its fields included, with the rates and the
  // time lost as entered, under that master's ID number. A rate whose entry
  // value was not changed is written back as it was read (0.00999 stays
  // 0.00999, not the 0.01 of its ten-thousandths). Once the record is
  // written, each rate and the time lost that changed go to the log.
  void Save() {
    if (!recordNumber_ || !files_) return;
    PayRateRecord rates = found_;
    rates.IdNumber = masterId_;
    rates.idText = masterIdText_;
    std::vector<ChangeEntry> changes;
    for (int column : {CurrentColumn, PriorColumn}) {
      auto& saved = column == CurrentColumn ? rates.CurrentRate : rates.PriorRate;
      for (int m = 1; m <= 12; ++m) {
        const auto i = static_cast<std::size_t>(m - 1);
        const float before = EntryValue(saved[i]);
        const float after = entry_[static_cast<std::size_t>(column)][i];
        if (after == before) continue;
        saved[i] = after / 10000.0f;
        changes.push_back({LoggedId(), RateChange(column == CurrentColumn, CalendarMonth(m)),
                           LoggedNumber(RateText(before / 10000.0f)),
                           LoggedNumber(RateText(after / 10000.0f))});
      }
    }
    rates.TimeLost = timeLost_;
    const std::string lostBefore = LoggedText(found_.TimeLost);
    const std::string lostAfter = LoggedText(timeLost_);
    if (lostAfter != lostBefore) {
      changes.push_back({LoggedId(), std::string(change::TimeLost), lostBefore, lostAfter});
    }
    WriteRecordAt(files_->rates, RatesKind, *recordNumber_, PackRates(rates));
    // On the disk before the screen or the log says it is saved.
    files_->rates.Sync();
    logMessage_ = LogChangesOrSay(session_.dir, "RATEMNT", changes);
  }

  // The fire fighter's ID as the log gives it.
  int LoggedId() const { return static_cast<int>(std::lround(masterId_)); }

  struct Files {
    RecordFile master;
    RecordFile rates;
    RecordFile idIndex;
  };

  Session& session_;
  Form form_;
  std::optional<Files> files_;
  std::string_view unusable_;  // why there are no files, shown on row 24
  int indexSize_ = 0;

  // The fire fighter last found.
  std::optional<std::int64_t> recordNumber_;
  PayRateRecord found_;  // its pay-rate record as read
  float masterId_ = 0;
  std::string masterIdText_;                      // the characters the master's ID was read from
  std::array<std::array<float, 12>, 2> entry_{};  // rate x 10000 by column and month
  std::string timeLost_ = std::string(21, ' ');
  std::string logMessage_;  // the log's message after a save, for the next screen
};

}  // namespace

HandOver RunRateMnt(Session& session) {
  DefineFunctionKeys();
  RateMaintenance program(session);
  return program.Run();
}

}  // namespace ft
