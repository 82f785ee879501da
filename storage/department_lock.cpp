#include "storage/department_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "storage/fault.h"
#include "storage/folder_listing.h"

namespace ft {

namespace {

// The byte of the folder a writer marks while it writes.
constexpr off_t WriterMark = 0;

bool SetLock(int fd, short type, off_t start, off_t length) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length;
  int rc = 0;
  do {
    rc = ::fcntl(fd, F_OFD_SETLK, &lock);
  } while (rc != 0 && errno == EINTR);
  return rc == 0;
}

// Whether another holder's lock on the range would keep a lock of type out.
bool Locked(int fd, short type, off_t start, off_t length) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length;
  if (::fcntl(fd, F_OFD_GETLK, &lock) != 0) return false;
  return lock.l_type != F_UNLCK;
}

// The processes holding an open-file-description lock on the file (device,
// inode), from the lock lines of every process's open files; the
// descriptors of this process given in own are not counted.
std::vector<long> OfdHolders(dev_t dev, ino_t ino, const std::vector<int>& own) {
  std::vector<long> holders;
  const FolderListing proc = OpenListing("/proc");
  if (!proc) return holders;
  char key[64];
  std::snprintf(key, sizeof key, "%02x:%02x:%llu ", ::major(dev), ::minor(dev),
                static_cast<unsigned long long>(ino));
  const long self = static_cast<long>(::getpid());
  while (const dirent* entry = ::readdir(proc.get())) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (pid <= 0 || *end != '\0') continue;
    const std::string fdinfo = "/proc/" + std::string(entry->d_name) + "/fdinfo";
    const FolderListing fds = OpenListing(fdinfo.c_str());
    if (!fds) continue;
    while (const dirent* fd = ::readdir(fds.get())) {
      const long number = std::strtol(fd->d_name, &end, 10);
      if (*end != '\0' || fd->d_name[0] == '.') continue;
      if (pid == self && std::find(own.begin(), own.end(), number) != own.end()) continue;
      std::ifstream in(fdinfo + "/" + fd->d_name);
      for (std::string line; std::getline(in, line);) {
        if (line.find("OFDLCK") == std::string::npos || line.find(key) == std::string::npos) {
          continue;
        }
        if (std::find(holders.begin(), holders.end(), pid) == holders.end()) {
          holders.push_back(pid);
        }
      }
    }
  }
  return holders;
}

// The program a process runs: the last name of its first argument.
std::string ProcessName(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline");
  std::string first;
  std::getline(in, first, '\0');
  const std::size_t slash = first.rfind('/');
  if (slash != std::string::npos) first.erase(0, slash + 1);
  return first;
}

}  // namespace

std::string HoldersNamed(const std::vector<long>& holders) {
  if (holders.empty()) return "another process";
  std::string text;
  for (std::size_t i = 0; i < holders.size(); ++i) {
    if (i > 0) text += ", ";
    const std::string name = ProcessName(holders[i]);
    text += (name.empty() ? "" : name + " ") + "(process " + std::to_string(holders[i]) + ")";
  }
  return text;
}

DepartmentLock::DepartmentLock(DepartmentLock&& other) noexcept
    : folder_(std::move(other.folder_)),
      dirFd_(other.dirFd_),
      dir_(std::move(other.dir_)),
      files_(std::move(other.files_)),
      access_(other.access_) {
  other.dirFd_ = -1;
  other.files_.clear();
}

DepartmentLock& DepartmentLock::operator=(DepartmentLock&& other) noexcept {
  if (this != &other) {
    Release();
    folder_ = std::move(other.folder_);
    dirFd_ = other.dirFd_;
    dir_ = std::move(other.dir_);
    files_ = std::move(other.files_);
    access_ = other.access_;
    other.dirFd_ = -1;
    other.files_.clear();
  }
  return *this;
}

DepartmentLock::~DepartmentLock() { Release(); }

void DepartmentLock::Release() {
  // Closing each descriptor releases its lock.
  for (const HeldFile& file : files_) ::close(file.fd);
  files_.clear();
  if (dirFd_ >= 0) ::close(dirFd_);
  dirFd_ = -1;
}

void DepartmentLock::Refresh() {
  std::vector<HeldFile> now;
  const FolderListing listing = OpenListing(dir_.c_str());
  if (listing) {
    while (const dirent* entry = ::readdir(listing.get())) {
      const std::filesystem::path path = dir_ / entry->d_name;
      struct stat st {};
      if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
      const auto same = [&](const HeldFile& f) { return f.dev == st.st_dev && f.ino == st.st_ino; };
      // Two names of one file are one lock.
      if (std::any_of(now.begin(), now.end(), same)) continue;
      const auto held = std::find_if(files_.begin(), files_.end(), same);
      if (held != files_.end()) {
        now.push_back(*held);
        files_.erase(held);
        continue;
      }
      // Open for writing where it may be, as an exclusive lock needs; a
      // file that cannot be opened is not held, and the program that needs
      // it says so when it opens it.
      int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0) continue;
      now.push_back({fd, st.st_dev, st.st_ino});
    }
  }
  for (const HeldFile& gone : files_) ::close(gone.fd);
  files_ = std::move(now);
}

void DepartmentLock::ToReading() {
  for (const HeldFile& file : files_) SetLock(file.fd, F_RDLCK, 0, 0);
  SetLock(dirFd_, F_UNLCK, WriterMark, 1);
  access_ = DepartmentAccess::Reading;
}

void DepartmentLock::Hold(DepartmentAccess access) {
  Refresh();
  std::vector<int> own;
  for (const HeldFile& file : files_) own.push_back(file.fd);
  if (access == DepartmentAccess::Writing) {
    // The mark first, so that a reader coming in from now on stays out;
    // then every file, which fails where a reader is in already.
    SetLock(dirFd_, F_RDLCK, WriterMark, 1);
    for (const HeldFile& file : files_) {
      if (SetLock(file.fd, F_WRLCK, 0, 0)) continue;
      const std::vector<long> readers = OfdHolders(file.dev, file.ino, own);
      ToReading();
      throw FolderInUse(dir_.string() + " is read by " + HoldersNamed(readers), dir_, readers);
    }
    access_ = DepartmentAccess::Writing;
    return;
  }
  for (const HeldFile& file : files_) {
    if (SetLock(file.fd, F_RDLCK, 0, 0)) continue;
    const std::vector<long> writers = OfdHolders(file.dev, file.ino, own);
    throw FolderInUse(dir_, writers);
  }
  SetLock(dirFd_, F_UNLCK, WriterMark, 1);
  access_ = DepartmentAccess::Reading;
}

DepartmentLock LockDepartment(const std::filesystem::path& dir, LockMode mode,
                              DepartmentAccess first) {
  DepartmentLock lock;
  if (mode == LockMode::Exclusive) lock.folder_ = LockFolder(dir, LockMode::Exclusive);
  lock.dir_ = dir;
  lock.dirFd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock.dirFd_ < 0) {
    throw FileFault("cannot open the folder " + dir.string() + ": " + std::strerror(errno));
  }
  if (mode == LockMode::Exclusive) {
    lock.Hold(first);
    return lock;
  }
  lock.Hold(DepartmentAccess::Reading);
  // A program that writes runs: its mark keeps the reader out.
  if (Locked(lock.dirFd_, F_WRLCK, WriterMark, 1)) {
    struct stat st {};
    std::vector<long> writers;
    if (::fstat(lock.dirFd_, &st) == 0) writers = OfdHolders(st.st_dev, st.st_ino, {});
    throw FolderInUse(dir, writers);
  }
  return lock;
}

}  // namespace ft
