// The name directory "ALF28001.DAT": each of its 94 entries is a character
// that comes back byte for byte and a start read as a 16-bit record number
// (0 outside that range) that comes back as its value; the six bytes behind
// the entries come back as they were.
#include "fuzz/support/record_checks.h"
#include "records/files.h"
#include "records/indexes.h"

using namespace ft;
using namespace ft::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<NameDirectory> directories;
  const auto records =
      RoundTrip(NameDirectoryKind, AsText(data, size), [&](const RecordTexts& texts) {
        directories.push_back(UnpackNameDirectory(texts));
        RecordTexts packed = PackNameDirectory(directories.back());
        packed.tail = texts.tail;
        return packed;
      });
  for (std::size_t i = 0; i < records.size(); ++i) {
    const RecordRoundTrip& r = records[i];
    for (std::size_t e = 0; e < NameDirectoryEntries; ++e) {
      const auto& entry = directories[i].entries[e];
      const RecordField character = DirectoryCharacterField(static_cast<int>(e) + 1);
      const RecordField start = DirectoryStartField(static_cast<int>(e) + 1);
      Check(entry.character == r.before[character.At()], "an entry's character reads as it is");
      const int rounded = RoundedValue(Before(r, start));
      Check(entry.start == (rounded > 0 && rounded <= 32767 ? rounded : 0),
            "an entry's start reads as its value, 0 outside 1..32767");
      Check(NameDirectoryStart(directories[i], entry.character) >= 0,
            "a start looked up is a record number or 0");
      CheckTextField("directory character", r, character);
      CheckNumberField("directory start", r, start, static_cast<float>(entry.start),
                       Repack::KeepsFittingValue);
    }
    CheckBytesBehind("bytes 565-570 of the name directory", r, NameDirectoryUsed,
                     NameDirectoryLength);
  }
  return 0;
}
