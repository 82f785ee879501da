#pragma once
// One run per folder: a run holds a lock on the folder it works in (the
// department's data folder, a diskette drive's folder) for as long as it
// works there. The lock is an advisory flock(2) on the folder itself, so
// nothing is written into the folder, and the kernel drops it when its
// holder ends, however it ends: a killed run leaves no stale lock. The
// holder is found by its process number in /proc/locks.
#include <filesystem>
#include <string>
#include <vector>

#include "storage/fault.h"

namespace ft {

// Exclusive for a run that writes there, shared for one that only reads.
enum class LockMode { Shared, Exclusive };

// The folder is locked by another process in a way that conflicts; the
// run that asked must not touch it.
class FolderInUse : public Fault {
 public:
  FolderInUse(std::filesystem::path folder, std::vector<long> holders);
  // The same, told in the caller's words.
  FolderInUse(const std::string& what, std::filesystem::path folder, std::vector<long> holders);
  const std::filesystem::path& Folder() const { return folder_; }
  // The process numbers of the holders; empty where they cannot be found.
  const std::vector<long>& Holders() const { return holders_; }

 private:
  std::filesystem::path folder_;
  std::vector<long> holders_;
};

// A lock held on a folder; released when the value ends.
class FolderLock {
 public:
  FolderLock() = default;
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  bool Held() const { return fd_ >= 0; }
  LockMode Mode() const { return mode_; }
  const std::filesystem::path& Folder() const { return folder_; }
  // Whether path names the locked folder itself (through any links).
  bool IsFolder(const std::filesystem::path& path) const;

 private:
  friend FolderLock LockFolder(const std::filesystem::path& folder, LockMode mode);
  friend class DepartmentLock;
  FolderLock(int fd, std::filesystem::path folder, LockMode mode)
      : fd_(fd), folder_(std::move(folder)), mode_(mode) {}
  int fd_ = -1;
  std::filesystem::path folder_;
  LockMode mode_ = LockMode::Shared;
};

// Takes the lock on folder without waiting: throws FolderInUse when another
// holder's lock conflicts (an exclusive lock conflicts with every other),
// FileFault when the folder cannot be opened. Where the file system keeps
// no such locks, the lock is held in name only.
FolderLock LockFolder(const std::filesystem::path& folder, LockMode mode);


// "process 4242", "processes 4242, 4243" or "another process".
std::string HoldersText(const std::vector<long>& holders);

}  // namespace ft
