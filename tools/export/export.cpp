#include "tools/export/export.h"

#include <exception>
#include <variant>

#include "records/shown_text.h"
#include "storage/fault.h"
#include "toolkit/department_hold.h"
#include "tools/export/csv.h"
#include "tools/export/export_set.h"
#include "tools/export/options.h"
#include "tools/export/rows.h"
#include "tools/export/shortfalls.h"
#include "tools/export/xlsx.h"

namespace ft::exporter {

int RunExport(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseExportOptions(argc, argv, out, err);
  if (const auto* exit = std::get_if<ExitNow>(&parsed)) return exit->status;
  const ExportOptions& options = std::get<ExportOptions>(parsed);
  try {
    // Shared: no run of firetrain replaces the files while they are read. A
    // folder that cannot be opened is held by nothing: the set then says
    // what is wrong with it.
    [[maybe_unused]] const DepartmentLock hold =
        HoldDepartment<ExportFault>(options.dir, LockMode::Shared,
                                    {options.dir, "a run that writes it",
                                     "export it when that run has ended", Unopened::HeldByNothing});
    // The requirements are checked before the set is read: with a fault
    // nothing but the faults is written.
    std::vector<Requirement> requirements;
    if (options.shortfalls) requirements = CheckedRequirements(options.dir, err);
    ExportSet set(options.dir, *options.set, options.year);
    if (!options.xlsx.empty()) {
      WriteWorkbook(set, options.xlsx, options.dir);
      return 0;
    }
    CsvWriter csv(out);
    if (options.bom) csv.ByteOrderMark();
    if (options.shortfalls) {
      const int through = options.through != 0 ? options.through : CurrentCalendarMonth();
      WriteShortfallRows(set, requirements, through, csv);
    } else if (options.wide) {
      WriteWideRows(set, csv);
    } else {
      WriteCellRows(set, csv);
    }
    csv.Flush();
  } catch (const ExportFault& fault) {
    err << "firetrain-export: " << Escaped(fault.what()) << "\n";
    return 1;
  } catch (const FileFault& fault) {
    // The folder's name and the fault's are told as a terminal shows them.
    err << "firetrain-export: " << Escaped(options.dir + ": " + fault.what()) << "\n";
    return 1;
  } catch (const std::exception& e) {
    err << "firetrain-export: " << Escaped(e.what()) << "\n";
    return 1;
  }
  if (!out) {
    err << "firetrain-export: the rows could not all be written to standard output\n";
    return 1;
  }
  return 0;
}

}  // namespace ft::exporter
