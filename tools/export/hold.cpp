#include "tools/export/hold.h"

#include "storage/fault.h"
#include "tools/export/export_set.h"

namespace ft::exporter {

DepartmentHold HoldDepartment(const std::filesystem::path& dir) {
  try {
    return {LockDepartment(dir, LockMode::Shared)};
  } catch (const FolderInUse& e) {
    throw ExportFault(dir.string() + " is in use by a run that writes it (" +
                      HoldersText(e.Holders()) + "); export it when that run has ended");
  } catch (const FileFault&) {
    // Not a folder that can be opened: the export tells which.
    return {};
  }
}

}  // namespace ft::exporter
