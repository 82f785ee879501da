#pragma once
// Comma-separated values as RFC 4180 writes them and spreadsheets save
// them: records ended by CR LF or LF (the last one may end without), fields
// separated by commas, a field enclosed in double quotes holding commas,
// line ends and doubled double quotes; or separated by semicolons, as a
// spreadsheet of a locale with decimal commas saves them. A UTF-8 byte-order
// mark in front is passed over, and so is a first line "sep=," or "sep=;"
// that names the separator; blanks before an opening or after a closing quote are not
// part of the field. The file is read in large pieces, never whole.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "storage/input_file.h"

namespace ft::importer {

struct CsvField {
  std::string text;        // the bytes of the field, quotes taken away
  std::uint32_t line = 0;  // the line on which the field begins, from 1
};

// A record that breaks the rules: where and what. The record's fields up
// to the fault are kept; reading goes on at the next line.
struct CsvFault {
  std::uint32_t line = 0;
  std::size_t field = 0;  // the field it is in, from 0
  std::string what;
};

class CsvReader {
 public:
  // std::nullopt when nothing stands at path. Throws FileFault when it
  // cannot be opened or read.
  static std::optional<CsvReader> Open(const std::filesystem::path& path);

  // Whether the file begins with the byte-order mark of UTF-16, which this
  // reader does not read.
  bool IsUtf16() const { return utf16_; }

  // The separator a first line "sep=," or "sep=;" names (that line is
  // not read as a record).
  std::optional<char> SeparatorLine() const { return separatorLine_; }

  // Reads from the first record again, its fields separated by delimiter.
  void Rewind(char delimiter);

  // The next record into fields; false at the end
  // of the file. fault is set when the record breaks the rules.
  bool Next(std::vector<CsvField>& fields, std::optional<CsvFault>& fault);

 private:
  explicit CsvReader(InputFile file) : file_(std::move(file)) { UseDelimiter(','); }
  // The separator of the fields from here on.
  void UseDelimiter(char delimiter);
  int Peek() {
    return at_ < buffer_.size() ? static_cast<unsigned char>(buffer_[at_]) : NextPiece();
  }
  // Reads the next piece of the file: the byte it begins with, or -1 at
  // the end of the file.
  int NextPiece();
  int Get();
  // Passes over what is left of the line, its end included.
  void SkipLine();
  // Takes a line end (CR LF or LF) at the reading place, if one is there;
  // a carriage return that no line feed follows is taken as well.
  enum class LineEnd { None, Taken, LoneReturn };
  LineEnd TakeLineEnd();
  // Takes a first line "sep=X" (X a comma or a semicolon).
  void TakeSeparatorLine();
  // How a field ended: at a separator, with another field behind it, or with
  // its record (at the line end, the end of the file or a fault).
  enum class FieldEnd { Comma, Record };
  // The rest of a field whose opening double quote was taken; its blanks
  // behind the closing quote taken as well.
  FieldEnd ReadQuoted(CsvField& field, std::size_t index, std::optional<CsvFault>& fault);
  // A field without quotes, from the reading place.
  FieldEnd ReadPlain(CsvField& field, std::size_t index, std::optional<CsvFault>& fault);
  // The record breaks the rules here: the fault told at the current line,
  // and reading goes on at the next.
  FieldEnd Fail(std::size_t index, std::string what, std::optional<CsvFault>& fault);

  InputFile file_;
  std::string buffer_;
  std::size_t at_ = 0;
  std::int64_t offset_ = 0;  // of the byte behind the buffer
  std::uint32_t line_ = 1;
  bool utf16_ = false;
  char delimiter_ = ',';
  // By byte: whether it neither ends nor breaks a field without quotes.
  std::array<bool, 256> plain_{};
  std::optional<char> separatorLine_;
  std::int64_t start_ = 0;       // of the first record
  std::uint32_t startLine_ = 1;  // its line
};

}  // namespace ft::importer
