// The training-hours detail record: the ID, the record code and the 168
// hours cells, each read from its own place as its (rounded) decimal value,
// whether it holds three digits as written or anything else, and written
// back there; the four bytes behind the cells come back byte for byte.
#include "records/detail.h"

#include "fuzz/support/record_checks.h"
#include "records/files.h"

using namespace ft;
using namespace ft::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<DetailRecord> details;
  const auto records = RoundTrip(DetailKind, AsText(data, size), [&](const RecordTexts& texts) {
    details.push_back(UnpackDetailRecord(texts));
    return PackDetailRecord(details.back());
  });
  for (std::size_t i = 0; i < records.size(); ++i) {
    const RecordRoundTrip& r = records[i];
    const DetailRecord& d = details[i];
    Check(d.IdNumber == NumberFromText(Before(r, DetailIdField)), "the ID reads as its value");
    CheckNumberField("detail ID", r, DetailIdField, d.IdNumber, Repack::KeepsValue);
    Check(d.RecordCode == RoundedValue(Before(r, DetailCodeField)),
          "the record code reads as its value");
    CheckNumberField("record code", r, DetailCodeField, static_cast<float>(d.RecordCode),
                     Repack::KeepsValue, Rounded);
    for (std::size_t k = 0; k < DetailCells; ++k) {
      const RecordField cell = CellField(static_cast<int>(k) + 1);
      if (d.cells[k] != RoundedValue(Before(r, cell))) {
        Fail("hours cell " + std::to_string(k + 1) + " \"" + Printable(Before(r, cell)) +
             "\" reads as " + std::to_string(d.cells[k]));
      }
      CheckNumberField("hours cell", r, cell, static_cast<float>(d.cells[k]), Repack::KeepsValue,
                       Rounded);
    }
    CheckBytesBehind("bytes 512-515 of the detail record", r, DetailUsed, DetailLength);
  }
  return 0;
}
