/*
 * Reads numbered fixed-length records through an InputFile. The text form of Read first gets the
 * whole record into record_, a buffer reused from call to call, and then cuts it up by the chunk
 * widths of the kind.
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
  // Records count from 1: with a length of 128, record 3 begins at byte 256.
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
    // The start is held to the record's end, as assign throws beyond it. With 10 bytes and widths
    // 4 and 8, the second chunk gets 6 bytes and 2 blanks, and the tail is empty.
    texts.chunks[i].assign(record_, std::min(at, length), width);
    texts.chunks[i].resize(width, ' ');
    at += width;
  }
  texts.tail.assign(record_, std::min(at, length));
  return true;
}

std::string InputRecords::Front(std::size_t size) {
  std::string bytes;
  file_.ReadAt(0, size, bytes);
  return bytes;
}

}  // namespace ft
