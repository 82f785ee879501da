#pragma once
// The end-of-data counters: record 1 of "EOD28.DAT" / "EODH28.DAT", ten MBF
// singles in bytes 1-40; bytes 41-75 are carried as they were.
#include <array>
#include <string>

#include "storage/record_file.h"

namespace ft {

struct EndOfDataCounters {
  std::array<float, 10> counter{};  // counter[0] is counter 1 (masters)
  // Bytes 41-75, never interpreted: as read (those the file holds), carried
  // by every rewrite; blanks where there are none.
  std::string tail;
};

// Reads record 1 without the end-of-file test: a counter whose bytes are not
// all in the file reads as 0, so a missing or empty file reads as all zeros.
EndOfDataCounters ReadCounters(RecordFile& file);
// Writes the ten counters and the tail as record 1.
void WriteCounters(RecordFile& file, const EndOfDataCounters& counters);
// Counter 1 rounded to a whole number and held as a 16-bit size (0..32767).
int IdIndexSize(const EndOfDataCounters& counters);

}  // namespace ft
