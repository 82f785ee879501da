// The fire-fighter master: each of its 60 fields is read from its own place
// (a number as its decimal value, a text as its characters) and written back
// there; texts and the two bytes behind the fields come back byte for byte.
#include "records/master.h"

#include "fuzz/support/record_checks.h"
#include "records/files.h"

using namespace ft;
using namespace ft::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<MasterRecord> masters;
  const auto records = RoundTrip(MasterKind, AsText(data, size), [&](const RecordTexts& texts) {
    masters.push_back(UnpackMaster(texts));
    return PackMaster(masters.back());
  });
  for (std::size_t i = 0; i < records.size(); ++i) {
    const RecordRoundTrip& r = records[i];
    const MasterRecord& master = masters[i];
    int at = 0;
    for (std::size_t f = 0; f < MasterFields.size(); ++f) {
      const RecordField& field = MasterFields[f];
      Check(field.offset == at, "the master's fields follow each other without gaps");
      const std::string name = "master field " + std::to_string(f + 1);
      if (MasterFieldIsNumber(static_cast<int>(f) + 1)) {
        Check(master.number[f] == NumberFromText(Before(r, field)),
              "a number field of the master reads as its decimal value");
        CheckNumberField(name.c_str(), r, field, master.number[f], Repack::KeepsValue);
      } else {
        Check(master.text[f] == Before(r, field),
              "a text field of the master reads as its characters");
        CheckTextField(name.c_str(), r, field);
      }
      at = field.End();
    }
    Check(at == MasterUsed, "the master's fields fill bytes 1-508");
    CheckBytesBehind("bytes 509-510 of the master", r, MasterUsed, MasterLength);
  }
  return 0;
}
