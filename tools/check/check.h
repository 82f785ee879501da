#pragma once
// firetrain-check: what is wrong with a department's files, one line each.
#include <ostream>

namespace ft::checker {

// Runs the check for the command line; the lines go to out, messages to
// err. Returns the exit status: 0 the files are sound, 1 something is wrong
// (the lines say what), 2 the check cannot run (an option refused, the
// folder missing, unreadable or in use, a file that cannot be read; why on
// err). No file is created or changed.
int RunCheck(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace ft::checker
