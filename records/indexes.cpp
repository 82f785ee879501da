#include "records/indexes.h"

#include <algorithm>
#include <cmath>

#include "records/files.h"
#include "records/format.h"
#include "records/record_texts.h"

namespace ft {

namespace {

// A record number read from a zero-filled field, as a whole number.
int WholeNumber(std::string_view text) {
  const float value = std::round(NumberFromText(text));
  if (!(value > 0)) return 0;
  if (value > 2147483647.0f) return 0;
  return static_cast<int>(value);
}

// The binary search over entries 1..n: compare(i) < 0 when the key searched
// for lies before entry i, found(i) the record of entry i, the one compared
// last. Entries 1 and n are tested first; then each pass takes a mid
// strictly between lo and hi, so the search ends on any index, in order or
// not.
template <class Compare, class Found>
std::optional<int> SearchEntries(int n, Compare&& compare, Found&& found) {
  int c = compare(1);
  if (c < 0) return std::nullopt;
  if (c == 0) return found(1);
  if (n == 1) return std::nullopt;
  c = compare(n);
  if (c > 0) return std::nullopt;
  if (c == 0) return found(n);
  int lo = 1;
  int hi = n;
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    c = compare(mid);
    if (c == 0) return found(mid);
    if (c < 0) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string IdKey(float id) {
  const std::string text = std::string(IdIndexKeyField.Width(), ' ') + NumberToText(id);
  return text.substr(text.size() - IdIndexKeyField.Width());
}

std::string PackIdIndexEntry(const IdIndexEntry& entry) {
  return PadText(entry.key, IdIndexKeyField.width) +
         ZeroFill(static_cast<float>(entry.recordNumber), IdIndexRecordField.width);
}

IdIndexEntry UnpackIdIndexEntry(std::string_view text) {
  const std::string used = PadText(text, IdIndexUsed);
  return {std::string(IdIndexKeyField.In(used)), WholeNumber(IdIndexRecordField.In(used))};
}

std::string PackNameIndexEntry(const NameIndexEntry& entry) {
  return PadText(entry.name, NameIndexNameField.width) +
         PadText(entry.idKey, NameIndexKeyField.width) +
         ZeroFill(static_cast<float>(entry.recordNumber), NameIndexRecordField.width);
}

NameIndexEntry UnpackNameIndexEntry(std::string_view text) {
  const std::string used = PadText(text, NameIndexUsed);
  return {std::string(NameIndexNameField.In(used)), std::string(NameIndexKeyField.In(used)),
          WholeNumber(NameIndexRecordField.In(used))};
}

NameDirectory UnpackNameDirectory(const RecordTexts& texts) {
  const std::string record = JoinTexts(texts, NameDirectoryChunks);
  NameDirectory directory;
  for (std::size_t i = 0; i < directory.entries.size(); ++i) {
    const int entry = static_cast<int>(i) + 1;
    directory.entries[i].character = record[DirectoryCharacterField(entry).At()];
    // The start is a 16-bit integer; one outside that range is no start.
    const int start = WholeNumber(DirectoryStartField(entry).In(record));
    directory.entries[i].start = start <= 32767 ? start : 0;
  }
  return directory;
}

RecordTexts PackNameDirectory(const NameDirectory& directory) {
  std::string record;
  for (const auto& entry : directory.entries) {
    record.push_back(entry.character);
    record += ZeroFill(static_cast<float>(entry.start), DirectoryStartField(1).width);
  }
  return CutTexts(record, NameDirectoryChunks);
}

int NameDirectoryStart(const NameDirectory& directory, char c) {
  for (const auto& entry : directory.entries) {
    if (entry.character == c) return entry.start;
  }
  return 0;
}

std::optional<int> FindById(RecordFile& index, int n, std::string_view key) {
  if (n <= 0) return std::nullopt;
  const RecordKind kind{index.RecordLength(), {std::min(index.RecordLength(), IdIndexUsed)}};
  RecordTexts texts;
  // An entry beyond the end of the file (a counter that is too high) counts
  // as greater than every key, so the entries that are there are still found.
  bool present = false;
  IdIndexEntry last;  // the entry read last
  const auto compare = [&](int i) {
    present = ReadRecordAt(index, kind, i, texts) == 0;
    last = present ? UnpackIdIndexEntry(texts.chunks[0]) : IdIndexEntry{};
    return present ? key.compare(last.key) : -1;
  };
  const auto found = [&](int) -> std::optional<int> {
    if (last.recordNumber < 1) return std::nullopt;
    return last.recordNumber;
  };
  return SearchEntries(n, compare, found);
}

int IdIndexEntryRecord(std::string_view text) {
  if (text.size() < IdIndexRecordField.Behind()) return UnpackIdIndexEntry(text).recordNumber;
  return WholeNumber(IdIndexRecordField.In(text));
}

namespace {
constexpr auto EntryUsed = static_cast<std::size_t>(IdIndexUsed);
constexpr std::size_t KeyWidth = IdIndexKeyField.Width();
}  // namespace

IdIndexTable::IdIndexTable(RecordFile& index, int n) : n_(std::max(n, 0)) {
  const std::string_view bytes = index.ViewRecords(1, n_);
  const auto length = static_cast<std::size_t>(index.RecordLength());
  held_ = static_cast<int>(bytes.size() / length);
  entries_.reserve(static_cast<std::size_t>(held_) * EntryUsed);
  for (std::size_t at = 0; at < bytes.size(); at += length) {
    // An index of shorter records has blanks for the rest, as in a read.
    entries_ += PadText(bytes.substr(at, std::min(length, EntryUsed)), EntryUsed);
  }
  keys_.reserve(static_cast<std::size_t>(held_));
  for (int i = 1; i <= held_; ++i) keys_.push_back(KeyNumber(IdIndexKeyField.In(Entry(i))));
}

std::uint64_t IdIndexTable::KeyNumber(std::string_view key) {
  // The five characters as unsigned bytes, the first the most significant:
  // two keys compare as numbers as they compare as texts.
  std::uint64_t number = 0;
  for (char c : key.substr(0, KeyWidth)) number = (number << 8) | static_cast<unsigned char>(c);
  return number;
}

int IdIndexTable::Compare(std::string_view key, std::uint64_t keyNumber, int i) const {
  // An entry beyond the end of the file lies behind every key.
  if (i > held_) return -1;
  if (key.size() != KeyWidth) return key.compare(IdIndexKeyField.In(Entry(i)));
  const std::uint64_t entry = keys_[static_cast<std::size_t>(i - 1)];
  return keyNumber < entry ? -1 : keyNumber > entry ? 1 : 0;
}

std::string_view IdIndexTable::Entry(int i) const {
  return std::string_view(entries_).substr(static_cast<std::size_t>(i - 1) * EntryUsed, EntryUsed);
}

std::optional<int> IdIndexTable::Find(std::string_view key) const {
  if (n_ <= 0) return std::nullopt;
  // compare < 0: the key searched for lies before entry i. A key of five
  // characters (every IdKey) is compared as a number.
  const std::uint64_t keyNumber = KeyNumber(key);
  const bool asNumber = key.size() == KeyWidth;
  const auto compare = [&](int i) {
    if (!asNumber || i > held_) return Compare(key, keyNumber, i);
    const std::uint64_t entry = keys_[static_cast<std::size_t>(i - 1)];
    return keyNumber < entry ? -1 : keyNumber > entry ? 1 : 0;
  };
  const auto found = [&](int i) -> std::optional<int> {
    const int record = IdIndexEntryRecord(Entry(i));
    if (record < 1) return std::nullopt;
    return record;
  };
  return SearchEntries(n_, compare, found);
}

}  // namespace ft
