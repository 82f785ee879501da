#pragma once
// A diskette file opened for reading only: restoring never writes to the
// diskette (it may be write-protected), and a file that is missing is
// reported as missing instead of being created on the diskette.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "storage/input_file.h"

namespace ft {

class DisketteReader {
 public:
  // std::nullopt when the file is missing or cannot be opened for reading.
  static std::optional<DisketteReader> Open(const std::filesystem::path& path, int recordLength);

  DisketteReader(DisketteReader&&) = default;
  DisketteReader& operator=(DisketteReader&&) = default;

  int RecordLength() const { return recordLength_; }
  // Whole records present: a partly present last record does not count.
  std::int64_t RecordCount() const { return file_.Length() / recordLength_; }
  // Reads record n (1-based) into record; false beyond the end. Throws
  // FileFault when the diskette cannot be read.
  bool Read(std::int64_t n, std::string& record);

 private:
  DisketteReader(InputFile file, int recordLength);
  InputFile file_;
  int recordLength_ = 1;
};

}  // namespace ft
