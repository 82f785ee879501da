/*
 * Loads the masters of a data folder into tables by record and by ID, and refuses the folder when
 * its files do not fit together. ReadDepartment first asks for the state of the set, then reads
 * every master, and last has CheckParallel compare the record counts of the other files, which
 * needs the number of masters and their IDs. Any mismatch ends in an ImportFault, so a caller gets
 * either a whole Department or none.
 */
#include "tools/import/department.h"

#include <cmath>
#include <optional>

#include "records/department.h"
#include "records/files.h"
#include "records/master.h"
#include "tools/import/set_records.h"
#include "tools/import/values.h"

namespace ft::importer {

namespace {

constexpr const char* Otherwise =
    "; nothing was written (firetrain-check tells what is wrong, and --replace makes the set anew "
    "from the files)";

std::int64_t RecordsIn(const std::filesystem::path& dir, std::string_view file,
                       const RecordKind& kind) {
  const std::optional<InputRecords> source = InputRecords::Open(dir / file, kind);
  // A file that is not there counts as empty, so CheckParallel reports it as lacking the record of
  // the first master.
  return source ? source->RecordCount() : 0;
}

// The file holds as many records as the masters need, n per master.
void CheckParallel(const std::filesystem::path& dir, const Department& d, std::string_view file,
                   const RecordKind& kind, std::int64_t perMaster, const std::string& what) {
  const std::int64_t records = RecordsIn(dir, file, kind);
  const std::int64_t needed = perMaster * d.masters;
  if (records < needed) {
    // With 12 per master and 30 records, 30 / 12 + 1 = 3: master 3 is the first cut short, and it
    // needs records up to 36. As records is below needed, s never passes the last master.
    const std::int64_t s = records / perMaster + 1;  // the first master that lacks one
    throw ImportFault(std::string(file) + " holds " + std::to_string(records) + " " + what +
                      " records, but master " + std::to_string(s) + " (ID " +
                      std::to_string(d.idOf[static_cast<std::size_t>(s - 1)]) + ") needs record " +
                      std::to_string(perMaster * s) + Otherwise);
  }
  if (records > needed) {
    throw ImportFault(std::string(file) + " holds " + std::to_string(records) + " " + what +
                      " records, " + std::to_string(records - needed) + " more than its " +
                      std::to_string(d.masters) + " masters own" + Otherwise);
  }
}

}  // namespace

// One more than the highest ID, so that an ID is its own index; place 0 stays unused.
Department::Department() : recordOf(MostId + 1, 0), mastersWith(MostId + 1, 0) {}

Department ReadDepartment(const std::filesystem::path& dir) {
  Department d;
  const DepartmentState state = CurrentDepartment(dir);
  if (state == DepartmentState::None) return d;
  if (state == DepartmentState::MissingCounters) {
    throw ImportFault(std::string(CurrentSet.counters) +
                      " is missing or empty beside the masters of " +
                      std::string(CurrentSet.master) + Otherwise);
  }
  if (std::optional<InputRecords> masters =
          InputRecords::Open(dir / CurrentSet.master, MasterKind)) {
    RecordTexts texts;
    d.masters = masters->RecordCount();
    d.idOf.reserve(static_cast<std::size_t>(d.masters));
    for (std::int64_t s = 1; s <= d.masters; ++s) {
      ReadRecord(*masters, s, texts);
      const MasterRecord master = UnpackMaster(texts);
      const double id = std::round(static_cast<double>(master.IdNumber()));
      // An ID with a fraction, such as 12.5, differs from its rounded value and becomes 0, as does
      // one out of range. The range is tested before the cast to an integer, and later the ID
      // serves as an index.
      const bool whole = id == static_cast<double>(master.IdNumber()) && id >= 1 && id <= MostId;
      const std::int32_t known = whole ? static_cast<std::int32_t>(id) : 0;
      d.idOf.push_back(known);
      d.deleted.push_back(master.IsDeleted() ? 1 : 0);
      d.names.push_back(master.FighterName());
      // Left only after the three tables by record have their entry, so that record s stays at s -
      // 1 in each of them.
      if (known == 0) continue;
      const auto k = static_cast<std::size_t>(known);
      // Records count from 1, so 0 means none yet. If records 4 and 9 share an ID, recordOf stays
      // 4 and mastersWith becomes 2.
      if (d.recordOf[k] == 0) d.recordOf[k] = static_cast<std::int32_t>(s);
      // Stops at 65535 instead of wrapping round to 0, which would read as no master.
      if (d.mastersWith[k] < 0xFFFF) ++d.mastersWith[k];
    }
  }
  CheckParallel(dir, d, CurrentSet.summary, SummaryKind, 1, "summary");
  CheckParallel(dir, d, CurrentSet.rates, RatesKind, 1, "pay-rate");
  CheckParallel(dir, d, CurrentSet.detail, DetailKind, 12, "detail");
  return d;
}

}  // namespace ft::importer
