#include "tools/export/csv.h"

#include <algorithm>

namespace ft::exporter {

namespace {
// Buffered output is handed to the stream in pieces of about this size.
constexpr std::size_t FlushBytes = 64 * 1024;
}  // namespace

std::string Decimal(std::int64_t units, int decimals) {
  std::string out;
  AppendDecimal(out, units, decimals);
  return out;
}

void AppendDecimal(std::string& out, std::int64_t units, int decimals) {
  // The magnitude as an unsigned number, so that the smallest value has one too.
  const bool negative = units < 0;
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  // Written from the last digit backwards: at least one digit before the
  // point, the point behind the whole part.
  char text[48];
  char* first = text + sizeof text;
  int written = 0;
  while (magnitude > 0 || written <= decimals) {
    if (decimals > 0 && written == decimals) *--first = '.';
    *--first = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    ++written;
  }
  if (negative) *--first = '-';
  out.append(first, static_cast<std::size_t>(text + sizeof text - first));
}

namespace {

// Appends text as a field: enclosed in double quotes, each doubled, when
// it holds a comma, a double quote or a line end.
void AppendField(std::string& out, std::string_view text) {
  // One look at each character (the short fields of nearly every row).
  const auto special = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
  if (std::none_of(text.begin(), text.end(), special)) {
    out.append(text);
    return;
  }
  out.push_back('"');
  for (const char c : text) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

}  // namespace

void CsvWriter::Field(std::string_view text) {
  if (rowStarted_) buffer_.push_back(',');
  rowStarted_ = true;
  AppendField(buffer_, text);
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
