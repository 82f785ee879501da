#pragma once
// The programs of the system by name. Nothing is ever looked up on disk or
// run by a name that is not in this table.
#include <string_view>
#include <vector>

#include "form/form.h"
#include "form/session.h"

namespace ft {

using ProgramFunction = HandOver (*)(Session&);

struct ProgramEntry {
  std::string_view name;
  ProgramFunction run;
  bool standIn = false;  // a stand-in for a program of the wider system
  // It writes the department's files: the run holds them for writing while
  // it runs, and for reading (readers let in) while any other runs.
  bool writes = false;
  // The menu the user came from, where control goes back when the program
  // cannot start (a reader keeps a program that writes out).
  std::string_view menu = "UTILMENU";
};

// The main menu, the programs of the main system, the sixteen utilities and
// reports, and the two stand-ins of the wider system (RECSORT, SORTNEXT).
const std::vector<ProgramEntry>& Programs();
// nullptr for a name that is not a program of the system.
ProgramFunction FindProgram(std::string_view name);
// Whether the program of that name writes the department's files.
bool WritesDepartment(std::string_view name);
// The menu the program of that name was started from.
std::string_view MenuOf(std::string_view name);

// The main menu, where a run that did not start there ends.
inline constexpr std::string_view EndOfRunProgram = "MAINMENU";

}  // namespace ft
