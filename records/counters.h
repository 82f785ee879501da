#pragma once
// The end-of-data counters: record 1 of "EOD28.DAT" / "EODH28.DAT", ten MBF
// singles in bytes 1-40; bytes 41-75 are carried as they were.
#include <array>
#include <filesystem>
#include <cstddef>
#include <string>

#include "storage/record_file.h"

namespace ft {

struct EndOfDataCounters {
  std::array<float, 10> counter{};  // counter[0] is counter 1; the slots are named below
  // Bytes 1-40 as read (those the file holds): a counter whose value is
  // unchanged is written back as these four bytes, which a single may not
  // hold exactly (the smallest MBF values) or not at all (the bytes behind
  // an exponent byte 0).
  std::string asRead;
  // Bytes 41-75, never interpreted: as read (those the file holds), carried
  // by every rewrite; blanks where there are none.
  std::string tail;
};

// The slots of the counters the programs use: the record count of each data
// file of the set. Slots 5 to 9 (counters 6 to 10) are carried as read.
inline constexpr std::size_t MasterCounter = 0;   // masters, also the entries of each index
inline constexpr std::size_t DetailCounter = 1;   // detail records, twelve per master
inline constexpr std::size_t SummaryCounter = 2;  // summaries, one per master
inline constexpr std::size_t CustomCounter = 3;   // custom-title records
inline constexpr std::size_t RatesCounter = 4;    // pay-rate records, one per master

// Reads record 1 without the end-of-file test: a counter whose bytes are not
// all in the file reads as 0, so a missing or empty file reads as all zeros.
EndOfDataCounters ReadCounters(RecordFile& file);
// Writes the ten counters and the tail as record 1.
void WriteCounters(RecordFile& file, const EndOfDataCounters& counters);
// Counter 1 rounded to a whole number and held as a 16-bit size (0..32767).
int IdIndexSize(const EndOfDataCounters& counters);

// The counters of the current set in dir (none where it has no counters
// file) with the record counts of a set of the given number of fire
// fighters: masters, detail records (twelve each), summaries and pay-rate
// records. Counter 4 counts the custom titles, which stay as they are;
// where the counters do not hold it, it is their number.
EndOfDataCounters CountersOfSet(const std::filesystem::path& dir, std::int64_t fighters);

}  // namespace ft
