#pragma once
// A file of fixed-length records opened for reading only, for the tools that
// read a department they never create or change. A walk goes forward through
// the read window of InputFile, so a large file costs a few large reads.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "storage/input_file.h"
#include "storage/record_file.h"

namespace ft {

class InputRecords {
 public:
  // std::nullopt when nothing stands at path. Throws FileFault when
  // something does that cannot be opened for reading.
  static std::optional<InputRecords> Open(const std::filesystem::path& path,
                                          const RecordKind& kind);

  const std::filesystem::path& Path() const { return file_.Path(); }
  std::int64_t ByteLength() const { return file_.Length(); }
  // Whole records present: a partly present last record does not count.
  std::int64_t RecordCount() const { return file_.Length() / kind_.length; }

  // Record n (from 1) whole; false when it lies beyond the end of the file.
  // Throws FileFault when it cannot be read, or the file was cut meanwhile.
  bool Read(std::int64_t n, std::string& record);
  // Record n cut into the chunk texts of its kind (each filled with blanks
  // to its width) and its tail, as the programs' own reads cut it.
  bool Read(std::int64_t n, RecordTexts& texts);
  // Records first (from 1) to first + count - 1, one after another in
  // bytes, read in one piece: a walk in file order that looks at the
  // records where they stand. As many as the file holds whole; the number
  // read. Throws FileFault when they cannot be read, or the file was cut.
  std::int64_t ReadRun(std::int64_t first, std::int64_t count, std::string& bytes);
  // The first bytes of the file, as many as it holds of them (up to size).
  std::string Front(std::size_t size);

 private:
  InputRecords(InputFile file, const RecordKind& kind) : file_(std::move(file)), kind_(kind) {}
  InputFile file_;
  RecordKind kind_;
  std::string record_;
};

}  // namespace ft
