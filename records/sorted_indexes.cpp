#include "records/sorted_indexes.h"

#include <algorithm>
#include <cstdint>

#include "records/files.h"
#include "records/indexes.h"

namespace ft {

void IndexEntries::Add(float idNumber, const std::string& fighterName, int n) {
  const std::string key = IdKey(idNumber);
  id.push_back(PackIdIndexEntry({key, n}));
  name.push_back(PackNameIndexEntry({fighterName, key, n}));
}

void WriteSortedIndexes(RecordFile& idIndex, RecordFile& nameIndex, IndexEntries entries) {
  // Every entry ends in its own record number, so no two are equal: the
  // order is the one the record sort gives, whatever the sort.
  std::sort(entries.id.begin(), entries.id.end());
  std::sort(entries.name.begin(), entries.name.end());
  for (std::size_t i = 0; i < entries.id.size(); ++i) {
    WriteRecordAt(idIndex, IdIndexKind, static_cast<std::int64_t>(i + 1), {{entries.id[i]}});
  }
  for (std::size_t i = 0; i < entries.name.size(); ++i) {
    WriteRecordAt(nameIndex, NameIndexKind, static_cast<std::int64_t>(i + 1), {{entries.name[i]}});
  }
}

}  // namespace ft
