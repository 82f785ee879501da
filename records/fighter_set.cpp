#include "records/fighter_set.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "records/control.h"
#include "records/counters.h"
#include "records/department.h"
#include "records/detail.h"
#include "records/files.h"
#include "records/format.h"
#include "records/name_directory.h"
#include "records/rates.h"
#include "records/sorted_indexes.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/input_records.h"
#include "storage/record_file.h"
#include "storage/replace.h"

namespace ft {

namespace {

std::string Beside(std::string_view file) { return std::string(file) + std::string(BesideSuffix); }

// The files of the set that every write of a fire fighter reads or carries.
constexpr std::string_view WholeSetFiles[] = {
    CurrentSet.master,  CurrentSet.idIndex, CurrentSet.nameIndex, CurrentSet.detail,
    CurrentSet.summary, CurrentSet.rates,   CurrentSet.counters};

bool Present(const std::filesystem::path& path) { return StateOf(path).kind != FileKind::None; }

// "MISSING: KWR28002.DAT KWR28003.DAT - RESTORE ..." with as many names as
// the line holds.
std::string MissingMessage(const std::vector<std::string_view>& missing) {
  constexpr std::string_view Tail = " - RESTORE A BACK-UP (MENU 1, THEN 2)";
  std::string names;
  for (std::size_t i = 0; i < missing.size(); ++i) {
    const std::string next = names + " " + std::string(missing[i]);
    if (std::string_view("MISSING:").size() + next.size() + Tail.size() > 80) {
      names += " ...";
      break;
    }
    names = next;
  }
  return "MISSING:" + names + std::string(Tail);
}

}  // namespace

std::string FighterSetRefusal(const std::filesystem::path& dir, bool& none) {
  std::vector<std::string_view> missing;
  for (std::string_view file : WholeSetFiles) {
    if (!Present(dir / file)) missing.push_back(file);
  }
  none = missing.size() == std::size(WholeSetFiles);
  if (none || missing.empty()) {
    if (!none && StateOf(dir / CurrentSet.counters).length == 0) {
      return std::string(MissingCountersMessage);
    }
    return "";
  }
  return MissingMessage(missing);
}

namespace {

EndOfDataCounters CountersOf(const std::filesystem::path& dir) {
  if (!Present(dir / CurrentSet.counters)) return {};
  RecordFile file = RecordFile::Open(dir / CurrentSet.counters, CountersKind.length);
  EndOfDataCounters counters = ReadCounters(file);
  file.Close();
  return counters;
}

std::optional<InputRecords> OpenOrFault(const std::filesystem::path& path, const RecordKind& kind) {
  std::optional<InputRecords> records = InputRecords::Open(path, kind);
  if (!records) throw FileFault(path.filename().string() + " is no longer there");
  return records;
}

std::string Counted(std::int64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The record files of the set hold the records their counters count: one
// per master, twelve detail records per master.
std::string ParallelRefusal(const std::filesystem::path& dir, std::int64_t masters) {
  const struct {
    std::string_view file;
    const RecordKind& kind;
    std::int64_t perMaster;
  } files[] = {{CurrentSet.master, MasterKind, 1},
               {CurrentSet.summary, SummaryKind, 1},
               {CurrentSet.rates, RatesKind, 1},
               {CurrentSet.detail, DetailKind, DetailGroupSize}};
  for (const auto& f : files) {
    const std::int64_t records = OpenOrFault(dir / f.file, f.kind)->RecordCount();
    if (records != f.perMaster * masters) {
      return std::string(f.file) + " HOLDS " + Counted(records, "RECORD", "RECORDS") + " FOR " +
             Counted(masters, "FIRE FIGHTER", "FIRE FIGHTERS") + " - SEE FIRETRAIN-CHECK";
    }
  }
  return "";
}

// The copies beside the files of the set, and the replacements that put
// them in place.
class BesideFiles {
 public:
  explicit BesideFiles(std::filesystem::path dir) : dir_(std::move(dir)) {}

  // A copy of the file (an empty file where there is none), to append to.
  RecordFile Copy(std::string_view file, const RecordKind& kind) {
    if (!Present(dir_ / file)) return Create(file, kind);
    CopyFile(dir_ / file, dir_ / Beside(file));
    replacements_.push_back({Beside(file), std::string(file)});
    return RecordFile::Open(dir_ / Beside(file), kind.length);
  }
  RecordFile Create(std::string_view file, const RecordKind& kind) {
    replacements_.push_back({Beside(file), std::string(file)});
    return CreateRecordFile(dir_ / Beside(file), kind.length);
  }
  std::filesystem::path PathOf(std::string_view file) const { return dir_ / Beside(file); }
  const std::vector<Replacement>& Replacements() const { return replacements_; }

 private:
  std::filesystem::path dir_;
  std::vector<Replacement> replacements_;
};

// Both indexes, in order, and the name directory, from the first masters
// of the new master file.
void WriteIndexes(BesideFiles& set, std::int64_t masters) {
  IndexEntries entries;
  {
    std::optional<InputRecords> copy = OpenOrFault(set.PathOf(CurrentSet.master), MasterKind);
    // The ID and the name read straight from each record's bytes, as
    // UnpackMaster reads them.
    std::string record;
    for (std::int64_t s = 1; s <= masters; ++s) {
      if (!copy->Read(s, record)) throw FileFault("cannot read master " + std::to_string(s));
      entries.Add(NumberFromText(MasterIdNumber.In(record)),
                  std::string(MasterFighterName.In(record)), static_cast<int>(s));
    }
  }
  RecordFile idIndex = set.Create(CurrentSet.idIndex, IdIndexKind);
  RecordFile nameIndex = set.Create(CurrentSet.nameIndex, NameIndexKind);
  WriteSortedIndexes(idIndex, nameIndex, std::move(entries));
  idIndex.Close();
  RecordFile directory = set.Create(NameDirectoryFile, NameDirectoryKind);
  WriteNameDirectory(directory, BuildNameDirectory(nameIndex));
  directory.Close();
  nameIndex.Close();
}

// The records of a new fire fighter at the end of their files: master t,
// its summary and pay-rate record, its twelve detail records.
void AppendFighter(BesideFiles& set, std::int64_t t, const MasterRecord& master) {
  const float id = master.IdNumber();
  RecordFile masters = set.Copy(CurrentSet.master, MasterKind);
  WriteRecordAt(masters, MasterKind, t, PackMaster(master));
  masters.Close();
  RecordFile summary = set.Copy(CurrentSet.summary, SummaryKind);
  WriteRecordAt(summary, SummaryKind, t, {{""}});
  summary.Close();
  RecordFile rates = set.Copy(CurrentSet.rates, RatesKind);
  PayRateRecord zero;
  zero.IdNumber = id;
  WriteRecordAt(rates, RatesKind, t, PackRates(zero));
  rates.Close();
  RecordFile detail = set.Copy(CurrentSet.detail, DetailKind);
  for (int r = 0; r < DetailGroupSize; ++r) {
    DetailRecord record;
    record.IdNumber = id;
    record.RecordCode = r + 1;
    WriteRecordAt(detail, DetailKind, DetailGroupStart(t) + r, PackDetailRecord(record));
  }
  detail.Close();
}

// The files a department is made with where the folder lacks them: a blank
// control record (the titles are the department's to give, at the title
// selection), an empty custom titles file.
void WriteMissingFiles(const std::filesystem::path& dir, BesideFiles& set) {
  const FileState control = StateOf(dir / CurrentSet.control);
  if (control.kind == FileKind::None || (control.kind == FileKind::File && control.length == 0)) {
    RecordFile file = set.Create(CurrentSet.control, ControlKind);
    WriteRecordAt(file, ControlKind, 1, PackControlRecord(ControlRecord{}));
    file.Close();
  }
  if (!Present(dir / CurrentSet.custom)) set.Create(CurrentSet.custom, CustomKind).Close();
}

// The counters with the record counts of a set of the given fire fighters.
void WriteNewCounters(const std::filesystem::path& dir, BesideFiles& set, std::int64_t fighters) {
  const EndOfDataCounters counters = CountersOfSet(dir, fighters);
  RecordFile file = set.Create(CurrentSet.counters, CountersKind);
  WriteCounters(file, counters);
  file.Close();
}

}  // namespace

RecordTexts NewMaster(int id, const std::string& name) {
  MasterRecord master;
  master.SetIdNumber(static_cast<float>(id));
  master.SetFighterName(name);
  return PackMaster(master);
}

FighterLookup LookUpFighter(const std::filesystem::path& dir, int id) {
  FighterLookup lookup;
  lookup.refusal = FighterSetRefusal(dir, lookup.noDepartment);
  if (!lookup.refusal.empty() || lookup.noDepartment) return lookup;
  const int masters = IdIndexSize(CountersOf(dir));
  std::optional<InputRecords> file = OpenOrFault(dir / CurrentSet.master, MasterKind);
  if (file->RecordCount() < masters) {
    lookup.refusal = std::string(CurrentSet.master) + " HOLDS " +
                     Counted(file->RecordCount(), "MASTER", "MASTERS") + " OF " +
                     std::to_string(masters) + " - SEE FIRETRAIN-CHECK";
    return lookup;
  }
  lookup.masters = masters;
  // The ID read straight from each record's bytes, as UnpackMaster reads it;
  // only the first master with it is taken apart.
  std::string record;
  for (std::int64_t s = 1; s <= masters; ++s) {
    file->Read(s, record);
    if (NumberFromText(MasterIdNumber.In(record)) != static_cast<float>(id)) continue;
    if (lookup.found++ == 0) lookup.record = s;
  }
  if (lookup.found > 0) {
    RecordTexts texts;
    file->Read(lookup.record, texts);
    lookup.master = UnpackMaster(texts);
  }
  return lookup;
}

std::string AddFighter(const std::filesystem::path& dir, const FighterLookup& lookup,
                       const MasterRecord& master) {
  if (lookup.masters >= MostFireFighters) {
    return "THE FILES HOLD NO MORE THAN " + std::to_string(MostFireFighters) +
           " FIRE FIGHTERS - NOT SAVED";
  }
  if (!lookup.noDepartment) {
    const std::string refusal = ParallelRefusal(dir, lookup.masters);
    if (!refusal.empty()) return refusal;
  }
  const std::int64_t t = lookup.masters + 1;
  WriteAndReplace(dir, FighterSetNewFiles(), [&] {
    BesideFiles set(dir);
    AppendFighter(set, t, master);
    WriteIndexes(set, t);
    // A department is made whole; one that is there keeps what it has.
    if (lookup.noDepartment) WriteMissingFiles(dir, set);
    WriteNewCounters(dir, set, t);
    return set.Replacements();
  });
  return "";
}

void RenameFighter(const std::filesystem::path& dir, const FighterLookup& lookup,
                   const MasterRecord& master) {
  WriteAndReplace(dir, FighterSetNewFiles(), [&] {
    BesideFiles set(dir);
    RecordFile masters = set.Copy(CurrentSet.master, MasterKind);
    WriteRecordAt(masters, MasterKind, lookup.record, PackMaster(master));
    masters.Close();
    WriteIndexes(set, lookup.masters);
    return set.Replacements();
  });
}

void RewriteMasterInPlace(const std::filesystem::path& dir, const FighterLookup& lookup,
                          const MasterRecord& master) {
  RecordFile file = RecordFile::Open(dir / CurrentSet.master, MasterKind.length);
  WriteRecordAt(file, MasterKind, lookup.record, PackMaster(master));
  file.Sync();
  file.Close();
}

const std::vector<std::string>& FighterSetNewFiles() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (std::string_view file : WholeSetFiles) all.push_back(Beside(file));
    for (std::string_view file : {CurrentSet.control, CurrentSet.custom, NameDirectoryFile}) {
      all.push_back(Beside(file));
    }
    return all;
  }();
  return names;
}

}  // namespace ft
