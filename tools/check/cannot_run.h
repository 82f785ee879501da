#pragma once
// The check cannot be made: a folder that is not there or cannot be read, a
// department in use by a run that writes it, a replacement left half done.
// The message says why; the run ends with status 2.
#include <stdexcept>

namespace ft::checker {

class CannotRun : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ft::checker
