#include "storage/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <numeric>

#include "storage/fault.h"

namespace ft {

namespace {

// Size of the read window and of the write-back buffer.
constexpr std::int64_t BufferBytes = 64 * 1024;
// Size of the read window after a jump.
constexpr std::int64_t JumpBytes = 4 * 1024;

std::string Describe(const std::filesystem::path& path, const char* what) {
  return std::string(what) + " " + path.filename().string() + ": " + std::strerror(errno);
}

}  // namespace

RecordFile RecordFile::Open(const std::filesystem::path& path, int recordLength) {
  if (recordLength < 1) {
    throw FileFault("record length " + std::to_string(recordLength) + " for " +
                    path.filename().string());
  }
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) throw FileFault(Describe(path, "cannot open"));
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const std::string message = Describe(path, "cannot read the length of");
    ::close(fd);
    throw FileFault(message);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw FileFault("cannot open " + path.filename().string() + ": not a plain file");
  }
  return RecordFile(fd, path, recordLength, static_cast<std::int64_t>(st.st_size));
}

RecordFile::RecordFile(int fd, std::filesystem::path path, int recordLength, std::int64_t size)
    : fd_(fd),
      path_(std::move(path)),
      recordLength_(recordLength),
      size_(size),
      buffer_(static_cast<std::size_t>(recordLength), ' ') {}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(other.fd_),
      path_(std::move(other.path_)),
      recordLength_(other.recordLength_),
      size_(other.size_),
      buffer_(std::move(other.buffer_)),
      window_(std::move(other.window_)),
      windowStart_(other.windowStart_),
      windowLength_(other.windowLength_),
      pending_(std::move(other.pending_)),
      pendingStart_(other.pendingStart_) {
  other.fd_ = -1;
  other.pending_.clear();
  other.windowLength_ = 0;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) {
      try {
        Flush();
      } catch (...) {
      }
      ::close(fd_);
    }
    fd_ = other.fd_;
    path_ = std::move(other.path_);
    recordLength_ = other.recordLength_;
    size_ = other.size_;
    buffer_ = std::move(other.buffer_);
    window_ = std::move(other.window_);
    windowStart_ = other.windowStart_;
    windowLength_ = other.windowLength_;
    pending_ = std::move(other.pending_);
    pendingStart_ = other.pendingStart_;
    other.fd_ = -1;
    other.pending_.clear();
    other.windowLength_ = 0;
  }
  return *this;
}

RecordFile::~RecordFile() {
  if (fd_ < 0) return;
  try {
    Flush();
  } catch (...) {
    // Best effort here; Close reports failures.
  }
  ::close(fd_);
}

void RecordFile::FillWindow(std::int64_t offset) {
  if (fd_ < 0) throw FileFault(path_.filename().string() + " is closed");
  // A walk that goes on where the window ended reads ahead a large block; a
  // jump (the binary search, a lookup by record number) reads a small one.
  // The next record of a walk usually starts inside the window and runs
  // over its end, so any start within the window counts as going on.
  const bool onward =
      offset == 0 || (offset > windowStart_ && offset <= windowStart_ + windowLength_);
  const std::int64_t capacity =
      std::max<std::int64_t>(onward ? BufferBytes : JumpBytes, recordLength_);
  window_.resize(static_cast<std::size_t>(std::max<std::int64_t>(BufferBytes, recordLength_)));
  windowStart_ = offset;
  windowLength_ = std::clamp<std::int64_t>(size_ - offset, 0, capacity);
  std::int64_t done = 0;
  while (done < windowLength_) {
    const ssize_t got =
        ::pread(fd_, window_.data() + done, static_cast<std::size_t>(windowLength_ - done),
                static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      windowLength_ = 0;
      throw FileFault(Describe(path_, "cannot read"));
    }
    if (got == 0) break;  // the rest lies in the write-back buffer (or a hole)
    done += got;
  }
  std::memset(window_.data() + done, 0, static_cast<std::size_t>(windowLength_ - done));
  // Writes not yet on disk are part of the file as this program sees it.
  if (!pending_.empty()) {
    const std::int64_t pendingEnd = pendingStart_ + static_cast<std::int64_t>(pending_.size());
    const std::int64_t from = std::max(windowStart_, pendingStart_);
    const std::int64_t to = std::min(windowStart_ + windowLength_, pendingEnd);
    if (from < to) {
      std::memcpy(window_.data() + (from - windowStart_), pending_.data() + (from - pendingStart_),
                  static_cast<std::size_t>(to - from));
    }
  }
}

bool RecordFile::ReadRecord(std::int64_t n) {
  if (n < 1 || n > RecordCount()) return false;
  ReadRecordUnchecked(n);
  return true;
}

void RecordFile::ReadRecordUnchecked(std::int64_t n) {
  if (fd_ < 0) throw FileFault(path_.filename().string() + " is closed");
  if (n < 1) return;
  const std::int64_t offset = (n - 1) * recordLength_;
  const std::int64_t available = std::clamp<std::int64_t>(size_ - offset, 0, recordLength_);
  if (available == 0) return;
  if (offset < windowStart_ || offset + available > windowStart_ + windowLength_)
    FillWindow(offset);
  std::memcpy(buffer_.data(), window_.data() + (offset - windowStart_),
              static_cast<std::size_t>(available));
}

void RecordFile::WriteRecord(std::int64_t n) {
  if (fd_ < 0) throw FileFault(path_.filename().string() + " is closed");
  if (n < 1) throw FileFault("record " + std::to_string(n) + " of " + path_.filename().string());
  buffer_.resize(static_cast<std::size_t>(recordLength_), ' ');
  const std::int64_t offset = (n - 1) * recordLength_;
  const std::int64_t pendingEnd = pendingStart_ + static_cast<std::int64_t>(pending_.size());
  const bool joins =
      !pending_.empty() && offset >= pendingStart_ && offset <= pendingEnd &&
      offset + recordLength_ - pendingStart_ <= std::max<std::int64_t>(BufferBytes, recordLength_);
  if (!joins) {
    Flush();
    pendingStart_ = offset;
  }
  const std::size_t at = static_cast<std::size_t>(offset - pendingStart_);
  if (pending_.size() < at + buffer_.size()) pending_.resize(at + buffer_.size());
  std::memcpy(pending_.data() + at, buffer_.data(), buffer_.size());
  // Keep the read window in step with what was written.
  const std::int64_t from = std::max(windowStart_, offset);
  const std::int64_t to = std::min(windowStart_ + windowLength_, offset + recordLength_);
  if (from < to) {
    std::memcpy(window_.data() + (from - windowStart_), buffer_.data() + (from - offset),
                static_cast<std::size_t>(to - from));
  }
  size_ = std::max(size_, offset + recordLength_);
}

void RecordFile::Flush() {
  if (pending_.empty()) return;
  if (fd_ < 0) throw FileFault(path_.filename().string() + " is closed");
  std::size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t put =
        ::pwrite(fd_, pending_.data() + done, pending_.size() - done,
                 static_cast<off_t>(pendingStart_ + static_cast<std::int64_t>(done)));
    if (put < 0) {
      if (errno == EINTR) continue;
      throw FileFault(Describe(path_, "cannot write"));
    }
    if (put == 0) {
      errno = ENOSPC;
      throw FileFault(Describe(path_, "cannot write"));
    }
    done += static_cast<std::size_t>(put);
  }
  pending_.clear();
}

void RecordFile::Sync() {
  Flush();
  if (fd_ < 0) throw FileFault(path_.filename().string() + " is closed");
  if (::fsync(fd_) != 0) throw FileFault(Describe(path_, "cannot write"));
}

void RecordFile::Close() {
  if (fd_ < 0) return;
  try {
    Flush();
  } catch (...) {
    ::close(fd_);
    fd_ = -1;
    pending_.clear();
    throw;
  }
  const int fd = fd_;
  fd_ = -1;
  windowLength_ = 0;
  if (::close(fd) != 0) throw FileFault(Describe(path_, "cannot close"));
}

int RecordKind::Used() const { return std::accumulate(chunks.begin(), chunks.end(), 0); }

int ReadRecordAt(RecordFile& file, const RecordKind& kind, std::int64_t n, RecordTexts& texts) {
  if (!file.ReadRecord(n)) return -1;
  const std::string& buffer = file.Buffer();
  texts.resize(kind.chunks.size());
  std::size_t at = 0;
  for (std::size_t i = 0; i < kind.chunks.size(); ++i) {
    const auto width = static_cast<std::size_t>(kind.chunks[i]);
    texts[i] = at < buffer.size() ? buffer.substr(at, width) : std::string();
    texts[i].resize(width, ' ');
    at += width;
  }
  return 0;
}

void WriteRecordAt(RecordFile& file, const RecordKind& kind, std::int64_t n,
                   const RecordTexts& texts) {
  std::string& buffer = file.Buffer();
  std::size_t at = 0;
  for (std::size_t i = 0; i < kind.chunks.size() && at < buffer.size(); ++i) {
    const auto width = std::min(static_cast<std::size_t>(kind.chunks[i]), buffer.size() - at);
    const std::string_view text =
        i < texts.size() ? std::string_view(texts[i]) : std::string_view();
    const std::size_t copied = std::min(width, text.size());
    std::memcpy(buffer.data() + at, text.data(), copied);
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(at + copied),
              buffer.begin() + static_cast<std::ptrdiff_t>(at + width), ' ');
    at += static_cast<std::size_t>(kind.chunks[i]);
  }
  file.WriteRecord(n);
}

}  // namespace ft
