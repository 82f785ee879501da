#pragma once
// Print commands for the tests of a "|COMMAND" printer.
#include <filesystem>
#include <string>

#include "tests/support/tmux.h"

namespace ft::test {

// Appends each job it gets to file, each followed by the line "====".
inline std::string AppendingCommand(const std::filesystem::path& file) {
  return "cat >> " + Quote(file.string()) + " && echo ==== >> " + Quote(file.string());
}

// Reads the job, writes on its standard output and its standard error, and
// refuses the job.
inline std::string RefusingCommand(const std::string& error) {
  return "cat >/dev/null; echo 'request id is printer-7'; echo " + Quote(error) + " >&2; exit 1";
}

}  // namespace ft::test
