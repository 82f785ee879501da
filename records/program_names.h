#pragma once
// The names of the programs of the system as the hand-off files name them:
// the sixteen programs and the three stand-ins of the wider system
// (MAINMENU, RECSORT, SORTNEXT). A name read from a file is started only
// when it is one of these; the registry holds a program for each.
#include <algorithm>
#include <array>
#include <string_view>

namespace ft {

inline constexpr std::array<std::string_view, 19> ProgramNames{
    "UTILMENU", "BACKREST", "YEAREND",  "RATEMNT", "IDFIND",   "PURGEDEL", "HISTREST",
    "RPTMENU",  "RPTMIND",  "RPTMINDR", "RPTMCAT", "RPTMCATR", "RPTAIND",  "RPTAINDR",
    "RPTACAT",  "RPTACATR", "MAINMENU", "RECSORT", "SORTNEXT",
};

inline bool IsProgramName(std::string_view name) {
  return std::find(ProgramNames.begin(), ProgramNames.end(), name) != ProgramNames.end();
}

}  // namespace ft
