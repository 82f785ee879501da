#pragma once
// The command line of firetrain-sample:
//   firetrain-sample [--fighters N] [--deleted K] [--seed S] [--history] [--force] DIR
#include <ostream>
#include <string>
#include <variant>

#include "toolkit/exit_now.h"
#include "tools/sample/sample.h"

namespace ft::sampler {

struct SampleRun {
  SampleOptions sample;
  bool force = false;  // replace the department DIR holds
  std::string dir;
};

// The options, each number in its range and the options together sound;
// or the exit status after --help or --version (0) or a refusal (2, why
// on err).
std::variant<SampleRun, ExitNow> ParseSampleOptions(int argc, const char* const* argv,
                                                    std::ostream& out, std::ostream& err);

}  // namespace ft::sampler
