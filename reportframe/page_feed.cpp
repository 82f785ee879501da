#include "reportframe/page_feed.h"

#include "records/indexes.h"

namespace ft {

namespace {

// The master record number of ID index entry p.
std::int64_t IndexEntryMaster(ReportFrame& frame, std::int64_t p) {
  const std::string_view entry = frame.index.ViewRecords(p, 1);
  if (entry.empty()) throw frame.Damaged(frame.set.files.idIndex);
  const int n = IdIndexEntryRecord(entry);
  if (n < 1) throw frame.Damaged(frame.set.files.idIndex);
  return n;
}

}  // namespace

PageFeed::PageFeed(ReportFrame& frame, const Selection& selection)
    : frame_(frame), selection_(selection), walker_([this] { Walk(); }) {}

PageFeed::~PageFeed() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  walker_.join();
}

bool PageFeed::Hand(Batch batch) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stopping_ || ready_.size() < Ahead; });
  if (stopping_) return false;
  ready_.push_back(std::move(batch));
  lock.unlock();
  changed_.notify_all();
  return true;
}

void PageFeed::Walk() {
  // The deleted masters are passed over.
  Batch batch;
  try {
    const std::int64_t entries = frame_.index.RecordCount();
    for (std::int64_t p = 1; p <= entries; ++p) {
      FireFighter fighter = frame_.WalkFireFighter(IndexEntryMaster(frame_, p));
      if (fighter.deleted) continue;
      PageSums sums = AddUpPage(frame_, selection_, fighter);
      batch.pages.push_back({std::move(fighter), std::move(sums)});
      if (batch.pages.size() == BatchPages) {
        if (!Hand(std::move(batch))) return;
        batch = Batch{};
      }
    }
  } catch (...) {
    batch.stop = std::current_exception();
  }
  batch.last = true;
  Hand(std::move(batch));
}

std::optional<FeedPage> PageFeed::Next() {
  while (taken_ == taking_.pages.size()) {
    if (taking_.stop) std::rethrow_exception(std::exchange(taking_.stop, nullptr));
    if (ended_ || taking_.last) {
      ended_ = true;
      return std::nullopt;
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !ready_.empty(); });
    taking_ = std::move(ready_.front());
    ready_.pop_front();
    taken_ = 0;
    lock.unlock();
    changed_.notify_all();
  }
  return std::move(taking_.pages[taken_++]);
}

}  // namespace ft
