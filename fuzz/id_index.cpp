// The ID index: each entry's key comes back byte for byte and its record
// number as its value; and FindById, on any index and any count, ends, and
// gives only the record number of an entry that holds the key searched for,
// finding it wherever the entries are in order.
//
// Input: the count searched (first byte, taken from the records present:
// fewer, as many, or more), the key (the next five bytes), then the index.
#include <algorithm>
#include <optional>

#include "fuzz/support/record_checks.h"
#include "records/files.h"
#include "records/indexes.h"

using namespace ft;
using namespace ft::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  const std::string_view input = AsText(data, size);
  const int countShift = static_cast<signed char>(data[0]) % 4;  // -3..3
  const std::string key(input.substr(1, 5));
  const std::string_view index = input.substr(6);

  std::vector<IdIndexEntry> entries;
  const auto records = RoundTrip(IdIndexKind, index, [&](const RecordTexts& texts) {
    entries.push_back(UnpackIdIndexEntry(texts.chunks[0]));
    return RecordTexts{{PackIdIndexEntry(entries.back())}, texts.tail};
  });
  for (std::size_t i = 0; i < records.size(); ++i) {
    const RecordRoundTrip& r = records[i];
    Check(entries[i].key == Before(r, IdIndexKeyField), "the key reads as its characters");
    const int rounded = RoundedValue(Before(r, IdIndexRecordField));
    Check(entries[i].recordNumber == (rounded > 0 ? rounded : 0),
          "the record number reads as its value, 0 when not above 0");
    CheckTextField("ID key", r, IdIndexKeyField);
    CheckNumberField("record number", r, IdIndexRecordField,
                     static_cast<float>(entries[i].recordNumber), Repack::KeepsFittingValue);
    CheckBytesBehind("bytes 12-13 of the ID index entry", r, IdIndexUsed, IdIndexLength);
  }

  const int present = static_cast<int>(entries.size());
  const int n = std::max(0, present + countShift);
  std::optional<int> found;
  {
    static const std::filesystem::path folder = FreshFolder("id_index");
    WriteBytes(folder / "KWR28001.IDX", index);
    RecordFile file = RecordFile::Open(folder / "KWR28001.IDX", IdIndexKind.length);
    found = FindById(file, n, key);
  }
  // The entries searched: those among the first n that are in the file.
  const std::size_t searched = static_cast<std::size_t>(std::min(n, present));
  bool holds = false;       // an entry searched holds the key with that record number
  bool everyUsable = true;  // every entry with the key has a record number
  bool anyWithKey = false;
  for (std::size_t i = 0; i < searched; ++i) {
    if (entries[i].key != key) continue;
    anyWithKey = true;
    if (entries[i].recordNumber < 1) everyUsable = false;
    if (found && entries[i].recordNumber == *found) holds = true;
  }
  if (found) Check(holds, "FindById gives the record number of an entry that holds the key");
  bool inOrder = true;
  for (std::size_t i = 1; i < searched; ++i) {
    if (entries[i - 1].key > entries[i].key) inOrder = false;
  }
  if (inOrder && anyWithKey && everyUsable) {
    Check(found.has_value(), "FindById finds a key that an index in order holds");
  }
  return 0;
}
