// FFMAINT: calls up a fire fighter by ID number, or takes a new one, and
// edits the name and the deleted mark of that person's master. A new fire
// fighter gets the records of every file of the set; a new name rebuilds
// the indexes; the mark alone is written in place.
#include "programs/ffmaint/ffmaint.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "form/entry.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "programs/ffmaint/layout.h"
#include "records/change_log.h"
#include "records/constants.h"
#include "records/fighter_set.h"
#include "records/format.h"
#include "records/master.h"
#include "storage/fault.h"

namespace ft {
namespace {

constexpr std::string_view Program = "FFMAINT";
constexpr std::string_view NoDepartmentYet =
    "NO DEPARTMENT HERE YET - THE FIRST FIRE FIGHTER SAVED STARTS IT";

std::string Trimmed(std::string text) {
  const std::size_t end = text.find_last_not_of(' ');
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

// The mark as the log tells it: "D" or "" (or whatever else the file held).
std::string MarkValue(const MasterRecord& master) { return Trimmed(master.DeletedMark()); }

// What a fault that stopped a save says on row 24.
std::string SaveFault(const FileFault& fault) {
  const std::string unchanged = fault.DataUnchanged() ? " - DATA FILES UNCHANGED" : "";
  if (fault.DiskFull() && !fault.File().empty()) {
    return FitMessage("DISK FULL - " + fault.File() + " NOT WRITTEN", unchanged);
  }
  return FitMessage(std::string("NOT SAVED: ") + fault.what(), unchanged);
}

class FighterMaintenance {
 public:
  explicit FighterMaintenance(Session& session) : session_(session), form_(session.console) {
    // What stops a save, or that the first save makes the department, is
    // told on the first screen.
    bool none = false;
    try {
      message_ = FighterSetRefusal(session.dir, none);
    } catch (const FileFault& fault) {
      message_ = std::string("CANNOT READ THE FILES: ") + fault.what();
    }
    if (none) message_ = NoDepartmentYet;
  }

  HandOver Run() {
    for (;;) {
      Fresh();
      if (!message_.empty()) Say(message_);
      message_.clear();
      const LoopEnd end =
          RunFieldLoop(form_, FighterFieldCount, [this](int field) { RunField(field); });
      if (end == LoopEnd::F1 && field_ == FighterIdField) {
        ClearForHandOver(session_.console);
        return {"MAINMENU"};
      }
      // F1 after the ID leaves the entry unsaved.
      if (end != LoopEnd::F1) Save();
    }
  }

 private:
  void Fresh() {
    PaintScreen(form_, FireFighterLayout(), FireFighterScreen);
    lookup_.reset();
    name_.clear();
    deleted_ = false;
  }

  // Row 24, the rest of the line cleared.
  void Say(std::string_view text) { ShowMessage(form_, PadText(FitMessage(text), 80)); }

  void RunField(int field) {
    field_ = field;
    switch (field) {
      case FighterIdField:
        return IdField();
      case FighterNameField:
        return NameField();
      case FighterDeletedField:
        if (const auto answer = YesNo(DeletedRow, DeletedAnswerColumn)) deleted_ = *answer == "Y";
        return;
      case FighterConfirmField:
        // "N" goes back to the name; "Y" ends the loop and saves.
        if (YesNo(ConfirmRow, ConfirmAnswerColumn) == "N") {
          form_.CurrentField = FighterNameField - 1;
        }
        return;
    }
  }

  void IdField() {
    const std::optional<float> id = EnterIdNumber(form_, IdRow, EntryColumn, FighterIdField, 0);
    if (id) Lookup(static_cast<int>(*id));
  }

  void Lookup(int id) {
    Say("");
    FighterLookup lookup;
    try {
      lookup = LookUpFighter(session_.dir, id);
    } catch (const FileFault& fault) {
      return LookupFailed(std::string("CANNOT READ THE FILES: ") + fault.what());
    }
    if (!lookup.refusal.empty()) return LookupFailed(lookup.refusal);
    if (lookup.found > 1) {
      return LookupFailed("ID " + std::to_string(id) + " IS ON " + std::to_string(lookup.found) +
                          " MASTERS - SEE FIRETRAIN-CHECK");
    }
    if (lookup.found == 0 && lookup.masters >= MostFireFighters) {
      return LookupFailed("THE FILES HOLD NO MORE THAN " + std::to_string(MostFireFighters) +
                          " FIRE FIGHTERS - NO NEW ONE CAN BE ADDED");
    }
    id_ = id;
    lookup_ = std::move(lookup);
    if (lookup_->found == 0) {
      name_.clear();
      deleted_ = false;
      ShowFound("", false, std::string(NameLength, '_'));
      Say("NEW FIRE FIGHTER");
      return;
    }
    const MasterRecord& master = lookup_->master;
    name_ = PadText(master.FighterName(), NameLength);
    deleted_ = master.IsDeleted();
    ShowFound(name_, deleted_, name_);
  }

  // The name and the mark beside the ID, and the name field, in place of
  // what an earlier lookup showed there.
  void ShowFound(std::string_view name, bool deleted, std::string_view field) {
    Console& console = session_.console;
    WriteAt(console, IdRow, 41, PadText(name, NameLength));
    WriteAt(console, IdRow + 1, 41, deleted ? "** DELETED MASTER **" : Blanks80.substr(0, 20));
    WriteAt(console, NameRow, EntryColumn, field);
    WriteAt(console, DeletedRow, DeletedAnswerColumn, "_");
  }

  void LookupFailed(std::string_view message) {
    Fresh();
    Say(message);
    form_.CurrentField = 0;
  }

  void NameField() {
    EnterText(form_, NameRow, EntryColumn, NameLength, name_);
    if (form_.EntryStatus == StatusF1) return;
    if (IsNew() && Trimmed(name_).empty()) {
      Say("A NEW FIRE FIGHTER NEEDS A NAME");
      form_.CurrentField = FighterNameField - 1;
      return;
    }
    if (IsNew()) Say("NEW FIRE FIGHTER");
  }

  // A "(Y/N) _" answer; none when F1 left the field.
  std::optional<std::string> YesNo(int row, int column) {
    for (;;) {
      std::string previous;
      const std::string answer = EnterText(form_, row, column, 1, previous);
      if (form_.EntryStatus == StatusF1) return std::nullopt;
      if (answer == "Y" || answer == "N") return answer;
    }
  }

  bool IsNew() const { return lookup_ && lookup_->found == 0; }

  void Save() {
    if (!lookup_) return;
    std::vector<ChangeEntry> entries;
    try {
      entries = IsNew() ? SaveNew() : SaveChanges();
    } catch (const FileFault& fault) {
      message_ = SaveFault(fault);
      return;
    }
    if (!entries.empty()) message_ = LogChangesOrSay(session_.dir, Program, entries);
  }

  std::vector<ChangeEntry> SaveNew() {
    MasterRecord master = UnpackMaster(NewMaster(id_, name_));
    if (deleted_) master.SetDeletedMark("D");
    const std::string refusal = AddFighter(session_.dir, *lookup_, master);
    if (!refusal.empty()) {
      message_ = refusal;
      return {};
    }
    std::vector<ChangeEntry> entries{
        {id_, std::string(change::NewFireFighter), "", Trimmed(name_)}};
    if (deleted_) entries.push_back({id_, std::string(change::DeletedMark), "", "D"});
    return entries;
  }

  std::vector<ChangeEntry> SaveChanges() {
    const MasterRecord& before = lookup_->master;
    MasterRecord master = before;
    const std::string name = PadText(name_, NameLength);
    const bool renamed = name != PadText(before.FighterName(), NameLength);
    const std::string mark = deleted_ ? "D" : "";
    const bool marked = PadText(mark, 1) != PadText(before.DeletedMark(), 1);
    if (!renamed && !marked) return {};
    if (renamed) master.SetFighterName(name);
    if (marked) master.SetDeletedMark(mark);
    std::vector<ChangeEntry> entries;
    if (renamed) {
      RenameFighter(session_.dir, *lookup_, master);
      entries.push_back(
          {id_, std::string(change::Name), Trimmed(before.FighterName()), Trimmed(name)});
    } else {
      RewriteMasterInPlace(session_.dir, *lookup_, master);
    }
    if (marked) entries.push_back({id_, std::string(change::DeletedMark), MarkValue(before), mark});
    return entries;
  }

  Session& session_;
  Form form_;
  int field_ = 0;        // the field run last
  std::string message_;  // for row 24 of the next fresh screen

  // The fire fighter looked up, and the entries.
  std::optional<FighterLookup> lookup_;
  int id_ = 0;
  std::string name_;
  bool deleted_ = false;
};

}  // namespace

HandOver RunFfMaint(Session& session) {
  DefineFunctionKeys();
  FighterMaintenance program(session);
  return program.Run();
}

}  // namespace ft
