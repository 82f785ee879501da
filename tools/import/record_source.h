#pragma once
// A file of fixed-length records opened for reading only: the old files of
// the set are read through it and never changed (they are replaced whole),
// and a dry run reads a department it may not write.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "storage/input_file.h"
#include "storage/record_file.h"

namespace ft::importer {

class RecordSource {
 public:
  // std::nullopt when nothing stands at path; throws FileFault when what
  // stands there cannot be opened for reading.
  static std::optional<RecordSource> Open(const std::filesystem::path& path,
                                          const RecordKind& kind);

  // Whole records present: a partly present last record does not count.
  std::int64_t RecordCount() const { return file_.Length() / kind_.length; }

  // Record n (from 1) whole, as its bytes. Throws FileFault when it is
  // beyond the end or cannot be read.
  const std::string& Bytes(std::int64_t n);
  // Record n cut into the texts of its kind and its tail.
  void Read(std::int64_t n, RecordTexts& texts);

 private:
  RecordSource(InputFile file, const RecordKind& kind) : file_(std::move(file)), kind_(kind) {}
  InputFile file_;
  RecordKind kind_;
  std::string record_;
};

}  // namespace ft::importer
