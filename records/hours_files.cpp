/*
 * Opens the current set's master, ID index and detail files, finds a fire fighter by ID, and reads
 * or rewrites his current-year hours. OpenHoursFiles comes first, then FindFighter, whose record
 * number is passed on to the read and write functions. They take that number as given, because
 * FindFighter has checked that the whole detail group is in the file. Conditions the operator can
 * meet come back as text in why; a detail record that cannot be read later throws FileFault.
 */
#include "records/hours_files.h"

#include <cstdio>
#include <string_view>

#include "records/control.h"
#include "records/counters.h"
#include "records/department.h"
#include "records/files.h"
#include "records/format.h"
#include "records/indexes.h"
#include "records/record_texts.h"
#include "storage/fault.h"
#include "storage/files.h"

namespace ft {

namespace {

std::string MissingFileMessage(std::string_view file) {
  return std::string(file) + " IS MISSING - NOTHING CAN BE ENTERED - RESTORE A BACK-UP";
}

// The bytes of a detail record as the file holds it: its fields and the
// bytes behind them (blanks in a record written new).
std::string DetailBytes(const DetailRecord& record) {
  const RecordTexts texts = PackDetailRecord(record);
  // PadText brings the tail to its exact width even when it is empty, so two records joined for
  // one write keep the second at its own place.
  return JoinTexts(texts, DetailChunks) + PadText(texts.tail, DetailLength - DetailUsed);
}

DetailRecord ReadDetail(HoursFiles& files, std::int64_t n) {
  RecordTexts texts;
  // The group was found whole when the fire fighter was (FindFighter), and
  // the department is held for this run alone.
  if (ReadRecordAt(files.detail, DetailKind, n, texts) != 0) {
    throw FileFault("detail record " + std::to_string(n) + " of " + std::string(CurrentSet.detail) +
                    " is no longer there");
  }
  return UnpackDetailRecord(texts);
}

}  // namespace

HoursFilesOrWhy OpenHoursFiles(const std::filesystem::path& dir) {
  switch (CurrentDepartment(dir)) {
    case DepartmentState::None:
      return {std::nullopt, std::string(NoDepartmentMessage)};
    case DepartmentState::MissingCounters:
      return {std::nullopt, std::string(MissingCountersMessage)};
    case DepartmentState::Present:
      break;
  }
  // Checked before the first Open, so a set with one file missing is refused with nothing opened.
  for (std::string_view file : {CurrentSet.master, CurrentSet.idIndex, CurrentSet.detail}) {
    if (!FileExists(dir / file)) return {std::nullopt, MissingFileMessage(file)};
  }
  HoursFiles files{
      RecordFile::Open(dir / CurrentSet.master, MasterKind.length),
      RecordFile::Open(dir / CurrentSet.idIndex, IdIndexKind.length),
      RecordFile::Open(dir / CurrentSet.detail, DetailKind.length),
  };
  RecordFile counters = RecordFile::Open(dir / CurrentSet.counters, CountersKind.length);
  // The count is taken once, at opening; FindFighter searches that many entries from then on.
  files.indexSize = IdIndexSize(ReadCounters(counters));
  return {std::move(files), {}};
}

FighterFound FindFighter(HoursFiles& files, float id) {
  FighterFound found;
  const std::optional<int> n = FindById(files.idIndex, files.indexSize, IdKey(id));
  if (!n) {
    found.why = "INVALID ID NO";
    return found;
  }
  // The index may name a master or a group that the files do not hold:
  // then there is nothing sound to show or to write.
  RecordTexts texts;
  if (ReadRecordAt(files.master, MasterKind, *n, texts) != 0) {
    found.why = "NO MASTER RECORD";
    return found;
  }
  // The group's last record must exist: a group of twelve starting at record 25 needs at least 36
  // records in the file.
  if (files.detail.RecordCount() < DetailGroupStart(*n) + DetailGroupSize - 1) {
    found.why = "NO TRAINING-HOURS RECORD";
    return found;
  }
  found.record = *n;
  found.master = UnpackMaster(texts);
  return found;
}

LevelRecords ReadCurrentLevel(HoursFiles& files, std::int64_t master, int level) {
  const std::int64_t first = DetailRecordNumber(master, level, false, false);
  return {ReadDetail(files, first), ReadDetail(files, first + 1)};
}

void WriteCurrentLevel(HoursFiles& files, std::int64_t master, int level,
                       const LevelRecords& records) {
  const std::int64_t first = DetailRecordNumber(master, level, false, false);
  // One write from first covers both records only while categories 15-28 directly follow 1-14; a
  // changed group layout stops the build here.
  static_assert(GroupRecordOf(1, CellsPerMonth + 1, false) == GroupRecordOf(1, 1, false) + 1);
  files.detail.WriteRecords(first, DetailBytes(records[0]) + DetailBytes(records[1]));
  files.detail.Sync();
}

// Gives a reference into the caller's pair, so a change stays in memory until WriteCurrentLevel.
// CategoryCell counts from 1, hence the - 1.
int& CellOf(LevelRecords& records, int trainingMonth, int category) {
  DetailRecord& record = records[IsUpperCategory(category) ? 1 : 0];
  return record.cells[static_cast<std::size_t>(CategoryCell(trainingMonth, category) - 1)];
}

DetailRecord ReadCategoryRecord(HoursFiles& files, std::int64_t master, int level, int category) {
  return ReadDetail(files, DetailRecordOf(master, level, category, false));
}

// The category picks the record, so it must be from the same half as the one read: 3 and 20 lie in
// different records.
void WriteCategoryRecord(HoursFiles& files, std::int64_t master, int level, int category,
                         const DetailRecord& record) {
  files.detail.WriteRecords(DetailRecordOf(master, level, category, false), DetailBytes(record));
  files.detail.Sync();
}

std::string HoursText(int tenths) {
  // Four characters in every case: 5 gives " 0.5", 999 gives "99.9", and 1000 would need a fifth.
  if (tenths < 0 || tenths > 999) return "****";
  char text[8];
  std::snprintf(text, sizeof text, "%2d.%d", tenths / 10, tenths % 10);
  return text;
}

}  // namespace ft
