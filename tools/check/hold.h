#pragma once
// The department held for reading while the check reads it.
#include <filesystem>

#include "storage/department_lock.h"

namespace ft::checker {

// Held for as long as it lives.
struct DepartmentHold {
  DepartmentLock lock;
};

// The one place where the check takes the department's lock: the shared
// lock of a tool that only reads, so that no run of firetrain changes the
// files while they are read and other readers still may. Throws CannotRun
// when a run that writes the department holds it (naming that run), or
// when the folder cannot be opened.
DepartmentHold HoldDepartment(const std::filesystem::path& dir);

}  // namespace ft::checker
