#include "storage/drives.h"

#include <system_error>

namespace ft {

DriveMap::DriveMap(std::filesystem::path dataDirectory) : base_(std::move(dataDirectory)) {}

bool DriveMap::Set(char letter, std::filesystem::path directory) {
  if (!ValidLetter(letter)) return false;
  set_[static_cast<std::size_t>(letter - 'A')] = std::move(directory);
  return true;
}

std::filesystem::path DriveMap::Directory(char letter) const {
  const auto& chosen = set_[static_cast<std::size_t>(letter - 'A')];
  if (chosen) return *chosen;
  std::filesystem::path dir = base_ / "drives" / std::string(1, letter);
  // A folder that cannot be made is no fault here: the drive is then not
  // ready, which the diskette screens say when it is used.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return dir;
}

FolderLock DriveMap::Lock(char letter, LockMode mode) const {
  const std::filesystem::path dir = Directory(letter);
  std::error_code ec;
  if (std::filesystem::equivalent(dir, base_, ec)) {
    const std::string drive = std::string(1, letter) + ":";
    throw DriveRefused("drive " + drive + " is the folder of the data files (" + dir.string() +
                       " leads there); give the drive a folder of its own");
  }
  return LockFolder(dir, mode);
}

}  // namespace ft
