#include "programs/purgedel/purge_files.h"

#include <algorithm>
#include <cmath>

#include "records/counters.h"
#include "records/files.h"
#include "records/indexes.h"
#include "records/master.h"
#include "records/name_directory.h"
#include "records/sorted_indexes.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/record_file.h"

namespace ft {

namespace {

constexpr std::string_view CountersCopy = PurgeCountersFile;
// The name directory rebuilt for the new name index, beside its name.
std::string DirectoryCopy() { return std::string(NameDirectoryFile) + std::string(BesideSuffix); }

// Opening a file that is not there leaves an empty one behind, so PurgeDeletedMasters checks for a
// department before it calls anything that opens one.
RecordFile OpenFile(const Session& session, std::string_view name, const RecordKind& kind) {
  return RecordFile::Open(session.File(name), kind.length);
}

// A new copy, created empty (never through a link of its name).
RecordFile CreateFile(const Session& session, std::string_view name, const RecordKind& kind) {
  return CreateRecordFile(session.File(name), kind.length);
}

// Copies record s of from whole, every byte as it stands, as record t of
// to; record holds the copy on the way (its storage serves every copy).
void CopyRecord(RecordFile& from, std::int64_t s, RecordFile& to, std::int64_t t,
                std::string& record) {
  // Checked before the copy began; a file that shrank since stops the purge
  // before anything is replaced.
  if (!from.ReadRecord(s, record)) {
    throw FileFault(from.Path().filename().string() + " no longer holds record " +
                    std::to_string(s) + "; nothing was changed");
  }
  to.WriteRecord(t, record);
}

// Every copy goes through here before its name is returned, so none is still open or unsynced when
// the replacement begins.
void Finish(RecordFile& file) {
  file.Sync();
  file.Close();
}

// The counters are replaced with the files they count: the counters as
// read, the bytes behind them included, with counters 1, 2, 3 and 5 lowered
// by the masters removed, are written to their copy, which is returned as
// the replacement of "EOD28.DAT".
Replacement WriteLoweredCounters(const Session& session, std::int64_t removedCount) {
  RecordFile counters = OpenFile(session, CurrentSet.counters, CountersKind);
  EndOfDataCounters lowered = ReadCounters(counters);
  counters.Close();
  // A counter stops at 0 instead of going negative: 2 lowered by 3 becomes 0.
  const auto lower = [&](std::size_t slot, std::int64_t by) {
    lowered.counter[slot] =
        static_cast<float>(std::max<double>(0, lowered.counter[slot] - static_cast<double>(by)));
  };
  lower(MasterCounter, removedCount);
  // A master owns twelve detail records: with 3 masters removed, a detail counter of 1200 falls by
  // 36 to 1164.
  lower(DetailCounter, 12 * removedCount);
  lower(SummaryCounter, removedCount);
  lower(RatesCounter, removedCount);
  RecordFile copy = CreateFile(session, CountersCopy, CountersKind);
  WriteCounters(copy, lowered);
  Finish(copy);
  return {std::string(CountersCopy), std::string(CurrentSet.counters)};
}

}  // namespace

// Reads from record 1 until a read fails, so an empty file gives no flags. A set flag must be
// exactly 1, as PurgeDeletedMasters searches for that value.
MasterFlags ReadDeletedMarks(const Session& session) {
  RecordFile master = OpenFile(session, CurrentSet.master, MasterKind);
  MasterFlags marked;
  RecordTexts texts;
  for (std::int64_t s = 1; ReadRecordAt(master, MasterKind, s, texts) == 0; ++s) {
    marked.push_back(UnpackMaster(texts).IsDeleted() ? 1 : 0);
  }
  return marked;
}

// Compares record counts only and stops at the first master that stays and lacks something. An
// empty result means that nothing is missing and the purge may go on.
std::optional<std::vector<std::string>> FindMissingRecords(const Session& session,
                                                           const MasterFlags& kept) {
  RecordFile summary = OpenFile(session, CurrentSet.summary, SummaryKind);
  RecordFile rates = OpenFile(session, CurrentSet.rates, RatesKind);
  RecordFile detail = OpenFile(session, CurrentSet.detail, DetailKind);
  const std::int64_t summaries = summary.RecordCount();
  const std::int64_t rateRecords = rates.RecordCount();
  // An incomplete last group does not count: 30 detail records make 2 groups, so master 3 is
  // reported.
  const std::int64_t detailGroups = detail.RecordCount() / 12;
  for (std::int64_t s = 1; s <= static_cast<std::int64_t>(kept.size()); ++s) {
    if (!kept[static_cast<std::size_t>(s - 1)]) continue;
    std::vector<std::string> missing;
    if (s > summaries) missing.emplace_back("SUMMARY");
    if (s > rateRecords) missing.emplace_back("PAY-RATE");
    if (s > detailGroups) missing.emplace_back("TRAINING-HOURS DETAIL");
    if (missing.empty()) continue;
    std::string what;
    for (std::size_t i = 0; i < missing.size(); ++i) {
      if (i > 0) what += i + 1 == missing.size() ? " AND " : ", ";
      what += missing[i];
    }
    RecordFile master = OpenFile(session, CurrentSet.master, MasterKind);
    RecordTexts texts;
    ReadRecordAt(master, MasterKind, s, texts);
    const long id = std::lround(UnpackMaster(texts).IdNumber());
    return std::vector<std::string>{"THE FILES DO NOT HOLD EVERY RECORD OF THE MASTERS THAT STAY:",
                                    "ID NO. " + std::to_string(id) + " (MASTER " +
                                        std::to_string(s) + ") HAS NO " + what + " RECORD" +
                                        (missing.size() > 1 ? "S" : ""),
                                    "NOTHING WAS CHANGED"};
  }
  return std::nullopt;
}

std::vector<Replacement> WritePurgeCopies(const Session& session, const MasterFlags& removed,
                                          const PurgeHooks& hooks) {
  RecordFile master = OpenFile(session, CurrentSet.master, MasterKind);
  RecordFile detail = OpenFile(session, CurrentSet.detail, DetailKind);
  RecordFile summary = OpenFile(session, CurrentSet.summary, SummaryKind);
  RecordFile rates = OpenFile(session, CurrentSet.rates, RatesKind);

  RecordFile newMaster = CreateFile(session, PurgeMasterFile, MasterKind);
  RecordFile newDetail = CreateFile(session, PurgeDetailFile, DetailKind);
  RecordFile newSummary = CreateFile(session, PurgeSummaryFile, SummaryKind);
  RecordFile newRates = CreateFile(session, PurgeRatesFile, RatesKind);
  RecordFile newIdIndex = CreateFile(session, PurgeIdIndexFile, IdIndexKind);
  RecordFile newNameIndex = CreateFile(session, PurgeNameIndexFile, NameIndexKind);
  hooks.Reached("copies created");

  IndexEntries entries;
  std::int64_t t = 1;
  std::int64_t removedCount = 0;
  RecordTexts texts;
  std::string record;
  for (std::int64_t s = 1; ReadRecordAt(master, MasterKind, s, texts) == 0; ++s) {
    if (s <= static_cast<std::int64_t>(removed.size()) &&
        removed[static_cast<std::size_t>(s - 1)]) {
      ++removedCount;
      continue;
    }
    // The master as read, the bytes behind its fields included, with its
    // deleted mark cleared.
    MasterRecord kept = UnpackMaster(texts);
    kept.SetDeletedMark(" ");
    WriteRecordAt(newMaster, MasterKind, t, PackMaster(kept));
    entries.Add(kept.IdNumber(), kept.FighterName(), static_cast<int>(t));
    CopyRecord(summary, s, newSummary, t, record);
    CopyRecord(rates, s, newRates, t, record);
    for (std::int64_t k = 1; k <= 12; ++k) {
      CopyRecord(detail, 12 * (s - 1) + k, newDetail, 12 * (t - 1) + k, record);
    }
    ++t;
    hooks.Reached("master copied");
  }

  // The indexes go into place already in order (the sorts that follow the
  // purge leave them as they are), and the name directory with them, in
  // step with the new name index whenever the run may be stopped.
  WriteSortedIndexes(newIdIndex, newNameIndex, std::move(entries));
  RecordFile newDirectory = CreateFile(session, DirectoryCopy(), NameDirectoryKind);
  WriteNameDirectory(newDirectory, BuildNameDirectory(newNameIndex));
  for (RecordFile* file : {&newMaster, &newIdIndex, &newNameIndex, &newDirectory, &newDetail,
                           &newSummary, &newRates}) {
    Finish(*file);
  }
  hooks.Reached("copies written");

  std::vector<Replacement> set = PurgeReplacementSet();
  if (removedCount > 0) {
    set.push_back(WriteLoweredCounters(session, removedCount));
    hooks.Reached("counters written");
  }
  return set;
}

const std::vector<Replacement>& PurgeReplacementSet() {
  static const std::vector<Replacement> set{
      {std::string(PurgeMasterFile), std::string(CurrentSet.master)},
      {std::string(PurgeIdIndexFile), std::string(CurrentSet.idIndex)},
      {std::string(PurgeNameIndexFile), std::string(CurrentSet.nameIndex)},
      {std::string(PurgeDetailFile), std::string(CurrentSet.detail)},
      {std::string(PurgeSummaryFile), std::string(CurrentSet.summary)},
      {std::string(PurgeRatesFile), std::string(CurrentSet.rates)},
      {DirectoryCopy(), std::string(NameDirectoryFile)},
  };
  return set;
}

// Names the counters copy too, though a run that removes nobody does not write it, because a run
// stopped earlier may have left one behind.
const std::vector<std::string>& PurgeNewFiles() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const Replacement& r : PurgeReplacementSet()) list.push_back(r.from);
    list.emplace_back(CountersCopy);
    return list;
  }();
  return names;
}

void RemovePurgeCopies(const Session& session) { RemoveLeftovers(session.dir, PurgeNewFiles()); }

}  // namespace ft
