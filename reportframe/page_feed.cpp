/*
 * Reads and adds up the pages of the whole list on a second thread while the caller prints the
 * earlier ones. Walk fills a small ring of batches in turn and Hand counts each as filled; Next
 * takes the pages out and counts the batch as released, which lets Free give its slot back to the
 * walk. These two counts, kept under the mutex, decide which side owns a batch, so its pages are
 * used without the lock.
 */
#include "reportframe/page_feed.h"

#include "records/indexes.h"
#include "records/master.h"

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
    : frame_(frame), selection_(selection) {
  // What the walk needs is made here, before its thread starts.
  frame.HoldFireFighters();
  // The first reads of the index and the detail file make the buffers
  // their reads use, here too.
  frame.index.ViewRecords(1, 1);
  frame.detail.ViewRecords(1, 1);
  for (Batch& batch : batches_) {
    batch.pages.resize(BatchPages);
    for (FeedPage& page : batch.pages) page.fighter.name.reserve(MasterFighterName.Width());
  }
  walker_ = std::thread([this] { Walk(); });
}

PageFeed::~PageFeed() {
  {
    // The flag wakes a walk that waits in Free; one busy with a batch sees it at its next call
    // there.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  walker_.join();
}

bool PageFeed::Free(std::uint64_t n) {
  std::unique_lock lock(mutex_);
  // Batch n reuses the slot of batch n - 3: batch 3 must wait until released_ is 1, as 3 - 1 < 3.
  changed_.wait(lock, [&] { return stopping_ || n - released_ < Batches; });
  return !stopping_;
}

void PageFeed::Hand() {
  {
    const std::lock_guard lock(mutex_);
    ++handed_;
  }
  changed_.notify_all();
}

void PageFeed::Walk() {
  // The deleted masters are passed over.
  std::uint64_t n = 0;
  if (!Free(n)) return;
  Batch* batch = &batches_[0];
  batch->count = 0;
  try {
    const std::int64_t entries = frame_.index.RecordCount();
    for (std::int64_t p = 1; p <= entries; ++p) {
      FeedPage& page = batch->pages[batch->count];
      frame_.WalkFireFighter(IndexEntryMaster(frame_, p), page.fighter);
      // The count stays as it is, so the next entry overwrites this page.
      if (page.fighter.deleted) continue;
      page.sums = AddUpPage(frame_, selection_, page.fighter);
      if (++batch->count < BatchPages) continue;
      Hand();
      if (!Free(++n)) return;
      batch = &batches_[n % Batches];
      batch->count = 0;
    }
  } catch (...) {
    batch->stop = std::current_exception();
  }
  // Handed over even when partly filled, empty or ended by an exception; otherwise Next would wait
  // forever.
  batch->last = true;
  Hand();
}

const FeedPage* PageFeed::Next() {
  for (;;) {
    if (holding_) {
      Batch& batch = batches_[taking_ % Batches];
      if (taken_ < batch.count) return &batch.pages[taken_++];
      if (batch.stop) {
        ended_ = true;
        std::rethrow_exception(std::exchange(batch.stop, nullptr));
      }
      if (batch.last) ended_ = true;
      {
        const std::lock_guard lock(mutex_);
        holding_ = false;
        ++released_;
        ++taking_;
      }
      changed_.notify_all();
    }
    if (ended_) return nullptr;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return handed_ > taking_; });
    holding_ = true;
    taken_ = 0;
  }
}

}  // namespace ft
