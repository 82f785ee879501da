#pragma once
// firetrain-sample: makes a consistent sample department.
#include <ostream>

namespace ft::sampler {

// Runs the sample for the command line; what was made is told on out,
// what went wrong on err. Returns the exit status: 0 made, 1 the folder is
// in use, already holds a department (without --force) or cannot be
// written (the old department then stands as it was), 2 an option refused.
int RunSample(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace ft::sampler
