#include "tools/export/csv.h"

namespace ft::exporter {

namespace {
// Buffered output is handed to the stream in pieces of about this size.
constexpr std::size_t FlushBytes = 64 * 1024;
}  // namespace

void AppendDecimal(std::string& text, std::int64_t units, int decimals) {
  // The magnitude as an unsigned number, so that the smallest value has one too.
  const bool negative = units < 0;
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  // The digits from the last, at least one before the point.
  char digits[32];
  int count = 0;
  while (magnitude > 0 || count <= decimals) {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  if (negative) text.push_back('-');
  for (int i = count - 1; i >= 0; --i) {
    text.push_back(digits[i]);
    if (i == decimals && decimals > 0) text.push_back('.');
  }
}

std::string Decimal(std::int64_t units, int decimals) {
  std::string text;
  AppendDecimal(text, units, decimals);
  return text;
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

void CsvWriter::Whole(std::int64_t number) { Fixed(number, 0); }

void CsvWriter::Fixed(std::int64_t units, int decimals) {
  if (rowStarted_) buffer_.push_back(',');
  rowStarted_ = true;
  AppendDecimal(buffer_, units, decimals);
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
