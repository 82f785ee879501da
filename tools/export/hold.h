#pragma once
// The department held for reading while the export reads it.
#include <filesystem>

namespace ft::exporter {

// Held for as long as it lives.
struct DepartmentHold {};

// The one place where the export takes the department's lock: the shared
// lock of a tool that only reads, so that no run of firetrain replaces the
// files while they are read, and a run at work keeps the export out with a
// message naming it.
//
// NOT YET WIRED: the shared lock of the data folder is still to come in
// storage/; until it is there this holds nothing. Wire it here, and only
// here: take the shared lock on dir, keep it in DepartmentHold, and throw
// ExportFault with the holder's name when it is refused.
DepartmentHold HoldDepartment(const std::filesystem::path& dir);

}  // namespace ft::exporter
