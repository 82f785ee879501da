#pragma once
// Runs the print command of a "|COMMAND" printer on one print job. The
// command is given to /bin/sh -c, reads the job from the file it is given,
// and runs in a session of its own, away from the terminal: its standard
// output and standard error go to pipes that are read here, so nothing it
// writes reaches the screen.
#include <string>

namespace ft {

struct CommandOutcome {
  bool taken = false;  // the command exited with status 0
  // Why the command did not take the job: the first line it wrote on its
  // standard error (or, when that holds none, on its standard output), made
  // printable; else how it ended.
  std::string cause;
};

// Runs command with standard input read from the file jobFile (an open
// descriptor at the start of the job) and waits for it to end.
CommandOutcome RunPrintCommand(const std::string& command, int jobFile);

// The first line of output that holds more than blanks, trimmed, with every
// character that is not printable ASCII shown as "?" (a character of several
// bytes as one), at most 200 characters; empty when there is none.
std::string FirstOutputLine(const std::string& output);

}  // namespace ft
