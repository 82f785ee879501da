/*
 * Reads and writes the ten end-of-data counters as one record. The bytes read travel with the
 * values, so that a rewrite re-encodes only the counters that were changed.
 */
#include "records/counters.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "records/encoding.h"
#include "storage/fault.h"

namespace ft {

namespace {
constexpr std::size_t CountersBytes = 40;  // ten counters of 4 bytes
}

EndOfDataCounters ReadCounters(RecordFile& file) {
  EndOfDataCounters counters;
  const std::string record = file.ReadRecordPart(1);
  const std::string_view bytes(record);
  // Stops at the last whole counter: 10 bytes give counters 1 and 2, and the rest stay 0.
  for (std::size_t i = 0; i < counters.counter.size() && 4 * i + 4 <= bytes.size(); ++i) {
    counters.counter[i] = FromMbf(bytes.substr(4 * i, 4));
  }
  counters.asRead = bytes.substr(0, CountersBytes);
  if (bytes.size() > CountersBytes) counters.tail = bytes.substr(CountersBytes);
  return counters;
}

void WriteCounters(RecordFile& file, const EndOfDataCounters& counters) {
  std::string record;
  record.reserve(static_cast<std::size_t>(file.RecordLength()));
  for (std::size_t i = 0; i < counters.counter.size(); ++i) {
    if (4 * i + 4 <= counters.asRead.size()) {
      const std::string_view stored = std::string_view(counters.asRead).substr(4 * i, 4);
      // Compared bit by bit, so even a change from 0 to -0 counts as one.
      if (std::bit_cast<std::uint32_t>(FromMbf(stored)) ==
          std::bit_cast<std::uint32_t>(counters.counter[i])) {
        record += stored;
        continue;
      }
    }
    const auto bytes = ToMbf(counters.counter[i]);
    if (!bytes) {
      // Thrown before WriteRecord, so record 1 stays as it was.
      throw Fault("counter " + std::to_string(i + 1) + " of " + file.Path().filename().string() +
                  " cannot be stored: value out of range");
    }
    record += *bytes;
  }
  record += counters.tail;
  file.WriteRecord(1, record);
}

int IdIndexSize(const EndOfDataCounters& counters) {
  const float n = std::round(counters.counter[MasterCounter]);
  // Written this way round so that a NaN gives 0 as well; 40000 gives 32767.
  if (!(n > 0)) return 0;
  if (n > 32767) return 32767;
  return static_cast<int>(n);
}

}  // namespace ft
