#include "storage/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

#include "storage/fault.h"
#include "storage/folder_listing.h"
#include "storage/input_file.h"
#include "storage/new_file.h"
#include "storage/plain_file.h"

namespace ft {

namespace {

std::string Name(const std::filesystem::path& path) { return path.filename().string(); }

// The fault of the call that has just failed, errno telling why.
FileFault Failure(const char* what, const std::filesystem::path& path) {
  const int error = errno;
  return FileFault(what, Name(path), error);
}

// The same for a folder, named whole.
FileFault FolderFailure(const std::filesystem::path& dir) {
  const int error = errno;
  return FileFault("cannot read the folder", dir.string(), error);
}

// A name with nothing behind it: the name is missing, or a part of the way
// to it is not a folder.
bool Absent(int error) { return error == ENOENT || error == ENOTDIR; }

// A file descriptor closed at the end of scope, for the files only read or
// synced here (a written file is closed by hand, so that the close is checked).
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// Writes the whole text; on a failure closes fd and throws.
void WriteAll(int fd, const std::filesystem::path& path, std::string_view text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      // A write that takes nothing without saying why meets a full disk.
      const int error = put < 0 ? errno : ENOSPC;
      ::close(fd);
      throw FileFault("cannot write", Name(path), error);
    }
    done += static_cast<std::size_t>(put);
  }
}

}  // namespace

FileState StateOf(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (Absent(errno)) return {};
    throw Failure("cannot look up", path);
  }
  if (S_ISREG(st.st_mode)) {
    return {FileKind::File, static_cast<std::int64_t>(st.st_size), st.st_mode & 07777u};
  }
  if (S_ISDIR(st.st_mode)) return {FileKind::Folder, 0};
  return {FileKind::Other, 0};
}

bool FileExists(const std::filesystem::path& path) { return StateOf(path).kind != FileKind::None; }

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  struct stat sa {};
  struct stat sb {};
  for (const auto& [path, st] : {std::pair{&a, &sa}, std::pair{&b, &sb}}) {
    if (::stat(path->c_str(), st) != 0) {
      if (Absent(errno)) return false;
      throw Failure("cannot look up", *path);
    }
  }
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::size_t most,
                                        Opening opening) {
  std::optional<InputFile> file = InputFile::Open(path, opening);
  if (!file) return std::nullopt;
  std::string text;
  file->ReadAt(0, std::min(most, static_cast<std::size_t>(file->Length())), text);
  return text;
}

void WriteTextFile(const std::filesystem::path& path, std::string_view text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw Failure("cannot write", path);
  WriteAll(fd, path, text);
  if (::close(fd) != 0) throw Failure("cannot write", path);
}

bool RemoveFile(const std::filesystem::path& path) {
  if (std::remove(path.c_str()) == 0) return true;
  if (Absent(errno)) return false;
  throw Failure("cannot delete", path);
}

void WriteNewTextFile(const std::filesystem::path& path, std::string_view text) {
  RemoveFile(path);
  const int fd = OpenNewFile(path, 0666);
  WriteAll(fd, path, text);
  if (::close(fd) != 0) throw Failure("cannot write", path);
}

void ReplaceTextFile(const std::filesystem::path& path, const std::filesystem::path& beside,
                     std::string_view text) {
  RefuseUnlessPlain(path, "cannot write");
  WriteNewTextFile(beside, text);
  if (::rename(beside.c_str(), path.c_str()) != 0) {
    const FileFault fault = Failure("cannot write", path);
    RemoveFile(beside);
    throw fault;
  }
}

void AppendTextFile(const std::filesystem::path& path, std::string_view first,
                    std::string_view text) {
  const int fd = OpenPlainFile(path, O_WRONLY | O_APPEND | O_CREAT);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const FileFault fault = Failure("cannot add to", path);
    ::close(fd);
    throw fault;
  }
  std::string all;
  if (st.st_size == 0) all = first;
  all += text;
  std::size_t done = 0;
  while (done < all.size()) {
    const ssize_t n = ::write(fd, all.data() + done, all.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : ENOSPC;
      // The file keeps only whole lines: what was written of these goes.
      if (::ftruncate(fd, st.st_size) != 0) {
      }
      ::close(fd);
      throw FileFault("cannot add to", Name(path), error);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    const FileFault fault = Failure("cannot add to", path);
    ::close(fd);
    throw fault;
  }
  if (::close(fd) != 0) throw Failure("cannot add to", path);
}

RecordFile CreateRecordFile(const std::filesystem::path& path, int recordLength, unsigned mode) {
  RemoveFile(path);
  return RecordFile::CreateNew(path, recordLength, mode);
}

void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    const int error = errno;
    throw FileFault("cannot move " + Name(from) + " to", Name(to), error);
  }
}

void TakeModeAndOwner(const std::filesystem::path& newFile, const std::filesystem::path& replaced) {
  struct stat old {};
  if (::lstat(replaced.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return;
  struct stat now {};
  if (::lstat(newFile.c_str(), &now) != 0 || !S_ISREG(now.st_mode)) return;
  // The owner first: a change of owner may clear the set-id bits.
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      ::lchown(newFile.c_str(), old.st_uid, old.st_gid) != 0 && errno != EPERM) {
    throw Failure("cannot give the owner of the file it replaces to", newFile);
  }
  if ((now.st_mode & 07777) != (old.st_mode & 07777) &&
      ::chmod(newFile.c_str(), old.st_mode & 07777) != 0) {
    throw Failure("cannot give the permissions of the file it replaces to", newFile);
  }
}

void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  // A failure on the way from the file: "cannot copy FROM to TO: <reason>".
  const auto refused = [&](int error) {
    return FileFault("cannot copy " + Name(from) + " to", Name(to), error);
  };
  const Descriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.Get() < 0) throw refused(errno);
  struct stat st {};
  if (::fstat(in.Get(), &st) != 0) throw refused(errno);
  if (S_ISDIR(st.st_mode)) throw refused(EISDIR);
  RemoveFile(to);
  // Created new, so that the copy is never written through a link or into
  // another file's content; with the permissions of the original.
  const int out = OpenNewFile(to, st.st_mode & 07777);
  // A copy stopped part way (a full disk) is no copy: nothing of it stays
  // (a part that cannot be removed is left; the fault is what is reported).
  const auto discard = [&] { (void)std::remove(to.c_str()); };
  // In the kernel where the system offers it (a large detail file is copied
  // without passing through this process); the loop below takes over where
  // it does not, from wherever the kernel's copy stopped.
  for (;;) {
    const ssize_t put = ::copy_file_range(in.Get(), nullptr, out, nullptr, 1 << 30, 0);
    if (put > 0) continue;
    if (put == 0) break;
    if (errno == EINTR) continue;
    if (errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP ||
        errno == EBADF || errno == EPERM) {
      break;
    }
    const int error = errno;
    ::close(out);
    discard();
    throw FileFault("cannot write", Name(to), error);
  }
  std::vector<char> block(64 * 1024);
  for (;;) {
    const ssize_t got = ::read(in.Get(), block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(out);
      discard();
      throw refused(error);
    }
    if (got == 0) break;
    try {
      WriteAll(out, to, std::string_view(block.data(), static_cast<std::size_t>(got)));
    } catch (const FileFault&) {
      discard();
      throw;
    }
  }
  if (::close(out) != 0) {
    const FileFault fault = Failure("cannot write", to);
    discard();
    throw fault;
  }
}

void ShortenFile(const std::filesystem::path& path, std::int64_t length) {
  if (::truncate(path.c_str(), static_cast<off_t>(length)) != 0) {
    throw Failure("cannot shorten", path);
  }
}

void SyncFile(const std::filesystem::path& path) {
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) throw Failure("cannot open", path);
  if (::fsync(fd.Get()) != 0) throw Failure("cannot write", path);
}

void SyncFolder(const std::filesystem::path& dir) {
  const Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) throw Failure("cannot open", dir);
  // Some file systems do not sync folders; that is not a failure of ours.
  if (::fsync(fd.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
    throw Failure("cannot write", dir);
  }
}

void MakeFolder(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) throw FileFault("cannot make the folder " + dir.string() + ": " + ec.message());
}

bool RemoveEmptyFolder(const std::filesystem::path& dir) { return ::rmdir(dir.c_str()) == 0; }

std::vector<std::string> FileNamesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  const FolderListing folder = OpenListing(dir.c_str());
  if (!folder) {
    if (Absent(errno)) return names;
    throw FolderFailure(dir);
  }
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(folder.get());
    if (entry == nullptr) {
      if (errno != 0) throw FolderFailure(dir);
      return names;
    }
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    // A link to nothing, or one that cannot be followed, is no folder.
    struct stat st {};
    if (::stat((dir / name).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
    names.push_back(name);
  }
}

}  // namespace ft
