#pragma once
// Diskette drives A to P, each a directory: set by --drive X=DIR, or
// drives/X below the data directory by default, created on first use.
#include <array>
#include <filesystem>
#include <optional>

namespace ft {

class DriveMap {
 public:
  explicit DriveMap(std::filesystem::path dataDirectory);
  // letter 'A'..'P' (upper case). Returns false for any other letter.
  bool Set(char letter, std::filesystem::path directory);
  // The directory of drive letter (created when it is the default and
  // missing). letter must be 'A'..'P'.
  std::filesystem::path Directory(char letter) const;
  static bool ValidLetter(char letter) { return letter >= 'A' && letter <= 'P'; }

 private:
  std::filesystem::path base_;
  std::array<std::optional<std::filesystem::path>, 16> set_;
};

}  // namespace ft
