#include "reportframe/report_set.h"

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

std::string DamagedSetMessage(const ReportSet& set, std::string_view file) {
  return std::string(set.damagedHead) + std::string(file) + std::string(set.damagedTail);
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

}  // namespace ft
