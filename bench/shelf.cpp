/*
 * Plays diskettes with folders: a diskette's files sit either in the drive folder or in a numbered
 * slot. InsertFirst comes first, Next makes each change and PutAway ends the job; current_ alone
 * tells which slot the drive's files go back to.
 */
#include "bench/shelf.h"

#include <cstdio>
#include <stdexcept>

namespace ft::bench {

namespace fs = std::filesystem;

namespace {

void MoveFiles(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  if (!fs::exists(from)) return;
  for (const auto& entry : fs::directory_iterator(from)) {
    // A rename copies no data, but it needs both folders on one file system.
    fs::rename(entry.path(), to / entry.path().filename());
  }
}

}  // namespace

Shelf::Shelf(fs::path drive, fs::path shelf) : drive_(std::move(drive)), shelf_(std::move(shelf)) {
  fs::create_directories(drive_);
  fs::create_directories(shelf_);
}

fs::path Shelf::Slot(const fs::path& shelf, int number) {
  char name[16];
  std::snprintf(name, sizeof name, "%03d", number);
  return shelf / name;
}

int Shelf::Count(const fs::path& shelf) {
  // Stops at the first gap: slots 001, 002 and 004 count as 2.
  int n = 0;
  while (fs::exists(Slot(shelf, n + 1))) ++n;
  return n;
}

void Shelf::InsertFirst() {
  if (!fs::is_empty(drive_)) throw std::runtime_error("the drive folder is not empty");
  if (!fs::exists(Slot(shelf_, 1))) throw std::runtime_error("the shelf holds no diskette 1");
  current_ = 1;
  MoveFiles(Slot(shelf_, 1), drive_);
  fs::remove(Slot(shelf_, 1));
}

void Shelf::Next() {
  PutAway();
  ++current_;
  const fs::path next = Slot(shelf_, current_);
  if (fs::exists(next)) {
    MoveFiles(next, drive_);
    fs::remove(next);
  }
}

void Shelf::PutAway() { MoveFiles(drive_, Slot(shelf_, current_)); }

}  // namespace ft::bench
