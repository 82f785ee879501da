#include "storage/new_file.h"

#include <fcntl.h>

#include <cerrno>
#include <string>

#include "storage/fault.h"

namespace ft {

int OpenNewFile(const std::filesystem::path& path, unsigned mode) {
  // O_EXCL refuses whatever stands at the name, a link included; O_NOFOLLOW
  // says the same where O_EXCL is not kept.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        static_cast<mode_t>(mode));
  if (fd < 0) {
    const int error = errno;
    throw FileFault("cannot create", path.filename().string(), error);
  }
  return fd;
}

}  // namespace ft
