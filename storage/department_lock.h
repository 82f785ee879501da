#pragma once
// The department's data folder held by a run or a tool. A run of firetrain
// holds the folder's own lock exclusively from its start to its end, so a
// second run (or a tool that writes) is refused all that time. The files of
// the folder are held besides, each on its own with an open-file-description
// lock, which changes between shared and exclusive without a gap: held for
// writing while a program that writes runs, and for reading while the run
// waits at a menu or a report's screens, so that a tool that only reads
// (firetrain-export, firetrain-check, an import's dry run) may come in then.
// A writer also marks the folder while it writes, so that a reader that
// comes in meanwhile (on a file the writer has just made) sees it and stays
// out. A data file linked into a second folder is held with the department,
// so a run there cannot write it.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "storage/folder_lock.h"

namespace ft {

enum class DepartmentAccess { Reading, Writing };

class DepartmentLock {
 public:
  DepartmentLock() = default;
  DepartmentLock(DepartmentLock&& other) noexcept;
  DepartmentLock& operator=(DepartmentLock&& other) noexcept;
  DepartmentLock(const DepartmentLock&) = delete;
  DepartmentLock& operator=(const DepartmentLock&) = delete;
  ~DepartmentLock();

  bool Held() const { return dirFd_ >= 0; }
  const std::filesystem::path& Folder() const { return dir_; }
  DepartmentAccess Access() const { return access_; }

  // Holds the files for writing or for reading; the files of the folder are
  // taken anew each time (those made since are held, those gone let go).
  // Throws FolderInUse, naming the readers, when a reader holds a file that
  // is to be written; the hold is then for reading, as a writer's was before
  // it asked.
  void Hold(DepartmentAccess access);

 private:
  friend DepartmentLock LockDepartment(const std::filesystem::path& dir, LockMode mode,
                                       DepartmentAccess first);
  struct HeldFile {
    int fd;
    dev_t dev;
    ino_t ino;
  };
  void Refresh();
  void Release();
  // Takes the writer's mark off and every file back to reading.
  void ToReading();

  FolderLock folder_;  // exclusive for a run or tool that writes; none for a reader
  int dirFd_ = -1;     // the folder, for the writer's mark
  std::filesystem::path dir_;
  std::vector<HeldFile> files_;
  DepartmentAccess access_ = DepartmentAccess::Reading;
};

// Exclusive: a run or a tool that writes: the folder's own lock and the
// files held with first (for writing, unless told). Shared: a tool that
// only reads: the files held for reading, refused while a program that
// writes runs. Throws FolderInUse (the holders named) and FileFault.
DepartmentLock LockDepartment(const std::filesystem::path& dir, LockMode mode,
                              DepartmentAccess first = DepartmentAccess::Writing);

// "firetrain-export (process 4242)" for each holder, or "another process".
std::string HoldersNamed(const std::vector<long>& holders);

}  // namespace ft
