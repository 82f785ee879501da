#pragma once
// The diskettes of a bench job: the drive folder holds the diskette now in
// the drive, the shelf one folder per diskette of the set ("001", "002",
// ...). Changing the diskette moves the drive's files onto the shelf under
// the current number and the next diskette's files (none: a fresh one) in.
#include <filesystem>

namespace ft::bench {

class Shelf {
 public:
  Shelf(std::filesystem::path drive, std::filesystem::path shelf);

  // Diskette 1 of the shelf into the drive, which must be empty.
  void InsertFirst();
  // The diskette in the drive onto the shelf, the next one in.
  void Next();
  // The diskette in the drive back onto the shelf.
  void PutAway();
  // The number of the diskette in the drive (or last put away).
  int Current() const { return current_; }
  // How many diskettes the shelf holds.
  static int Count(const std::filesystem::path& shelf);
  static std::filesystem::path Slot(const std::filesystem::path& shelf, int number);

 private:
  std::filesystem::path drive_;
  std::filesystem::path shelf_;
  int current_ = 1;
};

}  // namespace ft::bench
