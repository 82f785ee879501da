#pragma once
// The department held for reading while the export reads it.
#include <filesystem>

#include "storage/department_lock.h"

namespace ft::exporter {

// Held for as long as it lives.
struct DepartmentHold {
  DepartmentLock lock;
};

// The one place where the export takes the department's lock: the shared
// lock of a tool that only reads, so that no run of firetrain replaces the
// files while they are read, and a run at work keeps the export out with a
// message naming it (ExportFault). A folder that cannot be opened is held by
// nothing: the export then says what is wrong with it.
DepartmentHold HoldDepartment(const std::filesystem::path& dir);

}  // namespace ft::exporter
