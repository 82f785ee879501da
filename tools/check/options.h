#pragma once
// The command line of firetrain-check:
//   firetrain-check [--set current|history] DIR
#include <ostream>
#include <string>
#include <variant>

#include "toolkit/exit_now.h"

namespace ft::checker {

// Both: the current set, and the history set when any file of it is there.
enum class SetChoice { Both, Current, History };

struct CheckOptions {
  SetChoice sets = SetChoice::Both;
  std::string dir;
};

std::variant<CheckOptions, ExitNow> ParseCheckOptions(int argc, const char* const* argv,
                                                      std::ostream& out, std::ostream& err);

}  // namespace ft::checker
