#pragma once
// The pages of a list of every fire fighter, read ahead: a thread of its
// own walks the ID index, finds each fire fighter and reads and adds up
// the detail group of each page while the pages before it are printed. The
// pages come in the order of the index, and whatever stopped the walk
// (a damaged set, a failed read) comes where the walk met it.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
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

  // The next page in the order of the index, none after the last; throws
  // what stopped the walk at the place it did.
  std::optional<FeedPage> Next();

 private:
  // Pages are handed over this many at a time, at most Ahead batches ahead.
  static constexpr std::size_t BatchPages = 16;
  static constexpr std::size_t Ahead = 2;

  struct Batch {
    std::vector<FeedPage> pages;
    std::exception_ptr stop;  // after the pages: what ended the walk
    bool last = false;        // the walk ended behind these pages
  };

  void Walk();
  // Hands a batch over; false when the feed is being stopped.
  bool Hand(Batch batch);

  ReportFrame& frame_;
  const Selection& selection_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Batch> ready_;
  bool stopping_ = false;
  Batch taking_;           // the batch Next takes its pages from
  std::size_t taken_ = 0;  // pages of taking_ already given
  bool ended_ = false;     // the last batch was taken whole
  std::thread walker_;     // last: started when everything else is there
};

}  // namespace ft
