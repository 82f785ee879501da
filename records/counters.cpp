/*
 * Reads and writes the end-of-data counters and derives the counts for a set of a given size. What
 * was read stays beside the values, so that WriteCounters can tell an unchanged counter from a
 * changed one and put its old bytes back. CountersOfSet starts from the counters on disk for the
 * same reason, then replaces the counts that follow from the number of fire fighters.
 */
#include "records/counters.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "records/counter_fields.h"
#include "records/detail_fields.h"
#include "records/encoding.h"
#include "records/files.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/input_records.h"

namespace ft {

namespace {
constexpr auto CountersBytes = static_cast<std::size_t>(CountersUsed);

// Counter slot i's field (counter i + 1).
constexpr RecordField SlotField(std::size_t i) { return CounterField(static_cast<int>(i) + 1); }
}  // namespace

EndOfDataCounters ReadCounters(RecordFile& file) {
  EndOfDataCounters counters;
  const std::string record = file.ReadRecordPart(1);
  const std::string_view bytes(record);
  // Stops at the first counter not wholly there: of 10 bytes, counters 1 and 2 are read and the
  // rest stay 0.
  for (std::size_t i = 0; i < counters.counter.size() && SlotField(i).Behind() <= bytes.size();
       ++i) {
    counters.counter[i] = FromMbf(SlotField(i).In(bytes));
  }
  counters.asRead = bytes.substr(0, CountersBytes);
  if (bytes.size() > CountersBytes) counters.tail = bytes.substr(CountersBytes);
  return counters;
}

void WriteCounters(RecordFile& file, const EndOfDataCounters& counters) {
  std::string record;
  record.reserve(static_cast<std::size_t>(file.RecordLength()));
  for (std::size_t i = 0; i < counters.counter.size(); ++i) {
    if (SlotField(i).Behind() <= counters.asRead.size()) {
      const std::string_view stored = SlotField(i).In(counters.asRead);
      // Compared bit by bit, since == would take -0 for 0 and so miss a change.
      if (std::bit_cast<std::uint32_t>(FromMbf(stored)) ==
          std::bit_cast<std::uint32_t>(counters.counter[i])) {
        record += stored;
        continue;
      }
    }
    const auto bytes = ToMbf(counters.counter[i]);
    if (!bytes) {
      // Thrown before WriteRecord is reached, so record 1 is still as it was.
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
  // Written as a negation so that NaN also gives 0. The upper limit must be tested before the
  // cast, which is undefined for a float outside int: 40000 gives 32767.
  if (!(n > 0)) return 0;
  if (n > 32767) return 32767;
  return static_cast<int>(n);
}

EndOfDataCounters CountersOfSet(const std::filesystem::path& dir, std::int64_t fighters) {
  EndOfDataCounters counters;
  const FileState state = StateOf(dir / CurrentSet.counters);
  if (state.kind == FileKind::File) {
    RecordFile file = RecordFile::Open(dir / CurrentSet.counters, CountersKind.length);
    counters = ReadCounters(file);
    file.Close();
  }
  // Counter 4 takes bytes 13 to 16, so a file shorter than 16 bytes does not hold it and the
  // custom titles are counted instead, as 0 where their file cannot be had.
  if (state.kind != FileKind::File || state.length < 16) {
    const std::optional<InputRecords> custom =
        InputRecords::Open(dir / CurrentSet.custom, CustomKind);
    counters.counter[CustomCounter] = static_cast<float>(custom ? custom->RecordCount() : 0);
  }
  // Set last, over whatever was read: 50 fire fighters give 50 masters, 600 detail records, 50
  // summaries and 50 pay-rate records.
  counters.counter[MasterCounter] = static_cast<float>(fighters);
  counters.counter[DetailCounter] = static_cast<float>(DetailGroupSize * fighters);
  counters.counter[SummaryCounter] = static_cast<float>(fighters);
  counters.counter[RatesCounter] = static_cast<float>(fighters);
  return counters;
}

}  // namespace ft
