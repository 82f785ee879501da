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
    std::size_t at = 0;
    for (int field = 1; field <= MasterFieldCount; ++field) {
      const auto width = static_cast<std::size_t>(MasterFieldWidth(field));
      const auto f = static_cast<std::size_t>(field - 1);
      const std::string name = "master field " + std::to_string(field);
      if (MasterFieldIsNumber(field)) {
        Check(master.number[f] == NumberFromText(r.before.substr(at, width)),
              "a number field of the master reads as its decimal value");
        CheckNumberField(name.c_str(), r, at, width, master.number[f], Repack::KeepsValue);
      } else {
        Check(master.text[f] == r.before.substr(at, width),
              "a text field of the master reads as its characters");
        CheckTextField(name.c_str(), r, at, width);
      }
      at += width;
    }
    Check(at == 508, "the master's fields fill bytes 1-508");
    CheckTextField("bytes 509-510 of the master", r, 508, 2);
  }
  return 0;
}
