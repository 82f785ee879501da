#pragma once
// The pages of a list of every fire fighter, read ahead: a thread of its
// own walks the ID index, finds each fire fighter and reads and adds up
// the detail group of each page while the pages before it are printed. The
// pages come in the order of the index, and whatever stopped the walk
// (a damaged set, a failed read) comes where the walk met it.
#include <array>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "reportframe/frame.h"
#include "reportframe/page_sums.h"
#include "reportframe/selection.h"

namespace ft {

struct FeedPage {
  FireFighter fighter;
  PageSums sums;
};

class PageFeed {
 public:
  // While the feed lives, only its thread reads the index, master, pay-rate
  // and detail files of the frame.
  PageFeed(ReportFrame& frame, const Selection& selection);
  // Stops the walk where it is and waits for its thread.
  ~PageFeed();
  PageFeed(const PageFeed&) = delete;
  PageFeed& operator=(const PageFeed&) = delete;

  // The next page in the order of the index (valid until the next call),
  // none after the last; throws what stopped the walk at the place it did.
  const FeedPage* Next();

 private:
  // Pages go over a batch at a time. The batches are made before the walk
  // starts and used in turn, so that the walk allocates nothing.
  static constexpr std::size_t BatchPages = 16;
  static constexpr std::size_t Batches = 3;

  struct Batch {
    std::vector<FeedPage> pages;  // BatchPages of them, the first count filled
    std::size_t count = 0;
    std::exception_ptr stop;  // after the pages: what ended the walk
    bool last = false;        // the walk ended behind these pages
  };

  void Walk();
  // Waits until batch number n (from 0) may be filled; false when the feed
  // is being stopped.
  bool Free(std::uint64_t n);
  void Hand();

  ReportFrame& frame_;
  const Selection& selection_;
  std::array<Batch, Batches> batches_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t handed_ = 0;    // batches filled
  std::uint64_t released_ = 0;  // batches printed
  bool stopping_ = false;
  // The printing side: the batch it takes pages from, and the next page.
  std::uint64_t taking_ = 0;
  std::size_t taken_ = 0;
  bool holding_ = false;  // batch taking_ is the printing side's
  bool ended_ = false;
  std::thread walker_;  // last: started when everything else is there
};

}  // namespace ft
