#pragma once
// Whether the data folder holds a department: the programs that start in a
// folder without one say so instead of creating its files empty, and a
// department whose end-of-data counters are gone says so instead of finding
// no ID at all.
#include <filesystem>
#include <string_view>

namespace ft {

enum class DepartmentState {
  None,             // none of "KWR28000.DAT", "KWR28001.DAT", "EOD28.DAT" is there
  MissingCounters,  // masters in "KWR28001.DAT", but "EOD28.DAT" absent or empty
  Present,
};

DepartmentState CurrentDepartment(const std::filesystem::path& dir);

// Row-24 messages for the two states.
inline constexpr std::string_view NoDepartmentMenuMessage =
    "NO DEPARTMENT HERE - RESTORE A BACK-UP (1, THEN 2) OR START IN ITS FOLDER";
inline constexpr std::string_view NoDepartmentMessage =
    "NO DEPARTMENT HERE - PRESS F1, THEN RESTORE A BACK-UP (1, THEN 2)";
inline constexpr std::string_view MissingCountersMessage =
    "EOD28.DAT IS MISSING: NO ID CAN BE FOUND - RESTORE A BACK-UP (MENU 1, THEN 2)";

}  // namespace ft
