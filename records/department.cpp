#include "records/department.h"

#include "records/files.h"
#include "storage/files.h"

namespace ft {

namespace {

// The file's length in bytes; -1 when nothing of that name is there, 0 for
// something that is not a plain file (opening it is then the fault that is
// reported).
std::intmax_t Length(const std::filesystem::path& path) {
  const FileState state = StateOf(path);
  if (state.kind == FileKind::None) return -1;
  return state.length;
}

}  // namespace

DepartmentState CurrentDepartment(const std::filesystem::path& dir) {
  const std::intmax_t control = Length(dir / CurrentSet.control);
  const std::intmax_t masters = Length(dir / CurrentSet.master);
  const std::intmax_t counters = Length(dir / CurrentSet.counters);
  if (control < 0 && masters < 0 && counters < 0) return DepartmentState::None;
  // An empty counters file is what an earlier start left when it opened a
  // missing one: it holds no counters either.
  if (masters > 0 && counters <= 0) return DepartmentState::MissingCounters;
  return DepartmentState::Present;
}

HistoryState CurrentHistory(const std::filesystem::path& dir) {
  if (!SetOnDisk(dir, HistorySet)) return HistoryState::None;
  if (!MissingHistoryFile(dir).empty()) return HistoryState::Damaged;
  return HistoryState::Present;
}

bool SetOnDisk(const std::filesystem::path& dir, const FileSet& set) {
  return Length(dir / set.master) > 0 || Length(dir / set.idIndex) > 0 ||
         Length(dir / set.counters) > 0;
}

std::string_view MissingSetFile(const std::filesystem::path& dir, const FileSet& set,
                                bool withRates) {
  // In the order the reports open them.
  for (const std::string_view name :
       {set.master, set.idIndex, set.detail, set.rates, set.counters}) {
    if (name == set.rates && !withRates) continue;
    if (Length(dir / name) < 0) return name;
  }
  return {};
}

std::string_view MissingHistoryFile(const std::filesystem::path& dir, bool withRates) {
  return MissingSetFile(dir, HistorySet, withRates);
}

}  // namespace ft
