/*
 * Reads a file of fixed-length records by number, giving the raw bytes of each.
 */
#include "tools/check/record_stream.h"

#include "storage/fault.h"

namespace ft::checker {

std::optional<RecordStream> RecordStream::Open(const std::filesystem::path& path,
                                               int recordLength) {
  std::optional<InputFile> file = InputFile::Open(path);
  if (!file) return std::nullopt;
  return RecordStream(std::move(*file), recordLength);
}

// Gives false outside 1..Count(), so a loop counting up from 1 can end on it. A short read inside
// that range throws instead, and is not mistaken for the end.
bool RecordStream::Read(std::int64_t n, std::string& record) {
  if (n < 1 || n > Count()) return false;
  const auto length = static_cast<std::size_t>(length_);
  file_.ReadAt((n - 1) * length_, length, record);
  if (record.size() != length) {
    throw FileFault("cannot read " + file_.Path().filename().string() + ": record " +
                    std::to_string(n) + " is no longer whole (the file was cut while it was read)");
  }
  return true;
}

std::string RecordStream::Front(std::size_t size) {
  std::string bytes;
  file_.ReadAt(0, size, bytes);
  return bytes;
}

}  // namespace ft::checker
