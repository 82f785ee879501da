/*
 * Takes the shared lock on the department and turns a folder in use or a file fault into a
 * CannotRun whose message begins with the folder.
 */
#include "tools/check/hold.h"

#include "storage/fault.h"
#include "tools/check/cannot_run.h"

namespace ft::checker {

DepartmentHold HoldDepartment(const std::filesystem::path& dir) {
  try {
    return {LockDepartment(dir, LockMode::Shared)};
  } catch (const FolderInUse& e) {
    throw CannotRun(dir.string() + " is in use by a run that writes it (" +
                    HoldersText(e.Holders()) + "); check it when that run has ended");
  } catch (const FileFault& e) {
    throw CannotRun(dir.string() + ": " + e.what());
  }
}

}  // namespace ft::checker
