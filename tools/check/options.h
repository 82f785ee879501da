#pragma once
// The command line of firetrain-check:
//   firetrain-check [--set current|history] DIR
#include <ostream>
#include <string>
#include <variant>

namespace ft::checker {

// Both: the current set, and the history set when any file of it is there.
enum class SetChoice { Both, Current, History };

struct CheckOptions {
  SetChoice sets = SetChoice::Both;
  std::string dir;
};

// The exit status when the command line ends the run before any check:
// 0 after --help (the usage on out), 2 for an option refused (why on err).
struct ExitNow {
  int status;
};

std::variant<CheckOptions, ExitNow> ParseCheckOptions(int argc, const char* const* argv,
                                                      std::ostream& out, std::ostream& err);

}  // namespace ft::checker
