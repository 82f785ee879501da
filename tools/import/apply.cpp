#include "tools/import/apply.h"

#include <array>
#include <cstring>
#include <optional>

#include "records/change_log.h"
#include "records/control.h"
#include "records/counters.h"
#include "records/detail.h"
#include "records/fighter_set.h"
#include "records/files.h"
#include "records/format.h"
#include "records/master.h"
#include "records/name_directory.h"
#include "records/rates.h"
#include "records/record_texts.h"
#include "records/sorted_indexes.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/record_file.h"
#include "toolkit/latin1.h"
#include "tools/import/new_records.h"
#include "tools/import/set_records.h"
#include "tools/import/text.h"

namespace ft::importer {

namespace {

std::string Beside(std::string_view file) { return std::string(file) + std::string(BesideSuffix); }

// How much of a new file is written at once: the detail file, and the
// others of one record per master.
constexpr std::int64_t DetailBlockBytes = 1 << 20;
constexpr std::int64_t MasterBlockBytes = 256 << 10;

// The files the import replaces, always and when they are missing.
const std::vector<std::string_view>& SetFiles() {
  static const std::vector<std::string_view> files{
      CurrentSet.master,  CurrentSet.idIndex, CurrentSet.nameIndex, CurrentSet.detail,
      CurrentSet.summary, CurrentSet.rates,   CurrentSet.counters,  NameDirectoryFile};
  return files;
}
const std::vector<std::string_view>& FilesMadeWhenMissing() {
  static const std::vector<std::string_view> files{CurrentSet.control, CurrentSet.custom};
  return files;
}

// A fire fighter's changes applied record by record; each gives how many of
// its values change.
class FighterEdit {
 public:
  FighterEdit(const FighterChanges& f, Year year) : f_(f), year_(year) {
    for (const CellGiven& c : f.cells) {
      const CellPlace p = PlaceOfKey(c.key);
      touched_[static_cast<std::size_t>(GroupRecordOf(p.level, p.category, year == Year::Prior))] =
          true;
    }
  }

  bool Touches(int r) const { return touched_[static_cast<std::size_t>(r)]; }

  int Cells(int r, DetailRecord& record) const {
    int changed = 0;
    for (const CellGiven& c : f_.cells) {
      const CellPlace p = PlaceOfKey(c.key);
      if (GroupRecordOf(p.level, p.category, year_ == Year::Prior) != r) continue;
      int& cell = record.cells[static_cast<std::size_t>(CategoryCell(p.month, p.category) - 1)];
      if (cell == c.tenths) continue;
      cell = c.tenths;
      ++changed;
    }
    return changed;
  }

  // The hours given for record r put straight into its bytes, where its
  // used bytes are all digits and every value given is 0 to 999: the record
  // as PackDetailBytes packs it with them. How many cells change, or -1,
  // with the bytes unchanged, where that quick way does not write them.
  int Digits(int r, char* record) const {
    if (!DetailAllDigits({record, static_cast<std::size_t>(DetailLength)})) return -1;
    for (const CellGiven& c : f_.cells) {
      if (RecordOf(c) == r && (c.tenths < 0 || c.tenths > 999)) return -1;
    }
    int changed = 0;
    for (const CellGiven& c : f_.cells) {
      if (RecordOf(c) != r) continue;
      const CellPlace p = PlaceOfKey(c.key);
      const int cell = CategoryCell(p.month, p.category);
      const char* const at = record + CellField(cell).At();
      if (100 * (at[0] - '0') + 10 * (at[1] - '0') + (at[2] - '0') == c.tenths) continue;
      PutDetailCellDigits(record, cell, c.tenths);
      ++changed;
    }
    return changed;
  }

  int Rates(PayRateRecord& record) const {
    auto& rates = year_ == Year::Prior ? record.PriorRate : record.CurrentRate;
    int changed = 0;
    for (const RateGiven& r : f_.rates) {
      float& rate = rates[static_cast<std::size_t>(r.month - 1)];
      // Compared as whole ten-thousandths, since a stored float need not be bit for bit the one
      // computed below: 12.5 is given as 125000 and counts as unchanged if the stored rate comes
      // to the same number.
      if (RateTenThousandths(rate) == r.tenThousandths) continue;
      rate = static_cast<float>(r.tenThousandths) / 10000.0f;
      ++changed;
    }
    return changed;
  }

 private:
  int RecordOf(const CellGiven& c) const {
    const CellPlace p = PlaceOfKey(c.key);
    return GroupRecordOf(p.level, p.category, year_ == Year::Prior);
  }

  // A reference, not a copy: the plan must outlive the edit.
  const FighterChanges& f_;
  Year year_;
  std::array<bool, DetailGroupSize> touched_{};
};

// The old files of the set, read only.
struct OldSet {
  std::optional<InputRecords> master, detail, summary, rates;

  explicit OldSet(const std::filesystem::path& dir, std::int64_t masters) {
    if (masters == 0) return;
    const auto open = [&](std::string_view file, const RecordKind& kind) {
      std::optional<InputRecords> source = InputRecords::Open(dir / file, kind);
      if (!source) throw FileFault(std::string(file) + " is no longer there");
      return source;
    };
    master = open(CurrentSet.master, MasterKind);
    detail = open(CurrentSet.detail, DetailKind);
    summary = open(CurrentSet.summary, SummaryKind);
    rates = open(CurrentSet.rates, RatesKind);
  }
};

// The new files beside the old, and the replacements that put them in place.
class NewSet {
 public:
  explicit NewSet(const std::filesystem::path& dir) : dir_(dir) {}

  RecordFile Create(std::string_view file, const RecordKind& kind) {
    const std::string name = Beside(file);
    // Noted together with the creation, so the list that is returned names the files this run
    // made, in the order it made them.
    replacements_.push_back({name, std::string(file)});
    return CreateRecordFile(dir_ / name, kind.length);
  }
  const std::vector<Replacement>& Replacements() const { return replacements_; }

 private:
  std::filesystem::path dir_;
  std::vector<Replacement> replacements_;
};

// The beside files being written, and the index entries of what was written.
struct Output {
  RecordFile master, detail, summary, rates;
  IndexEntries entries;

  void Entries(const MasterRecord& m, std::int64_t t) {
    entries.Add(m.IdNumber(), m.FighterName(), static_cast<int>(t));
  }
};

// What the import does to a fire fighter, in Latin-1: what (a new name,
// "new") followed by the cells and rates that change.
std::string WhatChanges(const std::string& what, int cells, int rates) {
  std::string text = what;
  if (cells > 0) text += (text.empty() ? "" : ", ") + Counted(cells, "hours cell", "hours cells");
  if (rates > 0) text += (text.empty() ? "" : ", ") + Counted(rates, "rate", "rates");
  return text;
}

// A fire fighter the import changes: its line of a dry run under its name
// (the new one of a fire fighter added), and its line in the log of changes
// when the import writes, with the name before (none for one added).
struct Changed {
  int id;
  std::string_view name;
  bool added;
  std::string what;
};
void NoteChange(Tally& tally, bool lines, bool logged, const Changed& c) {
  const std::string name(WithoutTrailingBlanks(c.name));
  if (lines) {
    tally.lines.push_back("  ID " + std::to_string(c.id) + " " + Latin1ToUtf8(name) + ": " +
                          Latin1ToUtf8(c.what));
  }
  if (logged) {
    tally.logged.push_back({c.id, std::string(change::Import), c.added ? "" : name, c.what});
  }
}

// A plan being applied: the old set read, the new set written into out when
// there is one (only counted otherwise), and what was changed.
struct Applying {
  const ImportPlan& plan;
  const Changes* changes;  // those of the part being applied
  Output* out;
  bool lines;  // a line for each fire fighter changed or added
  const ImportHooks& hooks;
  OldSet old;
  Tally tally;
  RecordTexts texts;
  std::string bytes;  // a record copied as it stands
  NewRecords fresh;   // the records of a fire fighter added
};

// The changes for the master at s, when the files name its ID and it is the
// one master with that ID.
const FighterChanges* ChangesOf(const Applying& a, std::int64_t s) {
  const Department& d = a.plan.department;
  const int id = d.idOf[static_cast<std::size_t>(s - 1)];
  if (id == 0 || d.RecordOf(id) != s || d.MastersWith(id) != 1) return nullptr;
  return a.changes->For(id);
}

// Copies master s and its summary, renamed when the files rename it.
void CopyMaster(Applying& a, std::int64_t s, const FighterChanges* f, bool renamed) {
  if (renamed) {
    ReadRecord(*a.old.master, s, a.texts);
    MasterRecord master = UnpackMaster(a.texts);
    master.SetFighterName(f->name->name);
    WriteRecordAt(a.out->master, MasterKind, s, PackMaster(master));
    a.out->Entries(master, s);
  } else {
    // As it stands, and the index entries take the ID and the name as
    // UnpackMaster reads them.
    const std::string& bytes = RecordBytes(*a.old.master, s, a.bytes);
    a.out->master.WriteRecord(s, bytes);
    a.out->entries.Add(NumberFromText(MasterFieldBytes(bytes, MasterIdField)),
                       std::string(MasterFieldBytes(bytes, MasterNameField)), static_cast<int>(s));
  }
  a.out->summary.WriteRecord(s, RecordBytes(*a.old.summary, s, a.bytes));
}

// Puts the rates given into rates record s (copied when none is); how many
// of them change.
int ApplyRates(Applying& a, std::int64_t s, const FighterEdit* edit, const FighterChanges* f) {
  if (f == nullptr || f->rates.empty()) {
    if (a.out != nullptr) a.out->rates.WriteRecord(s, RecordBytes(*a.old.rates, s, a.bytes));
    return 0;
  }
  ReadRecord(*a.old.rates, s, a.texts);
  PayRateRecord record = UnpackRates(a.texts);
  const int rates = edit->Rates(record);
  if (a.out == nullptr) return rates;
  if (rates > 0) {
    a.out->rates.WriteRecordsWith(s, 1, [&](char* bytes) { a.fresh.Rates(record, bytes); });
  } else {
    WriteRecordAt(a.out->rates, RatesKind, s, a.texts);
  }
  return rates;
}

// Puts the hours given into the detail group of master s (the records
// they do not touch copied); how many cells change.
int ApplyCells(Applying& a, std::int64_t s, const FighterEdit* edit) {
  int cells = 0;
  for (int r = 0; r < DetailGroupSize; ++r) {
    const std::int64_t n = DetailGroupStart(s) + r;
    if (edit != nullptr && edit->Touches(r)) {
      RecordBytes(*a.old.detail, n, a.bytes);
      int changed = edit->Digits(r, a.bytes.data());
      if (changed < 0) {
        // Packed the general way, and only when a cell changes.
        DetailRecord record = UnpackDetailBytes(a.bytes);
        changed = edit->Cells(r, record);
        if (changed > 0) PackDetailBytes(record, a.bytes);
      }
      cells += changed;
      if (a.out != nullptr) a.out->detail.WriteRecord(n, a.bytes);
    } else if (a.out != nullptr) {
      a.out->detail.WriteRecord(n, RecordBytes(*a.old.detail, n, a.bytes));
    }
  }
  return cells;
}

// The fire fighter of master s, with the changes the files give for it.
void ApplyToFighter(Applying& a, std::int64_t s) {
  const Department& d = a.plan.department;
  const auto i = static_cast<std::size_t>(s - 1);
  const FighterChanges* f = ChangesOf(a, s);
  if (f == nullptr && a.out == nullptr) return;
  std::optional<FighterEdit> edit;
  if (f != nullptr) edit.emplace(*f, a.plan.year);
  const FighterEdit* e = edit ? &*edit : nullptr;

  const bool renamed =
      f != nullptr && f->name != nullptr && PadText(f->name->name, 20) != d.names[i];
  if (a.out != nullptr) CopyMaster(a, s, f, renamed);
  const int rates = ApplyRates(a, s, e, f);
  const int cells = ApplyCells(a, s, e);

  a.tally.names += renamed ? 1 : 0;
  a.tally.cells += cells;
  a.tally.rates += rates;
  if (renamed || cells > 0 || rates > 0) {
    NoteChange(a.tally, a.lines, a.out != nullptr,
               {d.idOf[i], d.names[i], false,
                WhatChanges(renamed ? "name to " + f->name->name : "", cells, rates)});
  }
  a.hooks.Reached("fire fighter written");
}

// The twelve detail records of new fire fighter id into the bytes at group:
// each a record of zeros with the hours given put into it, or, where that
// quick way cannot write a record, packed the general way.
void PackNewGroup(const FighterEdit& edit, const FighterChanges& f, Year year, int id, char* group,
                  std::string& bytes) {
  const auto at = [&](int r) { return group + static_cast<std::ptrdiff_t>(r) * DetailLength; };
  std::array<bool, DetailGroupSize> general{};
  for (int r = 0; r < DetailGroupSize; ++r) {
    general[static_cast<std::size_t>(r)] =
        !PackNewDetailBytes(static_cast<float>(id), r + 1, at(r));
  }
  for (const CellGiven& c : f.cells) {
    const CellPlace p = PlaceOfKey(c.key);
    const int r = GroupRecordOf(p.level, p.category, year == Year::Prior);
    bool& slow = general[static_cast<std::size_t>(r)];
    if (!slow) slow = !PutDetailCellDigits(at(r), CategoryCell(p.month, p.category), c.tenths);
  }
  for (int r = 0; r < DetailGroupSize; ++r) {
    if (!general[static_cast<std::size_t>(r)]) continue;
    DetailRecord record;
    record.IdNumber = static_cast<float>(id);
    record.RecordCode = r + 1;
    edit.Cells(r, record);
    PackDetailBytes(record, bytes);
    std::memcpy(at(r), bytes.data(), static_cast<std::size_t>(DetailLength));
  }
}

// A fire fighter the set does not hold yet, written as master t.
void AddFighter(Applying& a, int id, std::int64_t t) {
  const FighterChanges& f = *a.changes->For(id);
  const FighterEdit edit(f, a.plan.year);
  const std::string name = f.name != nullptr ? f.name->name : "";

  PayRateRecord rates;
  rates.IdNumber = static_cast<float>(id);
  const int rateCount = edit.Rates(rates);
  // Each cell given is a cell of its own, which was 0.
  int cells = 0;
  for (const CellGiven& c : f.cells) cells += c.tenths != 0 ? 1 : 0;
  ++a.tally.added;
  a.tally.cells += cells;
  a.tally.rates += rateCount;
  NoteChange(a.tally, a.lines, a.out != nullptr,
             {id, name, true, WhatChanges("new", cells, rateCount)});
  if (a.out == nullptr) return;
  a.out->master.WriteRecordsWith(t, 1, [&](char* master) {
    a.fresh.Master(id, name, master);
    // The index entries take the ID and the name as UnpackMaster reads them.
    const std::string_view bytes(master, MasterLength);
    a.out->entries.Add(NumberFromText(MasterFieldBytes(bytes, MasterIdField)),
                       std::string(MasterFieldBytes(bytes, MasterNameField)), static_cast<int>(t));
  });
  a.out->summary.WriteRecordsWith(t, 1, NewRecords::Summary);
  a.out->rates.WriteRecordsWith(t, 1, [&](char* record) { a.fresh.Rates(rates, record); });
  a.out->detail.WriteRecordsWith(DetailGroupStart(t), DetailGroupSize, [&](char* group) {
    PackNewGroup(edit, f, a.plan.year, id, group, a.bytes);
  });
  a.hooks.Reached("fire fighter written");
}

// Applies the plan; writes the new set into out when there is one, and
// only counts otherwise, up to the first change when asked.
Tally Apply(const std::filesystem::path& dir, const ImportPlan& plan, Output* out, bool lines,
            const ImportHooks& hooks, bool toFirstChange = false) {
  const std::int64_t masters = plan.department.masters;
  Applying a{plan, &plan.changes, out, lines, hooks, OldSet(dir, masters), {}, {}, {}, {}};
  a.tally.before = masters;
  for (std::int64_t s = 1; s <= masters; ++s) {
    a.changes = &plan.At(s);
    ApplyToFighter(a, s);
    if (toFirstChange && !a.tally.Nothing()) return std::move(a.tally);
  }
  std::int64_t t = masters;
  for (const int id : plan.newIds) {
    a.changes = &plan.At(++t);
    AddFighter(a, id, t);
  }
  a.tally.after = t;
  return std::move(a.tally);
}

bool Missing(const std::filesystem::path& path) {
  const FileState state = StateOf(path);
  return state.kind == FileKind::None || (state.kind == FileKind::File && state.length == 0);
}

}  // namespace

Tally CountChanges(const std::filesystem::path& dir, const ImportPlan& plan, bool lines) {
  return Apply(dir, plan, nullptr, lines, {});
}

bool AnyChanges(const std::filesystem::path& dir, const ImportPlan& plan) {
  return !plan.newIds.empty() || !Apply(dir, plan, nullptr, false, {}, true).Nothing();
}

Tally WriteNewSet(const std::filesystem::path& dir, const ImportPlan& plan,
                  const ImportHooks& hooks) {
  Tally tally;
  WriteAndReplace(dir, ImportNewFiles(), [&] {
    NewSet set(dir);
    Output out{set.Create(CurrentSet.master, MasterKind),
               set.Create(CurrentSet.detail, DetailKind),
               set.Create(CurrentSet.summary, SummaryKind),
               set.Create(CurrentSet.rates, RatesKind),
               {}};
    // The files of the masters go out in large blocks.
    out.detail.SetWriteBack(DetailBlockBytes);
    for (RecordFile* file : {&out.master, &out.summary, &out.rates}) {
      file->SetWriteBack(MasterBlockBytes);
    }
    RecordFile idIndex = set.Create(CurrentSet.idIndex, IdIndexKind);
    RecordFile nameIndex = set.Create(CurrentSet.nameIndex, NameIndexKind);
    hooks.Reached("copies created");

    tally = Apply(dir, plan, &out, false, hooks);
    if (plan.onlyWhenChanged && tally.Nothing()) throw NothingChanged{};
    for (RecordFile* file : {&out.master, &out.detail, &out.summary, &out.rates}) file->Close();

    WriteSortedIndexes(idIndex, nameIndex, std::move(out.entries));
    idIndex.Close();
    {
      RecordFile directory = set.Create(NameDirectoryFile, NameDirectoryKind);
      WriteNameDirectory(directory, BuildNameDirectory(nameIndex));
      directory.Close();
    }
    nameIndex.Close();

    if (Missing(dir / CurrentSet.control)) {
      // A folder without a control record gets a blank one: the titles are
      // the department's to give, at the title selection.
      RecordFile control = set.Create(CurrentSet.control, ControlKind);
      WriteRecordAt(control, ControlKind, 1, PackControlRecord(ControlRecord{}));
      control.Close();
    }
    if (StateOf(dir / CurrentSet.custom).kind == FileKind::None) {
      set.Create(CurrentSet.custom, CustomKind).Close();
    }
    {
      const EndOfDataCounters counters = CountersOfSet(dir, tally.after);
      RecordFile file = set.Create(CurrentSet.counters, CountersKind);
      WriteCounters(file, counters);
      file.Close();
    }
    hooks.Reached("copies written");
    hooks.Reached("before replacement");
    return set.Replacements();
  });
  hooks.Reached("replaced");
  return tally;
}

std::vector<std::string> ImportNewFiles() {
  std::vector<std::string> names;
  for (const Replacement& r : ImportReplacements()) names.push_back(r.from);
  return names;
}

// Lists the files that may be made as well as those always made, so it can name more than a given
// run creates; WriteNewSet passes the beside names from it to WriteAndReplace.
std::vector<Replacement> ImportReplacements() {
  std::vector<Replacement> all;
  for (const auto* files : {&SetFiles(), &FilesMadeWhenMissing()}) {
    for (const std::string_view file : *files) all.push_back({Beside(file), std::string(file)});
  }
  return all;
}

}  // namespace ft::importer
