#pragma once
// The ID index (13-byte entries), the name index (33-byte entries), the
// name directory "ALF28001.DAT" and the binary search by ID.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/index_fields.h"
#include "storage/record_file.h"

namespace ft {

// The ID as a 5-character text right-aligned in blanks: 42 -> "   42".
std::string IdKey(float id);

struct IdIndexEntry {
  std::string key;   // IdKey, 5 characters
  int recordNumber;  // the master's record number
};
std::string PackIdIndexEntry(const IdIndexEntry& entry);  // 11 characters
IdIndexEntry UnpackIdIndexEntry(std::string_view text);

struct NameIndexEntry {
  std::string name;   // FighterName, 20 characters
  std::string idKey;  // IdKey, 5 characters
  int recordNumber;
};
std::string PackNameIndexEntry(const NameIndexEntry& entry);  // 31 characters
NameIndexEntry UnpackNameIndexEntry(std::string_view text);

struct NameDirectory {
  struct Entry {
    char character = ' ';
    int start = 0;  // record number in the name index; 0 when none
  };
  std::array<Entry, NameDirectoryEntries> entries{};
};
NameDirectory UnpackNameDirectory(const RecordTexts& texts);
RecordTexts PackNameDirectory(const NameDirectory& directory);
// The start given by the first entry whose character is c, or 0.
int NameDirectoryStart(const NameDirectory& directory, char c);

// Binary search of the first n entries of an ID index for key. Returns the
// master's record number, or std::nullopt when not found (also when the
// index is not in order: the search never loops).
std::optional<int> FindById(RecordFile& index, int n, std::string_view key);

// The master's record number of an ID index entry's text (at least its 11
// characters), as UnpackIdIndexEntry reads it, without taking it apart.
int IdIndexEntryRecord(std::string_view text);

// The first n entries of an ID index held whole, read in one go: at most
// 32,767 entries of 11 characters, a few hundred KB. The walks that look up
// a fire fighter for every master or detail group search it in memory and
// get what FindById gives on the file, also on an index out of order or
// one shorter than n (the entries beyond its end count as greater than
// every key). The index must not change while the table is held.
class IdIndexTable {
 public:
  IdIndexTable() = default;
  IdIndexTable(RecordFile& index, int n);

  // As FindById(index, n, key).
  std::optional<int> Find(std::string_view key) const;

 private:
  // The used characters of entry i at 11 * (i - 1).
  std::string_view Entry(int i) const;

  // Entry i's key (its first five characters) as a number that orders as
  // the characters do, at keys_[i - 1].
  static std::uint64_t KeyNumber(std::string_view key);
  int Compare(std::string_view key, std::uint64_t keyNumber, int i) const;

  std::string entries_;
  std::vector<std::uint64_t> keys_;
  int held_ = 0;  // the entries the file holds of the first n
  int n_ = 0;
};

}  // namespace ft
