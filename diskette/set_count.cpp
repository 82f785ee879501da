/*
 * Makes the starting count for writing or reading a diskette set and words it for the screen, with
 * empty text where no line is due.
 */
#include "diskette/set_count.h"

namespace ft {

DisketteSetCount WritingSet(int estimated) { return {SetCounting::Writing, 1, estimated}; }

// Starts at 0, unlike writing's 1, so no line appears until the count moves on.
DisketteSetCount ReadingSet() { return {SetCounting::Reading, 0, 0}; }

std::string DisketteCountText(const DisketteSetCount& count) {
  const std::string number = std::to_string(count.diskette);
  switch (count.counting) {
    case SetCounting::Writing:
      if (count.estimated <= 0) return "DISKETTE " + number;
      // Estimated 3: diskette 3 gives "DISKETTE 3 OF 3", diskette 4 "DISKETTE 4 (MORE THAN
      // ESTIMATED)".
      if (count.diskette > count.estimated) return "DISKETTE " + number + " (MORE THAN ESTIMATED)";
      return "DISKETTE " + number + " OF " + std::to_string(count.estimated);
    case SetCounting::Reading:
      if (count.diskette <= 0) return {};
      return "DISKETTE " + number + " READ";
    case SetCounting::None:
      break;
  }
  return {};
}

}  // namespace ft
