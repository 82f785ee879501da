/*
 * Turns record numbers, counted from 1, into byte ranges of an InputFile. Single records go
 * through its window, while ReadRun reads many at once past it. The record count rests on the
 * length taken at opening, so a read that comes back short is a fault, not an end of file.
 */
#include "storage/input_records.h"

#include <algorithm>

#include "storage/fault.h"

namespace ft {

std::optional<InputRecords> InputRecords::Open(const std::filesystem::path& path,
                                               const RecordKind& kind) {
  std::optional<InputFile> file = InputFile::Open(path);
  if (!file) return std::nullopt;
  return InputRecords(std::move(*file), kind);
}

bool InputRecords::Read(std::int64_t n, std::string& record) {
  if (n < 1 || n > RecordCount()) return false;
  const auto length = static_cast<std::size_t>(kind_.length);
  file_.ReadAt((n - 1) * kind_.length, length, record);
  if (record.size() != length) {
    throw FileFault("cannot read " + file_.Path().filename().string() + ": record " +
                    std::to_string(n) + " is no longer whole (the file was cut while it was read)");
  }
  return true;
}

bool InputRecords::Read(std::int64_t n, RecordTexts& texts) {
  if (!Read(n, record_)) return false;
  const std::size_t length = record_.size();
  texts.chunks.resize(kind_.chunks.size());
  std::size_t at = 0;
  for (std::size_t i = 0; i < kind_.chunks.size(); ++i) {
    const auto width = static_cast<std::size_t>(kind_.chunks[i]);
    // Chunk widths may add up to more than the record: with 10 bytes and widths 4, 4, 4 the third
    // gets 2 bytes and 2 blanks, and the tail is empty. Without the min, assign would throw once
    // at passes the length.
    texts.chunks[i].assign(record_, std::min(at, length), width);
    texts.chunks[i].resize(width, ' ');
    at += width;
  }
  texts.tail.assign(record_, std::min(at, length));
  return true;
}

std::int64_t InputRecords::ReadRun(std::int64_t first, std::int64_t count, std::string& bytes) {
  if (first < 1 || count < 1) {
    bytes.clear();
    return 0;
  }
  // With 10 records, first 9 and count 5 give 2; first 12 gives -1, raised to 0, and nothing is
  // read.
  const std::int64_t whole = std::clamp<std::int64_t>(RecordCount() - (first - 1), 0, count);
  const auto length = static_cast<std::size_t>(kind_.length);
  const auto size = static_cast<std::size_t>(whole) * length;
  // Only what it grows by is filled before the read: the bytes are read
  // over what it held.
  if (bytes.size() < size) bytes.resize(size);
  const std::size_t got = file_.ReadInto((first - 1) * kind_.length, bytes.data(), size);
  bytes.resize(size);
  if (got != size) {
    // The first record not read whole: from record 5, 250 bytes of 100-byte records name record 7.
    throw FileFault("cannot read " + file_.Path().filename().string() + ": record " +
                    std::to_string(first + static_cast<std::int64_t>(got / length)) +
                    " is no longer whole (the file was cut while it was read)");
  }
  return whole;
}

std::string InputRecords::Front(std::size_t size) {
  std::string bytes;
  file_.ReadAt(0, size, bytes);
  return bytes;
}

}  // namespace ft
