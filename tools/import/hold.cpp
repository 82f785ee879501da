/*
 * Takes the department's lock in the mode the run needs, and turns a folder held by another run or
 * a failing file into an ImportFault that names the folder.
 */
#include "tools/import/hold.h"

#include "storage/fault.h"
#include "tools/import/department.h"

namespace ft::importer {

DepartmentHold HoldDepartment(const std::filesystem::path& dir, bool write) {
  try {
    return {LockDepartment(dir, write ? LockMode::Exclusive : LockMode::Shared)};
  } catch (const FolderInUse& e) {
    throw ImportFault(dir.string() + " is in use by another run (" + HoldersText(e.Holders()) +
                      "); nothing was written, import the files when that run has ended");
  } catch (const FileFault& e) {
    throw ImportFault(dir.string() + ": " + e.what());
  }
}

}  // namespace ft::importer
