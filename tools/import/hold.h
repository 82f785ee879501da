#pragma once
// The department held while the import reads and writes it.
#include <filesystem>

#include "storage/department_lock.h"

namespace ft::importer {

// Held for as long as it lives.
struct DepartmentHold {
  DepartmentLock lock;
};

// The one place where the import takes the department's lock: exclusive,
// as a run of firetrain takes it, because the import writes the set; shared
// for a dry run, which only reads. A run at work keeps the import out with a
// message naming it (ImportFault).
DepartmentHold HoldDepartment(const std::filesystem::path& dir, bool write);

}  // namespace ft::importer
