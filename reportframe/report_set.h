#pragma once
// The two years the reports are printed from: the history set of a closed
// training year, reached from the utilities through "RPTMENU", and the
// current set of the year under way, reached from the main menu through
// "CYMENU". One description says, for each, which files the report menu and
// the eight reports read, which programs they are, where they hand back to
// and what they tell the user; the menu and the reports themselves are the
// same for both.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "records/department.h"
#include "records/files.h"
#include "records/program_names.h"

namespace ft {

struct ReportSet {
  const FileSet& files;        // the files the menu and the reports read
  std::string_view menu;       // the report menu, which every report hands back to
  std::string_view leaveMenu;  // where F1 on the report menu goes
  // Report n is run by programs[n - 1].
  const std::array<std::string_view, 8>& programs;
  // Which year this is, on row 2 of the report menu and on line 2 of every
  // page heading; empty for the history, whose line 2 stays empty.
  std::string_view yearLine;
  // Row 24 where the folder holds no such set.
  std::string_view noSetMessage;
  // A file of the set that is absent or cut short: head, file name, tail.
  std::string_view damagedHead;
  std::string_view damagedTail;
};

inline constexpr std::string_view NoTrainingFilesMessage =
    "NO TRAINING FILES ON DISK - RESTORE A BACK-UP FIRST";

inline constexpr ReportSet HistoryReports{
    HistorySet, "RPTMENU",        "UTILMENU",      ReportProgramNames,
    "",         NoHistoryMessage, "HISTORY FILE ", " DAMAGED - RESTORE THE HISTORY SET AGAIN"};

inline constexpr ReportSet CurrentYearReports{CurrentSet,
                                              CurrentYearMenuName,
                                              "MAINMENU",
                                              CurrentYearReportNames,
                                              "CURRENT TRAINING YEAR",
                                              NoTrainingFilesMessage,
                                              "TRAINING FILE ",
                                              " DAMAGED - RESTORE A BACK-UP FIRST"};

// The program that runs report number (1..8) of the set.
inline std::string_view ReportProgram(const ReportSet& set, int number) {
  return set.programs.at(static_cast<std::size_t>(number - 1));
}

// The message for a file of the set that is absent or damaged.
std::string DamagedSetMessage(const ReportSet& set, std::string_view file);

}  // namespace ft
