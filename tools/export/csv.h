#pragma once
// Comma-separated values as spreadsheets read them: a header row, lines
// ended by carriage return and line feed, a field that holds a comma, a
// double quote, a carriage return or a line feed enclosed in double quotes
// with each double quote doubled. The files hold their texts in Latin-1;
// what is written is UTF-8.
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "tools/export/row_writer.h"

namespace ft::exporter {

// A whole number of hundredths, tenths, ... as a decimal text with that
// many decimals: (1234, 2) is "12.34", (7, 4) is "0.0007", (-5, 1) "-0.5".
std::string Decimal(std::int64_t units, int decimals);

// Decimal(units, decimals) added at the end of text.
void AppendDecimal(std::string& text, std::int64_t units, int decimals);

// A UTF-8 text added at the end of line as a field: enclosed in double
// quotes, each doubled, when it holds a comma, a double quote or a line end.
void AppendCsvField(std::string& line, std::string_view text);

// Bytes that many rows hold as they stand (a fire fighter's ID and name
// with the month, a cell's level, category and title, a month's rate, each
// with its commas), kept with room behind them, so that a row takes them in
// moves of a fixed size instead of a general copy.
class CsvPiece {
 public:
  static constexpr std::size_t Move = 32;  // bytes of each move
  void Assign(std::string_view bytes) { Join({bytes}); }
  // The parts one after another (what it allocated is kept for the next).
  void Join(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    const std::size_t room = (size + Move - 1) / Move * Move;
    if (bytes_.size() < room) bytes_.resize(room);
    char* at = bytes_.data();
    for (const std::string_view part : parts) {
      std::memcpy(at, part.data(), part.size());
      at += part.size();
    }
    size_ = size;
  }
  std::size_t Size() const { return size_; }
  // The room it takes while it is moved: its size rounded up to moves.
  std::size_t Room() const { return bytes_.size(); }
  // Puts its bytes at to (with Room() bytes free there); the end of them.
  char* PutAt(char* to) const {
    for (std::size_t at = 0; at < size_; at += Move) std::memcpy(to + at, bytes_.data() + at, Move);
    return to + size_;
  }

 private:
  std::string bytes_;
  std::size_t size_ = 0;
};

// The rows written to a stream, through a buffer of its own so that a large
// export costs a few large writes.
class CsvWriter final : public RowWriter {
 public:
  explicit CsvWriter(std::ostream& out);
  CsvWriter(const CsvWriter&) = delete;
  CsvWriter& operator=(const CsvWriter&) = delete;
  ~CsvWriter() override { Flush(); }

  // The UTF-8 byte-order mark, before the first row.
  void ByteOrderMark() { Append("\xEF\xBB\xBF"); }
  // The next field of the row: a UTF-8 text, quoted when it needs to be.
  void Field(std::string_view text);
  void Text(std::string_view utf8) override { Field(utf8); }
  // A number as its decimal text (never quoted).
  void Whole(std::int64_t number) override;
  void Fixed(std::int64_t units, int decimals) override;
  // The fields of run as it holds them for a CSV line.
  void Fields(const FieldRun& run) override;
  // The next fields of the row: each of tenths as Fixed(tenth, 1) writes
  // it (the categories of a row of the wide form).
  void TenthsFields(std::span<const std::int64_t> tenths);
  // Ends the row.
  void EndRow() override;
  // A whole row of the cells' form: who (the ID, name and month, each
  // behind a comma but the first, the comma after them) and cell (level,
  // category, title and the comma after them) as they stand, the hours in
  // tenths, rate (the rate and the commas before and after it) and the
  // amount in cents: as the row's fields given one by one write it.
  void CellRow(const CsvPiece& who, const CsvPiece& cell, int tenths, const CsvPiece& rate,
               std::int64_t cents);
  // Hands what is buffered to the stream and flushes it.
  void Flush();

 private:
  // Room for size more bytes at the end of what is buffered (every field
  // of every row asks, so the buffer is grown out of line).
  char* Room(std::size_t size) {
    if (buffer_.size() - used_ < size) Grow(size);
    return buffer_.data() + used_;
  }
  void Grow(std::size_t size);
  void Append(std::string_view bytes);
  // The comma before every field of a row but its first.
  void Separator() {
    if (rowStarted_) {
      *Room(1) = ',';
      ++used_;
    }
    rowStarted_ = true;
  }

  std::ostream& out_;
  // Bytes buffered: the first used_ of buffer_ (which is larger, so that a
  // row is put in place without growing it).
  std::string buffer_;
  std::size_t used_ = 0;
  bool rowStarted_ = false;
  // The texts of 0.0 to 99.9.
  struct Short {
    char bytes[8];
    std::uint8_t size;
  };
  std::array<Short, 1000> tenths_{};
};

}  // namespace ft::exporter
