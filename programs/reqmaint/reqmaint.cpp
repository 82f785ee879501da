// REQMAINT: sets the department's training requirements in REQUIRE.CSV.
// A category and a level (0 for the three levels together) are called up
// with the hours set for them a year and a month; hours of 0 remove that
// requirement. "Y" writes the file beside its name, puts it in place and
// logs each change. A file with faults is shown, never written over: what
// the department wrote in it would be lost.
#include "programs/reqmaint/reqmaint.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "console/keys.h"
#include "form/entry.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "programs/reqmaint/layout.h"
#include "programs/reqmaint/requirement_list.h"
#include "records/change_log.h"
#include "records/constants.h"
#include "records/control.h"
#include "records/department.h"
#include "records/detail_fields.h"
#include "records/files.h"
#include "records/format.h"
#include "records/requirements.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/replace.h"

namespace ft {

namespace {

constexpr NumberField CategoryEntry{3, 32, 2, 1, 28};
constexpr NumberField LevelEntry{5, 32, 1, 0, 3};
// The hours are typed in tenths, as the detail cells hold them.
constexpr NumberField YearEntry{7, 35, 4, 0, 9999};
constexpr NumberField MonthEntry{9, 35, 4, 0, 9999};

std::string NewFileName() { return BesideFileName(RequirementsFile); }

// Statuses after which an entry is asked again: the function keys other
// than F1 and the minus key take no value.
bool AskAgain(int16_t status) {
  return status != StatusEnter && status != StatusF1 && status != StatusBackspace;
}

std::string LevelName(int level) {
  return level == 0 ? "ALL LEVELS" : "LEVEL " + std::string(LevelText(level));
}

class RequirementMaintenance {
 public:
  explicit RequirementMaintenance(Session& session) : session_(session), form_(session.console) {
    RemoveLeftovers(session.dir, {NewFileName()});
    titles_ = CurrentCategoryTitles(session.dir);
    if (CurrentDepartment(session.dir) == DepartmentState::None) {
      unusable_ = NoDepartmentMessage;
      return;
    }
    try {
      const RequirementsRead read = ReadRequirements(session.dir);
      if (read.Faulty()) {
        unusable_ = RequirementsFaultMessage;
      } else {
        requirements_ = read.requirements;
      }
    } catch (const FileFault&) {
      unusable_ = RequirementsFaultMessage;
    }
  }

  HandOver Run() {
    for (;;) {
      PaintScreen(form_, RequirementLayouts(), RequirementScreen);
      ShowList();
      if (!unusable_.empty()) {
        ShowMessage(form_, unusable_);
      } else if (!message_.empty()) {
        ShowMessage(form_, message_);
      }
      message_.clear();
      const LoopEnd end =
          RunFieldLoop(form_, RequirementFieldCount, [this](int field) { RunField(field); });
      if (end == LoopEnd::F1) {
        ClearForHandOver(session_.console);
        return {"MAINMENU"};
      }
      Save();
    }
  }

 private:
  void RunField(int field) {
    switch (field) {
      case CategoryField:
        Category();
        break;
      case LevelField:
        Level();
        break;
      case YearHoursField:
        Hours(YearEntry, yearTenths_);
        break;
      case MonthHoursField:
        Hours(MonthEntry, monthTenths_);
        break;
      case ConfirmField:
        if (AskYesNo(form_, 11, 50) == "N") form_.CurrentField = CategoryField - 1;
        break;
      default:
        break;
    }
  }

  void Category() {
    for (;;) {
      const float value = EnterNumber(form_, CategoryEntry, category_);
      if (AskAgain(form_.EntryStatus)) continue;
      if (form_.EntryStatus != StatusEnter) return;
      const auto c = static_cast<std::size_t>(std::lround(value) - 1);
      WriteAt(session_.console, 3, 41, PadText(titles_[c], 20));
      return;
    }
  }

  // The level calls up the hours set for the category and level.
  void Level() {
    for (;;) {
      const float value = EnterNumber(form_, LevelEntry, level_);
      if (AskAgain(form_.EntryStatus)) continue;
      if (form_.EntryStatus != StatusEnter) return;
      const int category = static_cast<int>(std::lround(category_));
      const int level = static_cast<int>(std::lround(value));
      WriteAt(session_.console, 5, 41, PadText(LevelName(level), 20));
      yearTenths_ = static_cast<float>(HoursSet(requirements_, category, level, Per::Year));
      monthTenths_ = static_cast<float>(HoursSet(requirements_, category, level, Per::Month));
      ShowHours(YearEntry, yearTenths_);
      ShowHours(MonthEntry, monthTenths_);
      return;
    }
  }

  void Hours(const NumberField& field, float& tenths) {
    for (;;) {
      EnterNumber(form_, field, tenths);
      if (AskAgain(form_.EntryStatus)) continue;
      if (form_.EntryStatus == StatusEnter) ShowHours(field, tenths);
      return;
    }
  }

  // The hours of the field, "999.9" in the five columns that end with it.
  void ShowHours(const NumberField& field, float tenths) {
    const std::string text = TenthsText(std::lround(tenths));
    WriteAt(session_.console, field.row, field.column - 1,
            std::string(5 - std::min<std::size_t>(5, text.size()), ' ') + text);
  }

  void ShowList() {
    const std::vector<ListedRequirement> list = ListRequirements(requirements_);
    const std::size_t shown = ListRows * ListColumns;
    for (std::size_t i = 0; i < list.size() && i < shown; ++i) {
      const int row = ListFirstRow + static_cast<int>(i % ListRows);
      const int column = 1 + ListColumnWidth * static_cast<int>(i / ListRows);
      const auto c = static_cast<std::size_t>(list[i].category - 1);
      WriteAt(session_.console, row, column, ListEntryText(list[i], titles_[c]));
    }
    if (list.size() > shown) {
      WriteAt(session_.console, 23, 1,
              "... AND " + std::to_string(list.size() - shown) + " MORE IN REQUIRE.CSV");
    }
  }

  // Writes the requirements with the hours entered and logs what changed.
  void Save() {
    if (!unusable_.empty()) return;
    const int category = static_cast<int>(std::lround(category_));
    const int level = static_cast<int>(std::lround(level_));
    std::vector<ChangeEntry> entries;
    std::vector<Requirement> requirements = requirements_;
    for (const auto& [per, tenths] :
         {std::pair{Per::Year, yearTenths_}, {Per::Month, monthTenths_}}) {
      const Requirement place{category, level, static_cast<int>(std::lround(tenths)), per};
      SetResult set = SetHours(std::move(requirements), place);
      requirements = std::move(set.requirements);
      if (set.changed) entries.push_back({0, RequirementChange(place), set.oldValue, set.newValue});
    }
    if (entries.empty()) return;
    try {
      Write(requirements);
    } catch (const FileFault& fault) {
      message_ = FaultLine("REQMAINT", fault);
      return;
    }
    requirements_ = std::move(requirements);
    message_ = LogChangesOrSay(session_.dir, "REQMAINT", entries);
  }

  void Write(const std::vector<Requirement>& requirements) {
    const std::string text = FormatRequirements(requirements);
    const std::string beside = NewFileName();
    WriteAndReplace(session_.dir, {beside}, [&]() -> std::vector<Replacement> {
      WriteNewTextFile(session_.dir / beside, text);
      return {{beside, std::string(RequirementsFile)}};
    });
  }

  Session& session_;
  Form form_;
  std::array<std::string, CategoryTitles> titles_;
  std::vector<Requirement> requirements_;
  std::string_view unusable_;  // why nothing can be saved, shown on row 24
  std::string message_;        // for row 24 of the screen painted next

  float category_ = 0;
  float level_ = 0;
  float yearTenths_ = 0;
  float monthTenths_ = 0;
};

}  // namespace

HandOver RunReqMaint(Session& session) {
  DefineFunctionKeys();
  RequirementMaintenance program(session);
  return program.Run();
}

}  // namespace ft
