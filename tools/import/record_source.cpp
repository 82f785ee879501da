/*
 * Reads records by number from a file of fixed-length records: Bytes fetches one whole into a
 * buffer the object owns, and Read cuts that buffer into texts.
 */
#include "tools/import/record_source.h"

#include "storage/fault.h"

namespace ft::importer {

std::optional<RecordSource> RecordSource::Open(const std::filesystem::path& path,
                                               const RecordKind& kind) {
  std::optional<InputFile> file = InputFile::Open(path);
  if (!file) return std::nullopt;
  return RecordSource(std::move(*file), kind);
}

// The reference is to record_, which the next Bytes or Read overwrites; copy what must last
// longer.
const std::string& RecordSource::Bytes(std::int64_t n) {
  const auto length = static_cast<std::size_t>(kind_.length);
  // Records count from 1, so with a length of 100 record 3 starts at byte 200.
  if (n >= 1 && n <= RecordCount()) file_.ReadAt((n - 1) * kind_.length, length, record_);
  // Beyond the end, or shorter than when it was opened: the file was cut meanwhile.
  if (n < 1 || n > RecordCount() || record_.size() != length) {
    throw FileFault("cannot read " + file_.Path().filename().string() + ": it holds no record " +
                    std::to_string(n));
  }
  return record_;
}

void RecordSource::Read(std::int64_t n, RecordTexts& texts) {
  const std::string& record = Bytes(n);
  texts.chunks.resize(kind_.chunks.size());
  std::size_t at = 0;
  for (std::size_t i = 0; i < kind_.chunks.size(); ++i) {
    const auto width = static_cast<std::size_t>(kind_.chunks[i]);
    texts.chunks[i].assign(record, at, width);
    at += width;
  }
  // The tail is whatever the chunks leave, up to the record's end.
  texts.tail.assign(record, at);
}

}  // namespace ft::importer
