#include "records/counters.h"

#include <cmath>

#include "records/encoding.h"
#include "storage/fault.h"

namespace ft {

EndOfDataCounters ReadCounters(RecordFile& file) {
  EndOfDataCounters counters;
  if (file.ByteLength() == 0) return counters;
  file.ReadRecordUnchecked(1);
  const std::string& buffer = file.Buffer();
  for (std::size_t i = 0; i < counters.counter.size(); ++i) {
    // A counter whose bytes are not all in the file reads as 0.
    if (static_cast<std::int64_t>(4 * i + 4) > file.ByteLength() || buffer.size() < 4 * i + 4)
      continue;
    counters.counter[i] = FromMbf(std::string_view(buffer).substr(4 * i, 4));
  }
  return counters;
}

void WriteCounters(RecordFile& file, const EndOfDataCounters& counters) {
  std::string& buffer = file.Buffer();
  for (std::size_t i = 0; i < counters.counter.size() && 4 * i + 4 <= buffer.size(); ++i) {
    const auto bytes = ToMbf(counters.counter[i]);
    if (!bytes) {
      throw Fault("counter " + std::to_string(i + 1) + " of " + file.Path().filename().string() +
                  " cannot be stored: value out of range");
    }
    buffer.replace(4 * i, 4, *bytes);
  }
  file.WriteRecord(1);
}

int IdIndexSize(const EndOfDataCounters& counters) {
  const float n = std::round(counters.counter[0]);
  if (!(n > 0)) return 0;
  if (n > 32767) return 32767;
  return static_cast<int>(n);
}

}  // namespace ft
