#pragma once
// Both indexes of a master file written in the order the record sort gives
// them. A program that replaces the masters as a whole (the purge, the
// restore) puts the new indexes in place with them already in order, so
// that a lookup never meets an index out of order whenever the run may be
// stopped; the sorts it still requests afterwards leave them as they are.
#include <string>
#include <vector>

#include "storage/record_file.h"

namespace ft {

// The packed entries of both indexes, one per master, in master order.
struct IndexEntries {
  std::vector<std::string> id;    // PackIdIndexEntry
  std::vector<std::string> name;  // PackNameIndexEntry

  // The entries of master n: its ID and its name as the master holds them.
  void Add(float idNumber, const std::string& fighterName, int n);
};

// Writes the entries, each index sorted by its characters, as records 1, 2,
// ... of the two files (new and empty).
void WriteSortedIndexes(RecordFile& idIndex, RecordFile& nameIndex, IndexEntries entries);

}  // namespace ft
