#pragma once
// Comma-separated values as spreadsheets read them: a header row, lines
// ended by carriage return and line feed, a field that holds a comma, a
// double quote, a carriage return or a line feed enclosed in double quotes
// with each double quote doubled. The files hold their texts in Latin-1;
// what is written is UTF-8.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace ft::exporter {

// A whole number of hundredths, tenths, ... as a decimal text with that
// many decimals: (1234, 2) is "12.34", (7, 4) is "0.0007", (-5, 1) "-0.5".
std::string Decimal(std::int64_t units, int decimals);
// The same text appended to out.
void AppendDecimal(std::string& out, std::int64_t units, int decimals);

// The text as a field of a row: quoted when it needs to be.
std::string FieldText(std::string_view text);

// The rows written to a stream, through a buffer of its own so that a large
// export costs a few large writes.
class CsvWriter {
 public:
  explicit CsvWriter(std::ostream& out) : out_(out) {}
  CsvWriter(const CsvWriter&) = delete;
  CsvWriter& operator=(const CsvWriter&) = delete;
  ~CsvWriter() { Flush(); }

  // The UTF-8 byte-order mark, before the first row.
  void ByteOrderMark() { buffer_ += "\xEF\xBB\xBF"; }
  // The next field of the row: a UTF-8 text, quoted when it needs to be.
  void Field(std::string_view text);
  // Fields as Field writes them, commas between them, added as they stand:
  // the parts of a row that many rows share, written once.
  void Written(std::string_view fields);
  // A decimal as the next field (never quoted: digits, a point, a sign).
  void DecimalField(std::int64_t units, int decimals);
  // Ends the row.
  void EndRow();
  // Hands what is buffered to the stream and flushes it.
  void Flush();

 private:
  std::ostream& out_;
  std::string buffer_;
  bool rowStarted_ = false;
};

}  // namespace ft::exporter
