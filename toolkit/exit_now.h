#pragma once
// How a tool's command line can end the run before the tool's work.

namespace ft {

// The exit status when the command line ends the run before the tool's
// work: 0 after --help or --version (on out), 2 for an option refused (why
// on err).
struct ExitNow {
  int status;
};

}  // namespace ft
