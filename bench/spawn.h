#pragma once
// Starting the processes the bench times, and timing them: the clock runs
// from the start of the first process to the end of the last one waited for.
#include <filesystem>
#include <string>
#include <vector>

namespace ft::bench {

struct Timed {
  double seconds = 0;
  bool ok = true;      // every process ended with status 0
  std::string failed;  // the first command that did not, when one did not
};

// A command: the program (looked up in PATH when it has no slash) and its
// arguments; its standard output goes to /dev/null when quiet.
struct Command {
  std::vector<std::string> argv;
  bool quiet = false;
};

// Runs the commands one after another, each waited for, stopping at the
// first that fails.
Timed RunTimed(const std::vector<Command>& commands);

}  // namespace ft::bench
