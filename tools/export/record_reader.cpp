/*
 * Fetches fixed-length records by number, counted from 1, and cuts each into the chunk widths of
 * its kind, with the bytes left over as the tail.
 */
#include "tools/export/record_reader.h"

#include <algorithm>

#include "storage/fault.h"

namespace ft::exporter {

std::optional<RecordReader> RecordReader::Open(const std::filesystem::path& path,
                                               const RecordKind& kind) {
  std::optional<InputFile> file = InputFile::Open(path);
  if (!file) return std::nullopt;
  return RecordReader(std::move(*file), kind);
}

bool RecordReader::Read(std::int64_t n, RecordTexts& texts) {
  if (n < 1 || n > RecordCount()) return false;
  const auto length = static_cast<std::size_t>(kind_.length);
  file_.ReadAt((n - 1) * kind_.length, length, record_);
  // Shorter than when it was opened: the file was cut meanwhile.
  if (record_.size() != length) {
    throw FileFault("cannot read " + file_.Path().filename().string() + ": record " +
                    std::to_string(n) + " is no longer whole");
  }
  texts.chunks.resize(kind_.chunks.size());
  std::size_t at = 0;
  for (std::size_t i = 0; i < kind_.chunks.size(); ++i) {
    const auto width = static_cast<std::size_t>(kind_.chunks[i]);
    // The start is held to the record's length because assign throws when it lies past the end.
    // With a length of 10 and chunks of 6 and 6, the second takes the 4 bytes left and resize adds
    // 2 blanks.
    texts.chunks[i].assign(record_, std::min(at, length), width);
    texts.chunks[i].resize(width, ' ');
    at += width;
  }
  texts.tail.assign(record_, std::min(at, length));
  return true;
}

std::string RecordReader::Front(std::size_t size) {
  std::string bytes;
  file_.ReadAt(0, size, bytes);
  return bytes;
}

}  // namespace ft::exporter
