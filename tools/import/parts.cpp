/*
 * Plans the parts once, in the constructor, then walks them forward: At moves on to the part that
 * holds a position, and ReadNext reads all the files again, keeping only that part's values. The
 * order, counts and ends stay fixed after the constructor, while next_ and part_ move together. An
 * earlier part can be reached only through Restart.
 */
#include "tools/import/parts.h"

#include <ostream>

#include "tools/import/read_files.h"
#include "tools/import/values.h"

namespace ft::importer {

Parts::Parts(const ImportOptions& options, const Changes& whole, const Department& into,
             const std::vector<int>& newIds, std::int64_t budget, std::int64_t faults,
             const ImportHooks& hooks)
    : options_(options), hooks_(hooks), firstFaults_(faults) {
  std::vector<char> placed(MostId + 1, 0);
  const auto place = [&](int id) {
    order_.push_back(id);
    if (id != 0) placed[static_cast<std::size_t>(id)] = 1;
  };
  // A master takes the changes of its ID where it is the one master with it.
  for (std::int64_t s = 1; s <= into.masters; ++s) {
    const int id = into.idOf[static_cast<std::size_t>(s - 1)];
    // A master that takes nothing still gets a position, as 0, so that positions stay equal to
    // record numbers. Changes for an ID that several masters share are not marked as placed here,
    // so the last loop puts them at the end and their values are still checked.
    const bool takes = id != 0 && into.RecordOf(id) == s && into.MastersWith(id) == 1 &&
                       whole.For(id) != nullptr;
    place(takes ? id : 0);
    idle_ += takes ? 0 : 1;
  }
  for (const int id : newIds) place(id);
  for (const FighterChanges& f : whole.Fighters()) {
    if (placed[static_cast<std::size_t>(f.id)] == 0) place(f.id);
  }
  std::int64_t bytes = 0;
  for (std::size_t i = 0; i < order_.size(); ++i) {
    counts_.push_back(order_[i] != 0 ? whole.CountOf(order_[i]) : ValueCount{});
    const std::int64_t more = Changes::BytesOf(counts_.back());
    // With a budget of 100 and sizes 60, 30 and 20, the first part ends at index 2 (90 bytes) and
    // the third fire fighter opens the next. Testing bytes > 0 lets one larger than the budget
    // have a part alone, with no empty part before it.
    if (bytes > 0 && bytes + more > budget) {
      ends_.push_back(i);
      bytes = 0;
    }
    bytes += more;
  }
  ends_.push_back(order_.size());
}

const Changes& Parts::At(std::int64_t p) {
  const auto i = static_cast<std::size_t>(p - 1);
  // part_ is tested first, as next_ is 0 before the first reading and next_ - 1 would wrap.
  while (!part_ || i >= ends_[next_ - 1]) {
    if (next_ == ends_.size()) throw ImportFault("a position beyond the parts of the files");
    ReadNext();
    if (!faults_.empty()) throw FaultsInPart{};
  }
  return *part_;
}

void Parts::ReadRest() {
  while (next_ < ends_.size()) ReadNext();
  part_.reset();
}

void Parts::Restart() {
  part_.reset();
  next_ = 0;
}

void Parts::ReadNext() {
  const std::size_t from = next_ == 0 ? 0 : ends_[next_ - 1];
  const std::size_t to = ends_[next_];
  Keeping keeping;
  keeping.only.assign(MostId + 1, 0);
  for (std::size_t i = from; i < to; ++i) {
    if (order_[i] == 0) continue;
    keeping.only[static_cast<std::size_t>(order_[i])] = 1;
    keeping.cells += counts_[i].cells;
    keeping.rates += counts_[i].rates;
    keeping.names += counts_[i].names;
  }
  // The values of the part before go first.
  part_.reset();
  part_.emplace(std::move(keeping));
  // Every fault of the rows was told by the first reading.
  std::ostream none(nullptr);
  FaultLog quiet(options_.files, none);
  ReadFiles(options_.files, options_.encoding, options_.delimiter, *part_, quiet);
  std::vector<Fault> faults = part_->Settle(quiet);
  // Read again, the files name the same IDs with as many values each.
  bool same = quiet.Count() == firstFaults_ && part_->Fighters().size() == order_.size() - idle_;
  // Counts are compared at every position with an ID, not just this part's, so a change anywhere
  // in the counts stops the import.
  for (std::size_t i = 0; i < order_.size() && same; ++i) {
    same = order_[i] == 0 || SameCount(part_->CountOf(order_[i]), counts_[i]);
  }
  if (!same) {
    throw ImportFault(
        "the files changed while they were read; nothing was written, import them again");
  }
  for (Fault& fault : faults) faults_.push_back(std::move(fault));
  ++next_;
  hooks_.Reached("part read");
}

}  // namespace ft::importer
