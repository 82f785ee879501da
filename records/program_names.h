#pragma once
// The names of the programs of the system as the hand-off files name them:
// the sixteen programs, the main system's data entry and the three
// stand-ins of the wider system (MAINMENU, RECSORT, SORTNEXT). A name read
// from a file is started only when it is one of these; the registry holds
// a program for each.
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

namespace program_names {

// The utilities and the report menu, which stand before the reports.
inline constexpr std::array<std::string_view, 8> Utilities{
    "UTILMENU", "BACKREST", "YEAREND", "RATEMNT", "IDFIND", "PURGEDEL", "HISTREST", "RPTMENU",
};
// The main system's data-entry programs, which follow the reports.
inline constexpr std::array<std::string_view, 1> MainSystem{"FFMAINT"};
inline constexpr std::array<std::string_view, 3> StandIns{"MAINMENU", "RECSORT", "SORTNEXT"};

template <std::size_t A, std::size_t B, std::size_t C, std::size_t D>
constexpr std::array<std::string_view, A + B + C + D> Joined(
    const std::array<std::string_view, A>& first, const std::array<std::string_view, B>& second,
    const std::array<std::string_view, C>& third, const std::array<std::string_view, D>& fourth) {
  std::array<std::string_view, A + B + C + D> names{};
  auto at = std::copy(first.begin(), first.end(), names.begin());
  at = std::copy(second.begin(), second.end(), at);
  at = std::copy(third.begin(), third.end(), at);
  std::copy(fourth.begin(), fourth.end(), at);
  return names;
}

}  // namespace program_names

// Every program in the order the registry lists them.
inline constexpr auto ProgramNames =
    program_names::Joined(program_names::Utilities, ReportProgramNames, program_names::MainSystem,
                          program_names::StandIns);

inline bool IsProgramName(std::string_view name) {
  return std::find(ProgramNames.begin(), ProgramNames.end(), name) != ProgramNames.end();
}

}  // namespace ft
