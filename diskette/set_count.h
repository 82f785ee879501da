#pragma once
// Which diskette of its set a run is at, told on one row of every wait for
// a diskette. Writing, the wait names the diskette wanted and the number
// the estimate gave ("DISKETTE 2 OF 197"); reading, where the set's size
// is known only once its last diskette is read, it names the last diskette
// read ("DISKETTE 3 READ").
#include <string>

namespace ft {

// The row of the waits that no text of a wait screen uses.
inline constexpr int DisketteCountRow = 16;

enum class SetCounting {
  None,     // no set under way: the waits say nothing
  Writing,  // a back-up or a history transfer
  Reading,  // a restore or a history restore
};

struct DisketteSetCount {
  SetCounting counting = SetCounting::None;
  // Writing: the diskette wanted or being written, from 1. Reading: the
  // last diskette read from, 0 before the first is accepted.
  int diskette = 0;
  // Writing: the diskettes the estimate said the work needs (0 when none
  // was made).
  int estimated = 0;
};

// A set to be written from its first diskette on, with the estimate.
DisketteSetCount WritingSet(int estimated);
// A set to be read from its first diskette on.
DisketteSetCount ReadingSet();

// What the row says: "DISKETTE 2 OF 197"; past the estimate "DISKETTE 198
// (MORE THAN ESTIMATED)"; "DISKETTE 3 READ"; empty when there is nothing
// to say (no set, or nothing read yet).
std::string DisketteCountText(const DisketteSetCount& count);

}  // namespace ft
