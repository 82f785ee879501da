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
    for (int i = 1; i <= AchievementTitles; ++i) {
      Check(record.AchievementTitle[static_cast<std::size_t>(i - 1)] ==
                AchievementTitleField(i).In(text),
            "achievement title read");
    }
    for (int k = 1; k <= CategoryTitles; ++k) {
      Check(record.CategoryTitle[static_cast<std::size_t>(k - 1)] == CategoryTitleField(k).In(text),
            "category title read");
    }
    for (int m = 1; m <= McsMonths; ++m) {
      const ControlRecord::Month& month = record.McsMonth[static_cast<std::size_t>(m - 1)];
      Check(month.number == McsMonthNumberField(m).In(text), "month number read");
      Check(month.abbreviation == McsMonthAbbreviationField(m).In(text), "month name read");
    }
    return PackControlRecord(record);
  });
  for (const RecordRoundTrip& r : records) CheckBytesBehind("control record", r, 0, ControlLength);
  return 0;
}
