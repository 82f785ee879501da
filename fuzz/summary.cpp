// The summary and custom-title records are carried as blocks, never
// interpreted: read and written back, they are what they were.
#include "fuzz/support/record_checks.h"
#include "records/files.h"
#include "records/rates.h"

using namespace ft;
using namespace ft::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte chooses the file: even the summaries, odd the custom titles.
  const RecordKind& kind = data[0] % 2 == 0 ? SummaryKind : CustomKind;
  const auto records = RoundTrip(kind, AsText(data + 1, size - 1), [](const RecordTexts& texts) {
    const SummaryRecord summary{texts.chunks[0]};
    return RecordTexts{{summary.text}, texts.tail};
  });
  for (const RecordRoundTrip& r : records) {
    CheckTextField("summary record", r, 0, static_cast<std::size_t>(kind.length));
  }
  return 0;
}
