// HRSGROUP: a training session for a group. The month, category, level and
// hours of the session are entered once; then each ID entered has those
// hours added to that fire fighter's cell at once, the one detail record
// written in place, until F1 ends the session.
#include "programs/hrsgroup/hrsgroup.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "form/entry.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "programs/hrsgroup/layout.h"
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

// A whole number as its field shows it, right-aligned in its positions.
std::string Shown(int number, int positions) {
  std::string text = std::to_string(number);
  const auto width = static_cast<std::size_t>(positions);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// A name without the blanks that pad it, for the message line.
std::string Trimmed(const std::string& name) {
  const std::size_t end = name.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

struct Credit {
  int id;
  std::string name;
  int tenths;  // the cell's new total
};

class GroupSession {
 public:
  explicit GroupSession(Session& session)
      : session_(session), form_(session.console), titles_(CurrentCategoryTitles(session.dir)),
        opened_(OpenHoursFiles(session.dir)) {}

  HandOver Run() {
    std::string message = opened_.why;
    for (;;) {
      PaintScreen(form_, GroupSessionLayout(), GroupSessionScreen);
      ShowHeader();
      if (!message.empty()) ShowMessage(form_, message);
      const LoopEnd end =
          RunFieldLoop(form_, GroupFieldCount, [this](int field) { RunField(field); });
      if (end == LoopEnd::F1 && form_.CurrentField == GroupMonthField) {
        ClearForHandOver(session_.console);
        return {"MAINMENU"};
      }
      // F1 after the month starts the header again; a header confirmed
      // starts the session.
      message = end == LoopEnd::Done ? RunCredits() : opened_.why;
    }
  }

 private:
  void RunField(int field) {
    Console& console = session_.console;
    if (field == GroupMonthField) {
      EnterInRange({MonthRow, EntryColumn, 2, 1, 12}, month_);
      WriteAt(console, MonthRow, NameColumn, PadText(std::string(MonthName(Month())), 9));
    } else if (field == GroupCategoryField) {
      EnterInRange({CategoryRow, EntryColumn, 2, 1, 28}, category_);
      WriteAt(console, CategoryRow, NameColumn, Title());
    } else if (field == GroupLevelField) {
      EnterInRange({LevelRow, EntryColumn, 1, 1, 3}, level_);
    } else if (field == GroupHoursField) {
      EnterInRange({HoursRow, HoursEntryColumn, 3, 1, 999, 1}, hours_);
    } else if (field == GroupConfirmField) {
      ConfirmField();
    }
  }

  int Month() const { return static_cast<int>(month_); }
  int Category() const { return static_cast<int>(category_); }
  int Level() const { return static_cast<int>(level_); }
  int HoursTenths() const { return static_cast<int>(std::lround(hours_ * 10.0f)); }
  std::string Title() const {
    return Category() >= 1 ? titles_[static_cast<std::size_t>(Category() - 1)] : "    ";
  }

  // The header as entered so far, on a screen painted again.
  void ShowHeader() {
    if (month_ == 0) return;  // nothing entered yet
    Console& console = session_.console;
    WriteAt(console, MonthRow, EntryColumn, Shown(Month(), 2));
    WriteAt(console, MonthRow, NameColumn, std::string(MonthName(Month())));
    if (category_ != 0) {
      WriteAt(console, CategoryRow, EntryColumn, Shown(Category(), 2));
      WriteAt(console, CategoryRow, NameColumn, Title());
    }
    if (level_ != 0) WriteAt(console, LevelRow, EntryColumn, Shown(Level(), 1));
    if (hours_ != 0) WriteAt(console, HoursRow, EntryColumn, HoursText(HoursTenths()));
  }

  // Takes a number of a field that must hold one of its range before the
  // fields after it: left with Enter, Backspace (both with a value of its
  // range) or F1; any other key takes the field again.
  void EnterInRange(const NumberField& field, float& value) {
    for (;;) {
      EnterNumber(form_, field, value);
      const int16_t status = form_.EntryStatus;
      if (status == StatusEnter || status == StatusBackspace || status == StatusF1) return;
      if (status == StatusMinus) value = std::fabs(value);
    }
  }

  // "Y" ends the header and starts the session, "N" starts the header
  // again at the month; F1 leaves it, Backspace goes back to the hours.
  void ConfirmField() {
    for (;;) {
      std::string previous;
      const std::string answer = EnterText(form_, ConfirmRow, ConfirmColumn, 1, previous);
      if (form_.EntryStatus == StatusF1 || form_.EntryStatus == StatusBackspace) return;
      if (answer == "N") {
        form_.CurrentField = 0;
        return;
      }
      if (answer == "Y") return;
    }
  }

  // The IDs of the session, one after the other, until F1; gives the
  // message that ends it.
  std::string RunCredits() {
    if (!opened_.files) return opened_.why;
    const int trainingMonth = TrainingMonth(Month());
    credited_.clear();
    credits_.clear();
    for (;;) {
      const std::optional<float> id = EnterId();
      if (!id) break;
      CreditId(*id, trainingMonth);
    }
    const std::size_t n = credited_.size();
    return "SESSION ENDED - " + std::to_string(n) + (n == 1 ? " FIRE FIGHTER" : " FIRE FIGHTERS") +
           " CREDITED";
  }

  // An ID, taken with Enter; none when the session is ended with F1.
  std::optional<float> EnterId() {
    const NumberField field{IdRow, EntryColumn, 5, 1, 99999};
    for (;;) {
      float previous = 0;  // Enter alone credits no one
      const float id = EnterNumber(form_, field, previous);
      if (form_.EntryStatus == StatusF1) return std::nullopt;
      if (form_.EntryStatus == StatusEnter || form_.EntryStatus == StatusBackspace) return id;
    }
  }

  void CreditId(float id, int trainingMonth) {
    Console& console = session_.console;
    WriteAt(console, 24, 1, Blanks80);
    WriteAt(console, IdRow, IdNameColumn, Blanks80.substr(0, 20));
    const FighterFound found = FindFighter(*opened_.files, id);
    if (!found.why.empty()) return ShowMessage(form_, found.why);
    const std::string name = Trimmed(found.master.FighterName());
    WriteAt(console, IdRow, IdNameColumn, PadText(found.master.FighterName(), 20));
    if (found.master.IsDeleted()) {
      return ShowMessage(form_, name + " IS A DELETED MASTER - NOT CREDITED");
    }
    if (credited_.count(found.record) != 0 && !AddAgain()) return;

    DetailRecord record = ReadCategoryRecord(*opened_.files, found.record, Level(), Category());
    int& cell = record.cells[static_cast<std::size_t>(CategoryCell(trainingMonth, Category()) - 1)];
    const int old = cell;
    if (old < 0 || old > 999 - HoursTenths()) {
      return ShowMessage(form_, name + " WOULD PASS 99.9 HOURS - NOT CREDITED");
    }
    cell = old + HoursTenths();
    WriteCategoryRecord(*opened_.files, found.record, Level(), Category(), record);
    credited_.insert(found.record);
    const int shownId = static_cast<int>(found.master.IdNumber());
    ListCredit({shownId, found.master.FighterName(), cell});
    const std::string said = LogChangesOrSay(
        session_.dir, "HRSGROUP",
        {{shownId, HoursChange(Month(), Level(), Category()), HoursValue(old), HoursValue(cell)}});
    if (!said.empty()) ShowMessage(form_, said);
  }

  bool AddAgain() {
    ShowMessage(form_, "ALREADY CREDITED - ADD AGAIN (Y/N) _");
    const bool again = AskYesNo(form_, 24, 36) == "Y";
    WriteAt(session_.console, 24, 1, Blanks80);
    return again;
  }

  void ListCredit(Credit credit) {
    credits_.push_back(std::move(credit));
    if (credits_.size() > CreditsShown) credits_.pop_front();
    for (std::size_t k = 0; k < credits_.size(); ++k) {
      WriteAt(session_.console, FirstCreditRow + static_cast<int>(k), 25,
              CreditLine(credits_[k].id, credits_[k].name, credits_[k].tenths));
    }
  }

  Session& session_;
  Form form_;
  std::array<std::string, CategoryTitles> titles_;
  HoursFilesOrWhy opened_;  // the files, or why there are none (shown on row 24)

  // The header of the session as entered: calendar month, category,
  // level, hours.
  float month_ = 0;
  float category_ = 0;
  float level_ = 0;
  float hours_ = 0;
  std::set<std::int64_t> credited_;  // the masters credited in this session
  std::deque<Credit> credits_;       // the last ten credited
};

}  // namespace

HandOver RunHrsGroup(Session& session) {
  DefineFunctionKeys();
  GroupSession program(session);
  return program.Run();
}

}  // namespace ft
