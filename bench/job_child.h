#pragma once
// One run of a job, in the process the bench started for it: the programs
// run through the dispatcher on a scripted screen, printing to
// "PRINTER.TXT" in the job's folder as a real run does, with a user who
// answers what the screen asks and changes the diskettes.
#include "bench/jobs.h"

namespace ft::bench {

// Runs the job and checks on the way back that the chain of programs, the
// final screen and the answers are the ones the job expects; writes the
// process's peak resident size in KiB (its VmHWM) to peakFile. Returns the
// exit status for the process: 0, or 1 after saying on standard error what
// went wrong (with the last screen).
int RunJobHere(const Job& job, const std::filesystem::path& peakFile);

}  // namespace ft::bench
