#pragma once
// A file of fixed-length records read as raw bytes, through storage's
// read-only file: the check never creates or changes a file. Walks go
// forward through the read window, so a large file costs a few large reads.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "storage/input_file.h"

namespace ft::checker {

class RecordStream {
 public:
  // std::nullopt when nothing stands at path. Throws FileFault when
  // something does that cannot be opened for reading.
  static std::optional<RecordStream> Open(const std::filesystem::path& path, int recordLength);

  std::int64_t Bytes() const { return file_.Length(); }
  // Whole records: a partly present last record does not count.
  std::int64_t Count() const { return file_.Length() / length_; }

  // Record n (from 1) whole; false when it is not whole in the file. Throws
  // FileFault when it cannot be read, or the file was cut meanwhile.
  bool Read(std::int64_t n, std::string& record);
  // The first bytes of the file, as many as it holds of them (up to size).
  std::string Front(std::size_t size);

 private:
  RecordStream(InputFile file, int recordLength) : file_(std::move(file)), length_(recordLength) {}
  InputFile file_;
  int length_;
};

}  // namespace ft::checker
