/*
 * Opens a regular file for reading and serves byte ranges from it, through a window kept in
 * memory. Open takes the length once and hands the descriptor to the object, which closes it
 * unless it was moved on. ReadAt answers from the window where the range lies inside it and
 * otherwise refills it from the asked offset. Large requests, and ReadInto, go straight to the
 * file and leave the window as it was. Each pread names its own offset, so the two ways of reading
 * share no file position.
 */
#include "storage/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "storage/fault.h"
#include "storage/plain_file.h"

namespace ft {

namespace {

// Size of the read window.
constexpr std::size_t WindowBytes = 64 * 1024;
// Size of the window a read fills that jumps from the window (behind it,
// or further ahead than a window): a walk in another order than the file's
// (fire fighters in ID order) reads about what it uses, not a window per
// record. It holds the ten detail records of one year a walk reads from a
// fire fighter's group (5,150 bytes).
constexpr std::size_t JumpWindowBytes = 6 * 1024;

FileFault Failure(const char* what, const std::filesystem::path& path, int error) {
  return FileFault(what, path.filename().string(), error);
}

}  // namespace

std::optional<InputFile> InputFile::Open(const std::filesystem::path& path, Opening opening) {
  if (opening == Opening::PlainFileOnly) {
    const int fd = OpenPlainFile(path, O_RDONLY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    ::fstat(fd, &st);
    return InputFile(fd, path, static_cast<std::int64_t>(st.st_size));
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means that a name on the way is not a folder, so nothing can stand at path either.
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw Failure("cannot open", path, errno);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // Kept before close, which may set errno itself.
    const int error = errno;
    ::close(fd);
    throw Failure("cannot read the length of", path, error);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw FileFault("cannot open " + path.filename().string() + ": not a plain file");
  }
  return InputFile(fd, path, static_cast<std::int64_t>(st.st_size));
}

InputFile::InputFile(int fd, std::filesystem::path path, std::int64_t length)
    : fd_(fd), path_(std::move(path)), length_(length) {}

InputFile::InputFile(InputFile&& other) noexcept
    : fd_(other.fd_),
      path_(std::move(other.path_)),
      length_(other.length_),
      window_(std::move(other.window_)),
      windowStart_(other.windowStart_),
      windowLength_(other.windowLength_) {
  other.fd_ = -1;
  // The buffer has moved away, so the window must count as empty.
  other.windowLength_ = 0;
}

InputFile& InputFile::operator=(InputFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    path_ = std::move(other.path_);
    length_ = other.length_;
    window_ = std::move(other.window_);
    windowStart_ = other.windowStart_;
    windowLength_ = other.windowLength_;
    other.fd_ = -1;
    other.windowLength_ = 0;
  }
  return *this;
}

// Nothing was written, so closing cannot lose anything.
InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t InputFile::ReadStraight(std::int64_t offset, char* to, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd_, to + done, size - done,
                                static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (got < 0) {
      if (errno == EINTR) continue;
      throw Failure("cannot read", path_, errno);
    }
    // The end of the file: the caller learns of it from the smaller count, not from a fault.
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

void InputFile::ReadAt(std::int64_t offset, std::size_t size, std::string& bytes) {
  bytes.clear();
  if (offset < 0 || size == 0) return;
  if (size >= WindowBytes) {
    bytes.resize(size);
    bytes.resize(ReadStraight(offset, bytes.data(), size));
    return;
  }
  const auto end = offset + static_cast<std::int64_t>(size);
  if (offset < windowStart_ || end > windowStart_ + windowLength_) {
    const std::int64_t windowEnd = windowStart_ + windowLength_;
    // With the window at 0 to 65,536, a read at 200,000 lies beyond 131,072 and fills 6 KB. A read
    // just after that small window is no jump, so a walk going forward from there gets full
    // windows again. An empty window is no jump either.
    const bool jump = windowLength_ > 0 && (offset < windowStart_ ||
                                            offset > windowEnd + static_cast<std::int64_t>(WindowBytes));
    const std::size_t fill = jump ? std::max(size, JumpWindowBytes) : WindowBytes;
    window_.resize(WindowBytes);
    // Emptied before the read: if that throws, the old length must not vouch for bytes partly
    // overwritten.
    windowLength_ = 0;
    windowStart_ = offset;
    windowLength_ = static_cast<std::int64_t>(ReadStraight(offset, window_.data(), fill));
  }
  // Near the end of the file the window may hold less than was asked: 30 bytes left of 100 asked
  // give 30, and an offset past the end gives none.
  const std::int64_t available = std::clamp<std::int64_t>(windowStart_ + windowLength_ - offset, 0,
                                                          static_cast<std::int64_t>(size));
  bytes.assign(window_.data() + (offset - windowStart_), static_cast<std::size_t>(available));
}

}  // namespace ft
