/*
 * Wraps the system calls that open, create, sync, link, probe and remove files, handing failures
 * back as values where the caller can act on them. An opening starts as a raw descriptor, which
 * then stays in a Descriptor or passes to a stdio stream through fdopen. Each handover must leave
 * a single owner, since a number closed twice could by then belong to another file.
 */
#include "storage/printout_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace ft {

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) Reset(other.Release());
  return *this;
}

void Descriptor::Reset(int fd) {
  Close();
  fd_ = fd;
}

int Descriptor::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

bool Descriptor::Close() {
  if (fd_ < 0) return true;
  // fd_ becomes -1 before the close, so even after a failed close the destructor does not try the
  // same number again.
  const int fd = Release();
  return ::close(fd) == 0;
}

OpenedFile OpenPrinterFile(const std::filesystem::path& path, bool followLink) {
  const int fd = ::open(
      path.c_str(),
      O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW),
      0666);
  if (fd < 0) return {nullptr, errno};
  // Written as any file is from here on: a FIFO's reader may be slow.
  const int status = ::fcntl(fd, F_GETFL);
  if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  FileHandle file(::fdopen(fd, "ab"));
  if (!file) {
    // Saved first, because close may overwrite errno.
    const int error = errno;
    ::close(fd);
    return {nullptr, error};
  }
  // Without a stdio buffer a failed write shows at the write itself, not at a later flush or
  // fclose.
  std::setvbuf(file.get(), nullptr, _IONBF, 0);
  return {std::move(file), 0};
}

OpenedDescriptor CreatePrintout(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return {Descriptor(), errno};
  return {Descriptor(fd), 0};
}

OpenedFile CreatePrintoutStream(const std::filesystem::path& path) {
  OpenedDescriptor made = CreatePrintout(path);
  if (made.descriptor.Get() < 0) return {nullptr, made.error};
  FileHandle file(::fdopen(made.descriptor.Get(), "wb"));
  if (!file) {
    made.descriptor.Close();
    RemoveIfPossible(path);
    return {nullptr, 0};
  }
  // Released only once the stream exists; until then the Descriptor still has to close it.
  made.descriptor.Release();  // the stream closes it now
  return {std::move(file), 0};
}

OpenedDescriptor OpenPrintoutToRead(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {Descriptor(), errno};
  return {Descriptor(fd), 0};
}

int SyncDescriptor(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

int LinkAsNew(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

void RemoveIfPossible(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

std::vector<std::string> NamesInFolder(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  // A failed step sets ec and ends the loop, keeping the names gathered so far.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  return names;
}

int TryMakingFileIn(const std::filesystem::path& dir) {
  std::string probe = (dir / ".firetrain-XXXXXX").string();
  // mkstemp puts the name it chose into probe, which unlink then uses.
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return errno;
  ::close(fd);
  ::unlink(probe.c_str());
  return 0;
}

}  // namespace ft
