#include "diskette/reader.h"

#include <system_error>

#include "storage/fault.h"

namespace ft {

DisketteReader::DisketteReader(std::ifstream in, std::filesystem::path path, int recordLength,
                               std::int64_t size)
    : in_(std::move(in)), path_(std::move(path)), recordLength_(recordLength), size_(size) {}

std::optional<DisketteReader> DisketteReader::Open(const std::filesystem::path& path,
                                                   int recordLength) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return DisketteReader(std::move(in), path, recordLength, static_cast<std::int64_t>(size));
}

bool DisketteReader::Read(std::int64_t n, std::string& record) {
  if (n < 1 || n > RecordCount()) return false;
  if (n != next_) {
    in_.clear();
    in_.seekg(static_cast<std::streamoff>((n - 1) * recordLength_));
  }
  record.resize(static_cast<std::size_t>(recordLength_));
  in_.read(record.data(), recordLength_);
  if (in_.gcount() != recordLength_) {
    next_ = 0;
    throw FileFault("the diskette file " + path_.string() + " cannot be read");
  }
  next_ = n + 1;
  return true;
}

}  // namespace ft
