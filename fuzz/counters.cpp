// The end-of-data counters: "EOD28.DAT" of any length is read as ten MBF
// singles and the bytes behind them, and written back. A counter whose bytes
// are not all in the file reads as 0; every counter reads back as the value
// it had, and as the bytes it had wherever MBF and the single hold the same
// numbers (exponent byte 3 and above); the bytes behind the counters come
// back as they were, filled with blanks to the record's end.
#include "records/counters.h"

#include <bit>

#include "fuzz/support/fuzz_support.h"
#include "records/encoding.h"
#include "records/files.h"
#include "storage/files.h"

using namespace ft;
using namespace ft::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = FreshFolder("counters");
  const std::string_view bytes = AsText(data, size);
  WriteBytes(folder / "EOD28.DAT", bytes);
  EndOfDataCounters counters;
  {
    RecordFile file = RecordFile::Open(folder / "EOD28.DAT", CountersKind.length);
    counters = ReadCounters(file);
  }
  const std::string_view record = bytes.substr(0, CountersLength);
  const auto slot = [](std::size_t i) { return CounterField(static_cast<int>(i) + 1); };
  for (std::size_t i = 0; i < CounterCount; ++i) {
    const bool present = slot(i).Behind() <= record.size();
    const float expected = present ? FromMbf(slot(i).In(record)) : 0.0f;
    Check(
        std::bit_cast<std::uint32_t>(counters.counter[i]) == std::bit_cast<std::uint32_t>(expected),
        "a counter reads as its MBF value, or 0 where its bytes are missing");
  }
  Check(counters.tail == (record.size() > static_cast<std::size_t>(CountersUsed)
                              ? record.substr(CountersUsed)
                              : std::string_view()),
        "the bytes behind the counters are read as the file holds them");
  const int size16 = IdIndexSize(counters);
  Check(size16 >= 0 && size16 <= 32767, "the ID index size is a 16-bit size");

  {
    RecordFile file = CreateRecordFile(folder / "EOD28.NEW", CountersKind.length);
    WriteCounters(file, counters);
    file.Close();
  }
  const std::string written = ReadBytes(folder / "EOD28.NEW");
  Check(written.size() == static_cast<std::size_t>(CountersLength),
        "the counters are written as one record");
  for (std::size_t i = 0; i < CounterCount; ++i) {
    const std::string_view out = slot(i).In(written);
    if (FromMbf(out) != counters.counter[i]) {
      Fail("counter " + std::to_string(i + 1) + " is written back as another value");
    }
    const bool present = slot(i).Behind() <= record.size();
    const auto exponent = present ? static_cast<unsigned char>(record[slot(i).Behind() - 1]) : 0;
    if (exponent >= 3 && out != slot(i).In(record)) {
      Fail("counter " + std::to_string(i + 1) + " \"" + Printable(slot(i).In(record)) +
           "\" is written back as \"" + Printable(out) + "\"");
    }
  }
  std::string tail(counters.tail);
  tail.resize(static_cast<std::size_t>(CountersLength - CountersUsed), ' ');
  Check(written.substr(CountersUsed) == tail,
        "the bytes behind the counters come back, then blanks");
  return 0;
}
