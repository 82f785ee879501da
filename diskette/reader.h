#pragma once
// A diskette file opened for reading only: restoring never writes to the
// diskette (it may be write-protected), and a file that is missing is
// reported as missing instead of being created on the diskette.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace ft {

class DisketteReader {
 public:
  // std::nullopt when the file is missing or cannot be opened for reading.
  static std::optional<DisketteReader> Open(const std::filesystem::path& path, int recordLength);

  DisketteReader(DisketteReader&&) = default;
  DisketteReader& operator=(DisketteReader&&) = default;

  int RecordLength() const { return recordLength_; }
  // Whole records present: a partly present last record does not count.
  std::int64_t RecordCount() const { return size_ / recordLength_; }
  // Reads record n (1-based) into record; false beyond the end. Throws
  // FileFault when the diskette cannot be read.
  bool Read(std::int64_t n, std::string& record);

 private:
  DisketteReader(std::ifstream in, std::filesystem::path path, int recordLength, std::int64_t size);
  std::ifstream in_;
  std::filesystem::path path_;
  int recordLength_ = 1;
  std::int64_t size_ = 0;
  std::int64_t next_ = 1;  // the record the stream stands at
};

}  // namespace ft
