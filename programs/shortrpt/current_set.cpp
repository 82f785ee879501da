/*
 * Reads fire fighters out of the record files of the current set. Creating a CurrentHours checks
 * the department, opens the files and takes the index size and the category titles. A fire fighter
 * is then reached by index position or by ID, and both ways go through the master record to the
 * detail group belonging to the same record number. A file that is absent or cannot be read is
 * reported by throwing SetUnreadable.
 */
#include "programs/shortrpt/current_set.h"

#include <cmath>

#include "records/control.h"
#include "records/counters.h"
#include "records/department.h"
#include "records/detail.h"
#include "records/files.h"
#include "records/format.h"
#include "records/indexes.h"
#include "records/master.h"
#include "records/requirements.h"
#include "storage/files.h"

namespace ft {

namespace {

std::string Damaged(std::string_view file) {
  return std::string(file) + " IS DAMAGED - firetrain-check SHOWS WHAT IS WRONG";
}

// Opens a file of the set only once it is known to be there, so that a
// report never creates one empty.
RecordFile OpenPresent(const Session& session, std::string_view file, int length) {
  if (!FileExists(session.File(file))) throw SetUnreadable(Damaged(file));
  return RecordFile::Open(session.File(file), length);
}

// Only the first file opened, the master, goes through this check, because master_ is initialized
// before index_ and detail_. A missing department thus gets its own message and not the one for a
// damaged file.
RecordFile OpenChecked(const Session& session, std::string_view file, int length) {
  switch (CurrentDepartment(session.dir)) {
    case DepartmentState::None:
      throw SetUnreadable(std::string(NoDepartmentMessage));
    case DepartmentState::MissingCounters:
      throw SetUnreadable(std::string(MissingCountersMessage));
    case DepartmentState::Present:
      break;
  }
  return OpenPresent(session, file, length);
}

}  // namespace

CurrentHours::CurrentHours(const Session& session)
    : master_(OpenChecked(session, CurrentSet.master, MasterKind.length)),
      index_(OpenPresent(session, CurrentSet.idIndex, IdIndexKind.length)),
      detail_(OpenPresent(session, CurrentSet.detail, DetailKind.length)) {
  {
    RecordFile counters = OpenPresent(session, CurrentSet.counters, CountersKind.length);
    entries_ = IdIndexSize(ReadCounters(counters));
  }
  titles_ = CurrentCategoryTitles(session.dir);
}

CountedFighter CurrentHours::ReadMaster(std::int64_t n) {
  if (ReadRecordAt(master_, MasterKind, n, texts_) != 0) {
    throw SetUnreadable(Damaged(CurrentSet.master));
  }
  const MasterRecord master = UnpackMaster(texts_);
  CountedFighter fighter;
  fighter.id = std::llround(master.IdNumber());
  fighter.name = PadText(master.FighterName(), 20);
  fighter.deleted = master.IsDeleted();
  // A deleted master returns before its detail group is read, so its hours stay zero and a short
  // group behind it stops nothing.
  if (fighter.deleted) return fighter;
  const std::string_view group = detail_.ViewRecords(DetailGroupStart(n), DetailGroupSize);
  if (group.size() < static_cast<std::size_t>(DetailGroupSize) * DetailLength) {
    throw SetUnreadable(Damaged(CurrentSet.detail));
  }
  fighter.tenths = CurrentYearTenths(group);
  return fighter;
}

CountedFighter CurrentHours::Read(int p) {
  if (ReadRecordAt(index_, IdIndexKind, p, texts_) != 0) {
    throw SetUnreadable(Damaged(CurrentSet.idIndex));
  }
  // The record number is taken out of texts_ before ReadMaster fills the same buffer with the
  // master.
  const int n = UnpackIdIndexEntry(texts_.chunks[0]).recordNumber;
  if (n < 1) throw SetUnreadable(Damaged(CurrentSet.idIndex));
  return ReadMaster(n);
}

std::optional<CountedFighter> CurrentHours::Find(float id) {
  const std::optional<int> n = FindById(index_, entries_, IdKey(id));
  if (!n) return std::nullopt;
  CountedFighter fighter = ReadMaster(*n);
  if (fighter.deleted) return std::nullopt;
  return fighter;
}

}  // namespace ft
