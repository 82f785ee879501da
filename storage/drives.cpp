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

}  // namespace ft
