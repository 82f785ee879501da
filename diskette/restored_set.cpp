/*
 * Keeps one list of beside files, which PutInPlace hands over as a single replacement and Discard,
 * also run by the destructor, deletes.
 */
#include "diskette/restored_set.h"

#include "diskette/diskette_set.h"
#include "storage/fault.h"
#include "storage/files.h"

namespace ft {

RestoredSet::~RestoredSet() {
  try {
    Discard();
  } catch (const FileFault&) {
  }
}

std::string RestoredSet::Take(std::string_view target) {
  const std::string beside = BesideName(target);
  for (const Replacement& r : set_) {
    // A target taken twice keeps one entry, so its beside file is listed for replacement only
    // once.
    if (r.from == beside) return beside;
  }
  set_.push_back({beside, std::string(target)});
  return beside;
}

void RestoredSet::Discard() {
  const std::vector<Replacement> set = std::move(set_);
  set_.clear();
  for (const Replacement& r : set) RemoveFile(session_.File(r.from));
}

void RestoredSet::PutInPlace() {
  try {
    ReplaceFiles(session_.dir, set_);
  } catch (const FileFault& fault) {
    // Emptied here so that the destructor cannot delete beside files the journal still needs.
    if (!fault.DataUnchanged()) set_.clear();
    throw;
  }
  set_.clear();
}

std::vector<std::string> BesideFiles(const std::vector<std::string_view>& targets) {
  std::vector<std::string> names;
  for (std::string_view target : targets) names.push_back(BesideName(target));
  return names;
}

}  // namespace ft
