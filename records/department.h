#pragma once
// Whether the data folder holds a department, and whether it holds a history
// set: the programs that start in a folder without one say so instead of
// creating its files empty, and a department whose end-of-data counters are
// gone says so instead of finding no ID at all.
#include <filesystem>
#include <string_view>

#include "records/files.h"

namespace ft {

enum class DepartmentState {
  None,             // none of "KWR28000.DAT", "KWR28001.DAT", "EOD28.DAT" is there
  MissingCounters,  // masters in "KWR28001.DAT", but "EOD28.DAT" absent or empty
  Present,
};

DepartmentState CurrentDepartment(const std::filesystem::path& dir);

// The history set restored for the reports. An empty file counts as none:
// it is what an earlier start left when it opened a missing one, while a
// restored set always has its counters record in "EODH28.DAT". The control
// record is not needed: without it the category titles print blank.
enum class HistoryState {
  None,     // none of "HST28001.DAT", "HST28001.IDX", "EODH28.DAT" holds anything
  Damaged,  // one of them does, but a file the reports read is absent
  Present,
};

HistoryState CurrentHistory(const std::filesystem::path& dir);

// Whether the folder holds the set at all: none of its masters, ID index
// and counters holding anything is no set (an empty file is what an earlier
// start left when it opened a missing one). The control record is not
// needed: without it the category titles print blank.
bool SetOnDisk(const std::filesystem::path& dir, const FileSet& set);

// The first file of the set that the reports read (the pay rates only when
// withRates) and that is absent; empty when all are there.
std::string_view MissingSetFile(const std::filesystem::path& dir, const FileSet& set,
                                bool withRates);

// The same of the history set.
std::string_view MissingHistoryFile(const std::filesystem::path& dir, bool withRates = true);

// Row-24 messages for the two states.
inline constexpr std::string_view NoDepartmentMenuMessage =
    "NO DEPARTMENT HERE - RESTORE A BACK-UP (1, THEN 2) OR START IN ITS FOLDER";
inline constexpr std::string_view NoDepartmentMainMenuMessage =
    "NO DEPARTMENT HERE - 2 ADDS THE FIRST FIRE FIGHTER, 1 RESTORES A BACK-UP";
inline constexpr std::string_view NoDepartmentMessage =
    "NO DEPARTMENT HERE - PRESS F1, THEN RESTORE A BACK-UP (1, THEN 2)";
inline constexpr std::string_view MissingCountersMessage =
    "EOD28.DAT IS MISSING: NO ID CAN BE FOUND - RESTORE A BACK-UP (MENU 1, THEN 2)";
// Row-24 message of the report menu and the reports without a history set.
inline constexpr std::string_view NoHistoryMessage =
    "NO HISTORY SET ON DISK - RESTORE THE HISTORY DISKETTES FIRST";

}  // namespace ft
