#pragma once
// Diskette drives A to P, each a directory: set by --drive X=DIR, or
// drives/X below the data directory by default, created on first use.
#include <array>
#include <filesystem>
#include <optional>

#include "storage/fault.h"
#include "storage/folder_lock.h"

namespace ft {

// A drive whose folder is the folder of the data files, however it is
// reached: a diskette written there would lay its files over the data files
// of the same names (the history set).
class DriveRefused : public Fault {
 public:
  using Fault::Fault;
};

class DriveMap {
 public:
  explicit DriveMap(std::filesystem::path dataDirectory);
  // letter 'A'..'P' (upper case). Returns false for any other letter.
  bool Set(char letter, std::filesystem::path directory);
  // The directory of drive letter (created when it is the default and
  // missing). letter must be 'A'..'P'.
  std::filesystem::path Directory(char letter) const;
  // Takes drive letter for a program run: its folder (as Directory gives
  // it), refused with DriveRefused when that is the data folder, and locked,
  // shared to read and exclusive to write, for as long as the lock is held.
  // Throws FolderInUse when another run holds the folder.
  FolderLock Lock(char letter, LockMode mode) const;
  static bool ValidLetter(char letter) { return letter >= 'A' && letter <= 'P'; }

 private:
  std::filesystem::path base_;
  std::array<std::optional<std::filesystem::path>, 16> set_;
};

}  // namespace ft
