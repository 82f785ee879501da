/*
 * Turns the errno of a failed call into the text of a FileFault.
 */
#include "storage/fault.h"

#include <cerrno>
#include <cstring>

namespace ft {

bool IsDiskFull(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

std::string FailureReason(int error) {
  if (IsDiskFull(error)) return "the disk is full";
  return std::strerror(error);
}

// The base is built first, so the text copies file before file_ takes it over.
FileFault::FileFault(std::string_view what, std::string file, int error)
    : Fault(std::string(what) + " " + file + ": " + FailureReason(error)),
      file_(std::move(file)),
      error_(error) {}

}  // namespace ft
