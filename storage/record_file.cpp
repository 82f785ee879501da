#include "storage/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <numeric>

#include "storage/fault.h"
#include "storage/new_file.h"
#include "storage/plain_file.h"

namespace ft {

namespace {

// Size of the read window and of the write-back buffer.
constexpr std::int64_t BufferBytes = 64 * 1024;
// Size of the read window after a jump.
constexpr std::int64_t JumpBytes = 4 * 1024;

// The fault of the call on the file that has just failed, errno telling why.
FileFault Failure(const char* what, const std::filesystem::path& path) {
  const int error = errno;
  return FileFault(what, path.filename().string(), error);
}

void CheckLength(const std::filesystem::path& path, int recordLength) {
  if (recordLength < 1) {
    throw FileFault("record length " + std::to_string(recordLength) + " for " +
                    path.filename().string());
  }
}

}  // namespace

RecordFile RecordFile::Open(const std::filesystem::path& path, int recordLength) {
  CheckLength(path, recordLength);
  const int fd = OpenPlainFile(path, O_RDWR | O_CREAT);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const FileFault fault = Failure("cannot read the length of", path);
    ::close(fd);
    throw fault;
  }
  return RecordFile(fd, path, recordLength, static_cast<std::int64_t>(st.st_size));
}

RecordFile RecordFile::CreateNew(const std::filesystem::path& path, int recordLength,
                                 unsigned mode) {
  CheckLength(path, recordLength);
  return RecordFile(OpenNewFile(path, mode), path, recordLength, 0);
}

RecordFile::RecordFile(int fd, std::filesystem::path path, int recordLength, std::int64_t size)
    : fd_(fd),
      path_(std::move(path)),
      recordLength_(recordLength),
      size_(size),
      writeBack_(BufferBytes) {}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(other.fd_),
      path_(std::move(other.path_)),
      recordLength_(other.recordLength_),
      size_(other.size_),
      window_(std::move(other.window_)),
      windowStart_(other.windowStart_),
      windowLength_(other.windowLength_),
      pending_(std::move(other.pending_)),
      pendingStart_(other.pendingStart_),
      writeBack_(other.writeBack_) {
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
    window_ = std::move(other.window_);
    windowStart_ = other.windowStart_;
    windowLength_ = other.windowLength_;
    pending_ = std::move(other.pending_);
    pendingStart_ = other.pendingStart_;
    writeBack_ = other.writeBack_;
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

void RecordFile::FillWindow(std::int64_t offset, std::int64_t need, bool exact) {
  if (fd_ < 0) throw FileFault(path_.filename().string() + " is closed");
  // A walk that goes on where the window ended reads ahead a large block; a
  // jump (the binary search, a lookup by record number) reads a small one.
  // The next record of a walk usually starts inside the window and runs
  // over its end, so any start within the window counts as going on; so
  // does the first read of the file at its start. Every other read is a
  // jump, also one back to the start: a search that starts each lookup at
  // the first entry does not read ahead there every time.
  const bool onward = (windowLength_ == 0 && offset == 0) ||
                      (offset > windowStart_ && offset <= windowStart_ + windowLength_);
  const std::int64_t ahead = onward ? BufferBytes : exact ? need : JumpBytes;
  const std::int64_t capacity = std::max({ahead, need, std::int64_t{recordLength_}});
  const auto room = static_cast<std::size_t>(std::max(BufferBytes, capacity));
  if (window_.size() < room) window_.resize(room);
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
      throw Failure("cannot read", path_);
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

std::string_view RecordFile::Present(std::int64_t n) {
  if (fd_ < 0) throw FileFault(path_.filename().string() + " is closed");
  if (n < 1) return {};
  const std::int64_t offset = (n - 1) * recordLength_;
  const std::int64_t available = std::clamp<std::int64_t>(size_ - offset, 0, recordLength_);
  if (available == 0) return {};
  if (offset < windowStart_ || offset + available > windowStart_ + windowLength_)
    FillWindow(offset, available);
  return {window_.data() + (offset - windowStart_), static_cast<std::size_t>(available)};
}

std::string_view RecordFile::ViewRecords(std::int64_t first, std::int64_t count) {
  if (fd_ < 0) throw FileFault(path_.filename().string() + " is closed");
  if (first < 1 || count < 1) return {};
  const std::int64_t held = std::min(count, RecordCount() - (first - 1));
  if (held < 1) return {};
  const std::int64_t offset = (first - 1) * recordLength_;
  const std::int64_t length = held * recordLength_;
  if (offset < windowStart_ || offset + length > windowStart_ + windowLength_)
    FillWindow(offset, length, /*exact=*/true);
  return {window_.data() + (offset - windowStart_), static_cast<std::size_t>(length)};
}

bool RecordFile::ReadRecord(std::int64_t n, std::string& record) {
  if (n < 1 || n > RecordCount()) return false;
  record.assign(Present(n));
  return true;
}

std::string RecordFile::ReadRecordPart(std::int64_t n) { return std::string(Present(n)); }

char* RecordFile::PlaceWrite(std::int64_t n, std::int64_t count) {
  if (fd_ < 0) throw FileFault(path_.filename().string() + " is closed");
  if (n < 1 || count < 1) {
    throw FileFault("record " + std::to_string(n) + " of " + path_.filename().string());
  }
  const std::int64_t offset = (n - 1) * recordLength_;
  const std::int64_t length = count * recordLength_;
  const std::int64_t pendingEnd = pendingStart_ + static_cast<std::int64_t>(pending_.size());
  const bool joins = !pending_.empty() && offset >= pendingStart_ && offset <= pendingEnd &&
                     offset + length - pendingStart_ <= std::max(writeBack_, length);
  if (!joins) {
    Flush();
    pendingStart_ = offset;
  }
  const auto at = static_cast<std::size_t>(offset - pendingStart_);
  const auto end = at + static_cast<std::size_t>(length);
  if (pending_.size() < end) pending_.resize(end);
  return pending_.data() + at;
}

void RecordFile::FinishWrite(std::int64_t n, std::int64_t count) {
  const std::int64_t offset = (n - 1) * recordLength_;
  const std::int64_t length = count * recordLength_;
  // Keep the read window in step with what was written.
  const std::int64_t from = std::max(windowStart_, offset);
  const std::int64_t to = std::min(windowStart_ + windowLength_, offset + length);
  if (from < to) {
    std::memcpy(window_.data() + (from - windowStart_), pending_.data() + (from - pendingStart_),
                static_cast<std::size_t>(to - from));
  }
  size_ = std::max(size_, offset + length);
}

namespace {

// Copies text into the width bytes at place, filled with blanks when shorter
// and cut when longer.
void Fill(char* place, std::size_t width, std::string_view text) {
  const std::size_t copied = std::min(width, text.size());
  // An empty text may have no storage at all: copy nothing then.
  if (copied > 0) std::memcpy(place, text.data(), copied);
  std::memset(place + copied, ' ', width - copied);
}

}  // namespace

void RecordFile::WriteRecord(std::int64_t n, std::string_view record) {
  Fill(PlaceWrite(n), static_cast<std::size_t>(recordLength_), record);
  FinishWrite(n);
}

void RecordFile::SetWriteBack(std::int64_t bytes) {
  writeBack_ = std::max<std::int64_t>(bytes, 1);
  pending_.reserve(static_cast<std::size_t>(std::max<std::int64_t>(writeBack_, recordLength_)));
}

void RecordFile::WriteStraight(const char* bytes, std::size_t size, std::int64_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put = ::pwrite(fd_, bytes + done, size - done,
                                 static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (put < 0) {
      if (errno == EINTR) continue;
      throw Failure("cannot write", path_);
    }
    if (put == 0) {
      errno = ENOSPC;
      throw Failure("cannot write", path_);
    }
    done += static_cast<std::size_t>(put);
  }
}

void RecordFile::Flush() {
  if (pending_.empty()) return;
  if (fd_ < 0) throw FileFault(path_.filename().string() + " is closed");
  WriteStraight(pending_.data(), pending_.size(), pendingStart_);
  if (writeBack_ > BufferBytes) {
    // Only a start: a failure to write is what the sync reports.
    ::sync_file_range(fd_, pendingStart_, static_cast<off_t>(pending_.size()),
                      SYNC_FILE_RANGE_WRITE);
  }
  pending_.clear();
}

void RecordFile::WriteRecords(std::int64_t first, std::string_view records) {
  if (fd_ < 0) throw FileFault(path_.filename().string() + " is closed");
  if (first < 1 || records.size() % static_cast<std::size_t>(recordLength_) != 0) {
    throw FileFault("records " + std::to_string(first) + " of " + path_.filename().string());
  }
  if (records.empty()) return;
  // What is buffered goes first, so that the writes land in their order.
  Flush();
  const std::int64_t offset = (first - 1) * recordLength_;
  const auto length = static_cast<std::int64_t>(records.size());
  WriteStraight(records.data(), records.size(), offset);
  // Keep the read window in step with what was written.
  const std::int64_t from = std::max(windowStart_, offset);
  const std::int64_t to = std::min(windowStart_ + windowLength_, offset + length);
  if (from < to) {
    std::memcpy(window_.data() + (from - windowStart_), records.data() + (from - offset),
                static_cast<std::size_t>(to - from));
  }
  size_ = std::max(size_, offset + length);
}

void RecordFile::Sync() {
  Flush();
  if (fd_ < 0) throw FileFault(path_.filename().string() + " is closed");
  if (::fsync(fd_) != 0) throw Failure("cannot write", path_);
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
  if (::close(fd) != 0) throw Failure("cannot close", path_);
}

int RecordKind::Used() const { return std::accumulate(chunks.begin(), chunks.end(), 0); }

int ReadRecordAt(RecordFile& file, const RecordKind& kind, std::int64_t n, RecordTexts& texts) {
  if (n < 1 || n > file.RecordCount()) return -1;
  const std::string_view record = file.Present(n);
  texts.chunks.resize(kind.chunks.size());
  std::size_t at = 0;
  for (std::size_t i = 0; i < kind.chunks.size(); ++i) {
    const auto width = static_cast<std::size_t>(kind.chunks[i]);
    std::string& text = texts.chunks[i];
    text.assign(record.substr(std::min(at, record.size()), width));
    text.resize(width, ' ');
    at += width;
  }
  texts.tail.assign(record.substr(std::min(at, record.size())));
  return 0;
}

void WriteRecordAt(RecordFile& file, const RecordKind& kind, std::int64_t n,
                   const RecordTexts& texts) {
  const auto length = static_cast<std::size_t>(file.RecordLength());
  char* const record = file.PlaceWrite(n);
  std::size_t at = 0;
  for (std::size_t i = 0; i < kind.chunks.size() && at < length; ++i) {
    const auto width = std::min(static_cast<std::size_t>(kind.chunks[i]), length - at);
    Fill(record + at, width, i < texts.chunks.size() ? texts.chunks[i] : std::string_view());
    at += width;
  }
  Fill(record + at, length - at, texts.tail);
  file.FinishWrite(n);
}

}  // namespace ft
