#include "tools/export/csv.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "records/format.h"
#include "tools/export/field_run.h"

namespace ft::exporter {

namespace {
// Buffered output is handed to the stream in pieces of about this size.
constexpr std::size_t FlushBytes = 64 * 1024;
// The most characters of a decimal text: 19 digits and more decimals, a
// point and a sign.
constexpr std::size_t DecimalRoom = 48;

// The decimal text of units / 10^decimals written at to; its end.
char* PutDecimal(char* to, std::int64_t units, int decimals) {
  // The magnitude as an unsigned number, so that the smallest value has one too.
  const bool negative = units < 0;
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  if (negative) *to++ = '-';
  // Its digits, two at a time from the last, at the end of digits: at
  // least one more than the decimals (zeros before them).
  char digits[DecimalRoom];
  char* first = digits + sizeof digits;
  while (magnitude >= 100) {
    first -= 2;
    std::memcpy(first, &DigitPairs[2 * (magnitude % 100)], 2);
    magnitude /= 100;
  }
  if (magnitude >= 10) {
    first -= 2;
    std::memcpy(first, &DigitPairs[2 * magnitude], 2);
  } else {
    *--first = static_cast<char>('0' + magnitude);
  }
  const auto wanted = static_cast<std::ptrdiff_t>(std::max(decimals, 0)) + 1;
  while (digits + sizeof digits - first < wanted) *--first = '0';
  // The whole part, the point, the decimals.
  const auto count = static_cast<std::size_t>(digits + sizeof digits - first);
  const std::size_t whole = count - static_cast<std::size_t>(std::max(decimals, 0));
  std::memcpy(to, first, whole);
  to += whole;
  if (decimals > 0) {
    *to++ = '.';
    std::memcpy(to, first + whole, static_cast<std::size_t>(decimals));
    to += decimals;
  }
  return to;
}

// The text of cents / 100 with two decimals written at to, as PutDecimal
// writes it; its end. The amounts of nearly every row, below 1,000.00, are
// put from pairs of digits.
char* PutCents(char* to, std::int64_t cents) {
  if (cents < 0 || cents >= 100000) return PutDecimal(to, cents, 2);
  const auto whole = static_cast<std::size_t>(cents / 100);
  const auto part = static_cast<std::size_t>(cents % 100);
  if (whole >= 100) {
    *to++ = static_cast<char>('0' + whole / 100);
    std::memcpy(to, &DigitPairs[2 * (whole % 100)], 2);
    to += 2;
  } else if (whole >= 10) {
    std::memcpy(to, &DigitPairs[2 * whole], 2);
    to += 2;
  } else {
    *to++ = static_cast<char>('0' + whole);
  }
  *to++ = '.';
  std::memcpy(to, &DigitPairs[2 * part], 2);
  return to + 2;
}

bool Special(char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; }

}  // namespace

std::string Decimal(std::int64_t units, int decimals) {
  std::string out;
  AppendDecimal(out, units, decimals);
  return out;
}

void AppendDecimal(std::string& out, std::int64_t units, int decimals) {
  char text[DecimalRoom];
  out.append(text, static_cast<std::size_t>(PutDecimal(text, units, decimals) - text));
}

void AppendCsvField(std::string& out, std::string_view text) {
  // One look at each character (the short fields of nearly every row).
  if (std::none_of(text.begin(), text.end(), Special)) {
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

CsvWriter::CsvWriter(std::ostream& out) : out_(out) {
  buffer_.resize(2 * FlushBytes);
  for (std::size_t units = 0; units < tenths_.size(); ++units) {
    Short& text = tenths_[units];
    text.size = static_cast<std::uint8_t>(
        PutDecimal(text.bytes, static_cast<std::int64_t>(units), 1) - text.bytes);
  }
}

void CsvWriter::Grow(std::size_t size) {
  buffer_.resize(std::max(2 * buffer_.size(), used_ + size));
}

void CsvWriter::Append(std::string_view bytes) {
  const std::size_t size = bytes.size();
  char* const to = Room(std::max<std::size_t>(size, 8));
  const char* const from = bytes.data();
  // The short pieces of every row in two moves of a fixed size, which
  // may overlap (no call of the general copy).
  if (size >= 8 && size <= 16) {
    std::memcpy(to, from, 8);
    std::memcpy(to + size - 8, from + size - 8, 8);
  } else if (size >= 4 && size < 8) {
    std::memcpy(to, from, 4);
    std::memcpy(to + size - 4, from + size - 4, 4);
  } else {
    std::memcpy(to, from, size);
  }
  used_ += size;
}

void CsvWriter::Field(std::string_view text) {
  Separator();
  if (std::none_of(text.begin(), text.end(), Special)) {
    Append(text);
    return;
  }
  // Quoted: at most twice its characters and the two quotes.
  char* const first = Room(2 * text.size() + 2);
  char* at = first;
  *at++ = '"';
  for (const char c : text) {
    if (c == '"') *at++ = '"';
    *at++ = c;
  }
  *at++ = '"';
  used_ += static_cast<std::size_t>(at - first);
}

void CsvWriter::Whole(std::int64_t number) { Fixed(number, 0); }

void CsvWriter::Fixed(std::int64_t units, int decimals) {
  Separator();
  if (decimals == 1 && units >= 0 && units < static_cast<std::int64_t>(tenths_.size())) {
    // Hours of a cell, or of a sum of few: their text as made once.
    const Short& text = tenths_[static_cast<std::size_t>(units)];
    char* const at = Room(sizeof text.bytes);
    std::memcpy(at, text.bytes, sizeof text.bytes);
    used_ += text.size;
    return;
  }
  char* const first = Room(DecimalRoom + static_cast<std::size_t>(std::max(decimals, 0)));
  char* const end = decimals == 2 ? PutCents(first, units) : PutDecimal(first, units, decimals);
  used_ += static_cast<std::size_t>(end - first);
}

void CsvWriter::TenthsFields(std::span<const std::int64_t> tenths) {
  char* const first = Room(tenths.size() * (DecimalRoom + 2));
  char* at = first;
  for (const std::int64_t units : tenths) {
    if (rowStarted_) *at++ = ',';
    rowStarted_ = true;
    if (units >= 0 && units < static_cast<std::int64_t>(tenths_.size())) {
      const Short& text = tenths_[static_cast<std::size_t>(units)];
      std::memcpy(at, text.bytes, sizeof text.bytes);
      at += text.size;
    } else {
      at = PutDecimal(at, units, 1);
    }
  }
  used_ += static_cast<std::size_t>(at - first);
}

void CsvWriter::Fields(const FieldRun& run) {
  Separator();
  Append(run.Csv());
}

void CsvWriter::EndRow() {
  Append("\r\n");
  rowStarted_ = false;
  if (used_ >= FlushBytes) {
    out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
  }
}

void CsvWriter::CellRow(const CsvPiece& who, const CsvPiece& cell, int tenths, const CsvPiece& rate,
                        std::int64_t cents) {
  char* const first = Room(who.Room() + cell.Room() + rate.Room() + 2 * DecimalRoom + 2);
  char* at = cell.PutAt(who.PutAt(first));
  if (tenths >= 0 && tenths < static_cast<int>(tenths_.size())) {
    const Short& text = tenths_[static_cast<std::size_t>(tenths)];
    std::memcpy(at, text.bytes, sizeof text.bytes);
    at += text.size;
  } else {
    at = PutDecimal(at, tenths, 1);
  }
  at = PutCents(rate.PutAt(at), cents);
  at[0] = '\r';
  at[1] = '\n';
  used_ += static_cast<std::size_t>(at + 2 - first);
  rowStarted_ = false;
  if (used_ >= FlushBytes) {
    out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
  }
}

void CsvWriter::Flush() {
  out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
  used_ = 0;
  out_.flush();
}

}  // namespace ft::exporter
