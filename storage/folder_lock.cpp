#include "storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace ft {

namespace {

std::string InUseText(const std::filesystem::path& folder, const std::vector<long>& holders) {
  return folder.string() + " is in use by " + HoldersText(holders);
}

// The processes that hold a flock on the file (device, inode), as the
// kernel lists them; waiters ("->") are not holders.
std::vector<long> FlockHolders(const struct stat& st) {
  std::vector<long> holders;
  std::ifstream in("/proc/locks");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<std::string> word;
    for (std::string w; words >> w;) word.push_back(w);
    // "1: FLOCK  ADVISORY  WRITE 4242 fe:00:10955683 0 EOF"
    if (word.size() < 6 || word[1] != "FLOCK") continue;
    unsigned major = 0;
    unsigned minor = 0;
    unsigned long long inode = 0;
    char end = 0;
    if (std::sscanf(word[5].c_str(), "%x:%x:%llu%c", &major, &minor, &inode, &end) != 3) continue;
    if (major != ::major(st.st_dev) || minor != ::minor(st.st_dev) || inode != st.st_ino) continue;
    const long pid = std::strtol(word[4].c_str(), nullptr, 10);
    // 0: a holder this process cannot see (another pid namespace).
    if (pid > 0 && std::find(holders.begin(), holders.end(), pid) == holders.end()) {
      holders.push_back(pid);
    }
  }
  return holders;
}

}  // namespace

FolderInUse::FolderInUse(std::filesystem::path folder, std::vector<long> holders)
    : Fault(InUseText(folder, holders)), folder_(std::move(folder)), holders_(std::move(holders)) {}

FolderInUse::FolderInUse(const std::string& what, std::filesystem::path folder,
                         std::vector<long> holders)
    : Fault(what), folder_(std::move(folder)), holders_(std::move(holders)) {}

std::string HoldersText(const std::vector<long>& holders) {
  if (holders.empty()) return "another process";
  std::string text = holders.size() == 1 ? "process " : "processes ";
  for (std::size_t i = 0; i < holders.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(holders[i]);
  }
  return text;
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(other.fd_), folder_(std::move(other.folder_)), mode_(other.mode_) {
  other.fd_ = -1;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    folder_ = std::move(other.folder_);
    mode_ = other.mode_;
    other.fd_ = -1;
  }
  return *this;
}

FolderLock::~FolderLock() {
  // Closing the one descriptor of the lock releases it.
  if (fd_ >= 0) ::close(fd_);
}

bool FolderLock::IsFolder(const std::filesystem::path& path) const {
  if (fd_ < 0) return false;
  struct stat mine {};
  struct stat other {};
  if (::fstat(fd_, &mine) != 0 || ::stat(path.c_str(), &other) != 0) return false;
  return mine.st_dev == other.st_dev && mine.st_ino == other.st_ino;
}

FolderLock LockFolder(const std::filesystem::path& folder, LockMode mode) {
  // Close-on-exec: a print command started by the run must not keep the
  // lock after the run has ended.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    throw FileFault("cannot open the folder " + folder.string() + ": " + std::strerror(errno));
  }
  const int operation = (mode == LockMode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
  int rc = 0;
  do {
    rc = ::flock(fd, operation);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int error = errno;
    if (error == EWOULDBLOCK) {
      struct stat st {};
      std::vector<long> holders;
      if (::fstat(fd, &st) == 0) holders = FlockHolders(st);
      ::close(fd);
      throw FolderInUse(folder, std::move(holders));
    }
    // A file system without these locks (some network file systems) is
    // used as before: refusing it would stop every run there.
    if (error != ENOLCK && error != EOPNOTSUPP && error != EINVAL && error != EBADF) {
      ::close(fd);
      throw FileFault("cannot lock the folder " + folder.string() + ": " + std::strerror(error));
    }
  }
  return FolderLock(fd, folder, mode);
}

}  // namespace ft
