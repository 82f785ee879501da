#include "tools/export/csv.h"

namespace ft::exporter {

namespace {
// Buffered output is handed to the stream in pieces of about this size.
constexpr std::size_t FlushBytes = 64 * 1024;
}  // namespace

std::string Decimal(std::int64_t units, int decimals) {
  // The magnitude as an unsigned number, so that the smallest value has one too.
  const bool negative = units < 0;
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  std::string digits;
  while (magnitude > 0 || static_cast<int>(digits.size()) <= decimals) {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  }
  if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
  return negative ? "-" + digits : digits;
}

void CsvWriter::Field(std::string_view text) {
  if (rowStarted_) buffer_.push_back(',');
  rowStarted_ = true;
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    buffer_.append(text);
    return;
  }
  buffer_.push_back('"');
  for (const char c : text) {
    if (c == '"') buffer_.push_back('"');
    buffer_.push_back(c);
  }
  buffer_.push_back('"');
}

void CsvWriter::EndRow() {
  buffer_.append("\r\n");
  rowStarted_ = false;
  if (buffer_.size() >= FlushBytes) {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
  }
}

void CsvWriter::Flush() {
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  buffer_.clear();
  out_.flush();
}

}  // namespace ft::exporter
