#pragma once
// The names of the programs of the system as the hand-off files name them:
// the main menu and the main system's programs, the sixteen utilities and
// reports, the report menu and reports of the current year, and the two
// stand-ins of the wider system (RECSORT, SORTNEXT).
// A name read from a file is started only when it is one of these; the
// registry holds a program for each.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace ft {

// The eight report programs, report 1 first: the order of the choices on
// the report menu. The reports themselves are told apart in
// reportframe/reports.h.
inline constexpr std::array<std::string_view, 8> ReportProgramNames{
    "RPTMIND", "RPTMINDR", "RPTMCAT", "RPTMCATR", "RPTAIND", "RPTAINDR", "RPTACAT", "RPTACATR",
};

// The report menu and the eight reports of the current training year,
// report 1 first, in the same order.
inline constexpr std::string_view CurrentYearMenuName = "CYMENU";
inline constexpr std::array<std::string_view, 8> CurrentYearReportNames{
    "CYMIND", "CYMINDR", "CYMCAT", "CYMCATR", "CYAIND", "CYAINDR", "CYACAT", "CYACATR",
};

namespace program_names {

// The main menu and the main system's programs that it starts.
inline constexpr std::array<std::string_view, 6> MainSystem{
    "MAINMENU", "FFMAINT", "HRSENTRY", "HRSGROUP", "REQMAINT", "SHORTRPT"};
// The utilities and the report menu, which stand before the reports.
inline constexpr std::array<std::string_view, 8> Utilities{
    "UTILMENU", "BACKREST", "YEAREND", "RATEMNT", "IDFIND", "PURGEDEL", "HISTREST", "RPTMENU",
};
inline constexpr std::array<std::string_view, 1> CurrentYearMenu{CurrentYearMenuName};
// The programs of the wider system that the utilities start by name.
inline constexpr std::array<std::string_view, 2> StandIns{"RECSORT", "SORTNEXT"};

template <std::size_t... Sizes>
constexpr auto Joined(const std::array<std::string_view, Sizes>&... lists) {
  std::array<std::string_view, (Sizes + ...)> names{};
  auto at = names.begin();
  ((at = std::copy(lists.begin(), lists.end(), at)), ...);
  return names;
}

}  // namespace program_names

// Every program in the order the registry lists them.
inline constexpr auto ProgramNames = program_names::Joined(
    program_names::MainSystem, program_names::Utilities, ReportProgramNames,
    program_names::CurrentYearMenu, CurrentYearReportNames, program_names::StandIns);

inline bool IsProgramName(std::string_view name) {
  return std::find(ProgramNames.begin(), ProgramNames.end(), name) != ProgramNames.end();
}

}  // namespace ft
