#pragma once
// A file of fixed-length records opened for reading only, so that the
// export never creates or changes a file and reads a department it may not
// write. Records come as the record texts of their kind, cut as the
// programs' own reads cut them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "storage/input_file.h"
#include "storage/record_file.h"

namespace ft::exporter {

class RecordReader {
 public:
  // std::nullopt when nothing stands at path. Throws FileFault when
  // something does that cannot be opened for reading.
  static std::optional<RecordReader> Open(const std::filesystem::path& path,
                                          const RecordKind& kind);

  const std::filesystem::path& Path() const { return file_.Path(); }
  std::int64_t ByteLength() const { return file_.Length(); }
  // Whole records present: a partly present last record does not count.
  std::int64_t RecordCount() const { return file_.Length() / kind_.length; }

  // Record n (from 1) as its chunk texts and its tail; false when it lies
  // beyond the end of the file. Throws FileFault when it cannot be read.
  bool Read(std::int64_t n, RecordTexts& texts);
  // The first bytes of the file, as many as it holds of them.
  std::string Front(std::size_t size);

 private:
  RecordReader(InputFile file, const RecordKind& kind) : file_(std::move(file)), kind_(kind) {}
  InputFile file_;
  RecordKind kind_;
  std::string record_;
};

}  // namespace ft::exporter
