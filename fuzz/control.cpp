// The control record: every one of its 186 bytes is a text field, so a record
// unpacked and packed again is the record it was, byte for byte, and each
// title and month is read from its own place.
#include "records/control.h"

#include "fuzz/support/record_checks.h"
#include "records/files.h"

using namespace ft;
using namespace ft::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto records = RoundTrip(ControlKind, AsText(data, size), [](const RecordTexts& texts) {
    const ControlRecord record = UnpackControlRecord(texts);
    const std::string& text = texts.chunks[0];
    for (std::size_t i = 0; i < 8; ++i) {
      Check(record.AchievementTitle[i] == text.substr(8 * i, 8), "achievement title read");
    }
    for (std::size_t k = 0; k < 28; ++k) {
      Check(record.CategoryTitle[k] == text.substr(64 + 4 * k, 4), "category title read");
    }
    for (std::size_t m = 0; m < 2; ++m) {
      Check(record.McsMonth[m].number == text.substr(176 + 5 * m, 2), "month number read");
      Check(record.McsMonth[m].abbreviation == text.substr(178 + 5 * m, 3), "month name read");
    }
    return PackControlRecord(record);
  });
  for (const RecordRoundTrip& r : records) CheckTextField("control record", r, 0, 200);
  return 0;
}
