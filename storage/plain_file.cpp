/*
 * Opens a name only if a plain file stands there, and words the refusal otherwise. OpenPlainFile
 * looks at the name first, opens it with flags that neither follow a link nor wait, then checks
 * the descriptor itself, since the name may have changed in between.
 */
#include "storage/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/fault.h"

namespace ft {

namespace {

std::string KindOf(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISLNK(mode)) return "a link";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

// A folder is told as it always was: opened to be written, in the
// system's own words; to be read, as not a plain file.
FileFault Refusal(const char* what, const std::filesystem::path& path, const std::string& kind,
                  bool reading = false) {
  if (kind == "a folder" && !reading) return FileFault(what, path.filename().string(), EISDIR);
  if (kind == "a folder")
    return FileFault(std::string(what) + " " + path.filename().string() + ": not a plain file");
  std::string text = std::string(what) + " " + path.filename().string() + ": it is " + kind;
  if (kind == "a link") text += ", which is never followed";
  return FileFault(text);
}

}  // namespace

std::string NotAPlainFile(const std::filesystem::path& path) {
  struct stat st {};
  // lstat looks at a link itself, not its target. A failed look gives the same empty answer as a
  // plain file, which leaves it to the open to report the cause.
  if (::lstat(path.c_str(), &st) != 0) return {};
  return KindOf(st.st_mode);
}

void RefuseUnlessPlain(const std::filesystem::path& path, const char* what) {
  const std::string kind = NotAPlainFile(path);
  if (!kind.empty()) throw Refusal(what, path, kind);
}

namespace {

void RefuseUnlessPlainFor(const std::filesystem::path& path, const char* what, bool reading) {
  const std::string kind = NotAPlainFile(path);
  if (!kind.empty()) throw Refusal(what, path, kind, reading);
}

}  // namespace

int OpenPlainFile(const std::filesystem::path& path, int flags, unsigned mode) {
  const char* what = "cannot open";
  const bool reading = (flags & O_ACCMODE) == O_RDONLY;
  // Looked at first, so that a device is never opened at all.
  RefuseUnlessPlainFor(path, what, reading);
  // O_NONBLOCK keeps a FIFO put there after the look from holding up the open; the check of the
  // descriptor then refuses it.
  const int fd =
      ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) {
    const int error = errno;
    // With O_CREAT a missing file would have been made, so ENOENT then means a missing folder on
    // the way and is thrown.
    if ((error == ENOENT || error == ENOTDIR) && (flags & O_CREAT) == 0) return -1;
    // Put there between the look and the open.
    if (error == ELOOP || error == EISDIR) RefuseUnlessPlainFor(path, what, reading);
    throw FileFault(what, path.filename().string(), error);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    throw FileFault("cannot read the length of", path.filename().string(), error);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw Refusal(what, path, KindOf(st.st_mode), reading);
  }
  const int status = ::fcntl(fd, F_GETFL);
  // The flag was needed for the open alone; the caller gets a descriptor with ordinary blocking
  // reads and writes.
  if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return fd;
}

}  // namespace ft
