#pragma once
// Runs programs one after another: starts the named one, and at its
// hand-over ends its printing, clears the screen and starts the next, until
// the main-menu stand-in ends the run.
#include <string>
#include <vector>

#include "form/session.h"

namespace ft {

struct RunResult {
  int exitStatus = 0;                // 0 normal end, 3 scripted keys ran out, 1 failure
  std::string message;               // what ended the run, when not normal
  std::vector<std::string> started;  // every program started, in order
  std::vector<std::string> notices;  // told at the end of the run, on standard error
};

RunResult RunPrograms(Session& session, std::string first);

}  // namespace ft
