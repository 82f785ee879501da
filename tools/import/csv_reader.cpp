/*
 * Splits delimited text into records, reading through a buffer that NextPiece refills, so that
 * fields and line ends may span two pieces. Open settles where the first record starts; each call
 * of Next then reads one record, handing every field to ReadQuoted or ReadPlain. Both leave the
 * reading place behind what ended the field and tell Next whether another follows. A broken record
 * still comes back as a record, with its fault set. Next does not look at the UTF-16 mark, so
 * IsUtf16 is to be asked before reading.
 */
#include "tools/import/csv_reader.h"

namespace ft::importer {

namespace {

constexpr std::size_t PieceBytes = 1 << 20;
// Bytes are read as unsigned char, 0 to 255, so no byte of the file can be mistaken for this.
constexpr int End = -1;

constexpr const char* LoneReturnText =
    "a carriage return that does not end a line (lines end with CR LF or LF)";

bool IsBlank(int c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<CsvReader> CsvReader::Open(const std::filesystem::path& path) {
  std::optional<InputFile> file = InputFile::Open(path);
  if (!file) return std::nullopt;
  CsvReader reader(std::move(*file));
  std::string front;
  reader.file_.ReadAt(0, 3, front);
  if (front.rfind("\xEF\xBB\xBF", 0) == 0) {
    reader.offset_ = 3;
    reader.start_ = 3;
  } else if (front.rfind("\xFF\xFE", 0) == 0 || front.rfind("\xFE\xFF", 0) == 0) {
    reader.utf16_ = true;
  }
  if (!reader.utf16_) reader.TakeSeparatorLine();
  return reader;
}

void CsvReader::TakeSeparatorLine() {
  std::string front;
  file_.ReadAt(offset_, 7, front);
  // Five bytes are enough, as the file may end right behind the separator; the other two of the
  // seven read are for a CR LF.
  if (front.size() < 5 || front.rfind("sep=", 0) != 0 || (front[4] != ',' && front[4] != ';')) {
    return;
  }
  const std::string_view end = std::string_view(front).substr(5);
  std::int64_t length = 5;
  if (end.rfind("\r\n", 0) == 0) {
    length = 7;
  } else if (end.rfind("\n", 0) == 0) {
    length = 6;
  } else if (!end.empty()) {
    // Something else follows on the line, as in "sep=,x": it is left to be read as an ordinary
    // record.
    return;
  }
  separatorLine_ = front[4];
  UseDelimiter(front[4]);
  offset_ += length;
  start_ = offset_;
  line_ = startLine_ = 2;
}

// The four bytes marked false are those at which ReadPlain must stop and look; the table is filled
// anew so that the former delimiter becomes plain again.
void CsvReader::UseDelimiter(char delimiter) {
  delimiter_ = delimiter;
  plain_.fill(true);
  for (const char c : {delimiter, '\n', '\r', '"'}) plain_[static_cast<unsigned char>(c)] = false;
}

void CsvReader::Rewind(char delimiter) {
  UseDelimiter(delimiter);
  // The emptied buffer makes the next Peek read from start_, which lies behind any byte-order mark
  // and separator line.
  buffer_.clear();
  at_ = 0;
  offset_ = start_;
  line_ = startLine_;
}

int CsvReader::NextPiece() {
  file_.ReadAt(offset_, PieceBytes, buffer_);
  // Moved by what was really read, which near the end of the file is less than a whole piece.
  offset_ += static_cast<std::int64_t>(buffer_.size());
  at_ = 0;
  if (buffer_.empty()) return End;
  return static_cast<unsigned char>(buffer_[at_]);
}

int CsvReader::Get() {
  const int c = Peek();
  if (c != End) ++at_;
  return c;
}

void CsvReader::SkipLine() {
  for (int c = Get(); c != End; c = Get()) {
    if (c == '\n') {
      ++line_;
      return;
    }
  }
}

CsvReader::LineEnd CsvReader::TakeLineEnd() {
  const int c = Peek();
  if (c != '\n' && c != '\r') return LineEnd::None;
  Get();
  if (c == '\r') {
    // This Peek may load the next piece, so a CR LF split between two pieces is still one line
    // end. After a lone return line_ stays as it is, since SkipLine counts the line when it finds
    // the line feed.
    if (Peek() != '\n') return LineEnd::LoneReturn;
    Get();
  }
  ++line_;
  return LineEnd::Taken;
}

// The fields of the last record are taken again for the next, so that
// their texts keep what they allocated.
bool CsvReader::Next(std::vector<CsvField>& fields, std::optional<CsvFault>& fault) {
  fault.reset();
  // Only an end before the first field means there are no more records. An empty line is a record
  // of one empty field, and "a," at the end of the file gives two fields.
  if (Peek() == End) {
    fields.clear();
    return false;
  }
  for (std::size_t index = 0;; ++index) {
    if (index == fields.size()) fields.emplace_back();
    CsvField& field = fields[index];
    field.line = line_;
    field.text.clear();
    while (IsBlank(Peek())) field.text.push_back(static_cast<char>(Get()));
    FieldEnd end = FieldEnd::Record;
    if (Peek() == '"') {
      Get();
      // The blanks gathered so far stood before the quote and are dropped; without a quote they
      // stay as the start of the field.
      field.text.clear();
      end = ReadQuoted(field, index, fault);
    } else {
      end = ReadPlain(field, index, fault);
    }
    if (end == FieldEnd::Record) {
      // Drops fields left over from a longer record before.
      fields.resize(index + 1);
      return true;
    }
  }
}

CsvReader::FieldEnd CsvReader::ReadQuoted(CsvField& field, std::size_t index,
                                          std::optional<CsvFault>& fault) {
  for (;;) {
    const int c = Get();
    if (c == End) {
      // Told at the line where the field began, as the search for the closing quote has run to the
      // end of the file.
      fault = CsvFault{field.line, index, "a field in double quotes that is never closed"};
      return FieldEnd::Record;
    }
    if (c == '"') {
      // Of a doubled quote the second is passed over and one is kept: "a""b" in quotes gives a"b.
      if (Peek() != '"') break;
      Get();
    } else if (c == '\n') {
      ++line_;
    }
    field.text.push_back(static_cast<char>(c));
  }
  while (IsBlank(Peek())) Get();
  if (Peek() == delimiter_) {
    Get();
    return FieldEnd::Comma;
  }
  // Asked before TakeLineEnd, which answers None at the end of the file as it does for stray text.
  if (Peek() == End) return FieldEnd::Record;
  const LineEnd end = TakeLineEnd();
  if (end == LineEnd::Taken) return FieldEnd::Record;
  return Fail(index,
              end == LineEnd::LoneReturn ? LoneReturnText : "text behind the closing double quote",
              fault);
}

CsvReader::FieldEnd CsvReader::ReadPlain(CsvField& field, std::size_t index,
                                         std::optional<CsvFault>& fault) {
  for (;;) {
    if (Peek() == End) return FieldEnd::Record;
    // The run of plain characters from here taken at once, then what ends it.
    std::size_t run = at_;
    while (run < buffer_.size() && plain_[static_cast<unsigned char>(buffer_[run])]) ++run;
    field.text.append(buffer_, at_, run - at_);
    at_ = run;
    if (at_ == buffer_.size()) continue;  // the next piece goes on with the field
    if (buffer_[at_] == delimiter_) {
      ++at_;
      return FieldEnd::Comma;
    }
    const LineEnd end = TakeLineEnd();
    if (end == LineEnd::Taken) return FieldEnd::Record;
    if (end == LineEnd::LoneReturn) return Fail(index, LoneReturnText, fault);
    // Of the bytes that are not plain only the double quote is left here.
    return Fail(index,
                "a double quote inside a field that does not begin with one (enclose the "
                "field in double quotes and double the quote)",
                fault);
  }
}

CsvReader::FieldEnd CsvReader::Fail(std::size_t index, std::string what,
                                    std::optional<CsvFault>& fault) {
  // The line is noted before SkipLine moves line_ on.
  fault = CsvFault{line_, index, std::move(what)};
  SkipLine();
  return FieldEnd::Record;
}

}  // namespace ft::importer
