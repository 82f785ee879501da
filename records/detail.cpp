#include "records/detail.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "records/format.h"
#include "records/record_texts.h"

namespace ft {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int Whole(std::string_view text) {
  const float value = std::round(NumberFromText(text));
  if (!(value > -2147483648.0f && value < 2147483647.0f)) return 0;
  return static_cast<int>(value);
}

// An hours cell: three digits as written, read directly (the walks of the
// reports read 168 of them per record); anything else by its numeric value.
int Cell(std::string_view text) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (digit(text[0]) && digit(text[1]) && digit(text[2])) {
    return (text[0] - '0') * 100 + (text[1] - '0') * 10 + (text[2] - '0');
  }
  return Whole(text);
}

// The characters of a whole-number field (the record code, an hours cell)
// that held stored and now holds value: a value the program did not change
// keeps what it was read as (stored, or its zero-filled text where that
// reads the same); a value changed takes the nearest one the field holds.
std::string RepackWhole(int value, std::string_view stored, int width,
                        int (*read)(std::string_view)) {
  const std::string field = PadText(stored, width);
  if (read(field) == value) return RepackNumber(NumberFromText(field), field, width);
  return FitNumber(static_cast<float>(value), width);
}

constexpr int FieldBytes = DetailUsed;

}  // namespace

// A record shorter than its fields has blanks for the rest, as in a read.
float DetailIdNumber(std::string_view record) {
  if (record.size() < static_cast<std::size_t>(FieldBytes))
    return DetailIdNumber(PadText(record, FieldBytes));
  return NumberFromText(DetailIdField.In(record));
}

int DetailCellValue(std::string_view record, int cell) {
  if (record.size() < static_cast<std::size_t>(FieldBytes))
    return DetailCellValue(PadText(record, FieldBytes), cell);
  return Cell(CellField(cell).In(record));
}

namespace {

// The fields of the used bytes of a record (DetailUsed of them).
DetailRecord FieldsOf(std::string record, std::string tail) {
  const std::string_view r(record);
  DetailRecord d;
  d.IdNumber = NumberFromText(DetailIdField.In(r));
  d.RecordCode = Whole(DetailCodeField.In(r));
  for (std::size_t k = 0; k < DetailCells; ++k) {
    d.cells[k] = Cell(CellField(static_cast<int>(k) + 1).In(r));
  }
  d.tail = std::move(tail);
  d.asRead = std::move(record);
  return d;
}

}  // namespace

DetailRecord UnpackDetailRecord(const RecordTexts& texts) {
  return FieldsOf(JoinTexts(texts, DetailChunks), texts.tail);
}

DetailRecord UnpackDetailBytes(std::string_view record) {
  const auto used = static_cast<std::size_t>(DetailUsed);
  return FieldsOf(PadText(record, DetailUsed),
                  std::string(record.size() > used ? record.substr(used) : std::string_view()));
}

namespace {

// A whole-number field written back into text at its place: straight from
// its digits where RepackWholeDigits can (a new record, a field of digits),
// else by RepackWhole.
void PutWhole(std::string& text, const RecordField& f, int value, std::string_view stored,
              int (*read)(std::string_view)) {
  char* const at = text.data() + f.At();
  if (RepackWholeDigits(value, stored, f.width, at)) return;
  const std::string field = RepackWhole(value, stored, f.width, read);
  text.replace(f.At(), f.Width(), field);
}

// The ID number: its digits for a whole ID that fits the field, else RepackNumber.
void PutIdNumber(std::string& text, float id, std::string_view stored) {
  const RecordField& f = DetailIdField;
  const bool whole = id >= 0 && id < 100000.0f && id == std::trunc(id);
  if (whole &&
      RepackWholeDigits(static_cast<std::int64_t>(id), stored, f.width, text.data() + f.At())) {
    return;
  }
  text.replace(f.At(), f.Width(), RepackNumber(id, stored, f.width));
}

}  // namespace

// Every field is written into one text of the record's used bytes, which is
// then cut into the record texts: no field allocates unless it needs the
// general way of writing its number.
std::string PackDetailBytes(const DetailRecord& record) {
  std::string text;
  PackDetailBytes(record, text);
  return text;
}

void PackDetailBytes(const DetailRecord& record, std::string& text) {
  const std::string_view stored = record.asRead.size() >= static_cast<std::size_t>(DetailUsed)
                                      ? std::string_view(record.asRead)
                                      : std::string_view();
  const auto field = [&](const RecordField& f) { return f.In(stored); };
  text.reserve(DetailLength);
  text.assign(static_cast<std::size_t>(DetailUsed), '0');
  PutIdNumber(text, record.IdNumber, field(DetailIdField));
  PutWhole(text, DetailCodeField, record.RecordCode, field(DetailCodeField), Whole);
  for (std::size_t k = 0; k < DetailCells && stored.empty(); ++k) {
    // A new record: its cells from 0 to 99.9 hours straight from their
    // digits (the text is "000" where they are 0), the others as below.
    // Eight cells of 0 at a time are passed over at a glance.
    if (k % 8 == 0 && k + 8 <= DetailCells) {
      int any = 0;
      for (std::size_t j = k; j < k + 8; ++j) any |= record.cells[j];
      if (any == 0) {
        k += 7;
        continue;
      }
    }
    const auto value = static_cast<unsigned>(record.cells[k]);
    if (value == 0) continue;
    if (value >= 1000) {
      const RecordField f = CellField(static_cast<int>(k) + 1);
      PutWhole(text, f, record.cells[k], {}, Cell);
      continue;
    }
    char* const at = text.data() + FirstCellField.At() + FirstCellField.Width() * k;
    at[0] = static_cast<char>('0' + value / 100);
    at[1] = static_cast<char>('0' + value / 10 % 10);
    at[2] = static_cast<char>('0' + value % 10);
  }
  for (std::size_t k = 0; k < DetailCells && !stored.empty(); ++k) {
    const RecordField f = CellField(static_cast<int>(k) + 1);
    const std::string_view was = field(f);
    const auto value = static_cast<unsigned>(record.cells[k]);
    // The three digits of a cell from 0 to 99.9 hours, as RepackWholeDigits
    // writes them, without its general checks: the cells of a whole file.
    if (value < 1000 && (was.empty() || (IsDigit(was[0]) && IsDigit(was[1]) && IsDigit(was[2])))) {
      char* const at = text.data() + f.At();
      at[0] = static_cast<char>('0' + value / 100);
      at[1] = static_cast<char>('0' + value / 10 % 10);
      at[2] = static_cast<char>('0' + value % 10);
      continue;
    }
    PutWhole(text, f, record.cells[k], was, Cell);
  }
  // The tail as WriteRecordAt writes it: cut or filled with blanks.
  text.append(record.tail, 0, DetailLength - DetailUsed);
  text.resize(DetailLength, ' ');
}

bool PackNewDetailBytes(float id, int code, char* out) {
  const bool whole = id >= 0 && id < 100000.0f && id == std::trunc(id);
  if (!whole || code < 0 || code > 99) return false;
  std::memset(out, '0', static_cast<std::size_t>(DetailUsed));
  std::memset(out + DetailUsed, ' ', static_cast<std::size_t>(DetailLength - DetailUsed));
  // Both fit their fields, so that each is written as its zero-filled digits.
  RepackWholeDigits(static_cast<std::int64_t>(id), {}, DetailIdField.width,
                    out + DetailIdField.At());
  RepackWholeDigits(code, {}, DetailCodeField.width, out + DetailCodeField.At());
  return true;
}

bool PutDetailCellDigits(char* record, int cell, int value) {
  if (value < 0 || value >= 1000 || cell < 1 || cell > DetailCells) return false;
  char* const at = record + CellField(cell).At();
  at[0] = static_cast<char>('0' + value / 100);
  at[1] = static_cast<char>('0' + value / 10 % 10);
  at[2] = static_cast<char>('0' + value % 10);
  return true;
}

RecordTexts PackDetailRecord(const DetailRecord& record) {
  const std::string bytes = PackDetailBytes(record);
  return CutTexts(std::string_view(bytes).substr(0, DetailUsed), DetailChunks, record.tail);
}

void ClearCells(DetailRecord& record) {
  record.cells.fill(0);
  const auto cells = static_cast<std::ptrdiff_t>(FirstCellField.offset);
  if (record.asRead.size() > FirstCellField.At()) {
    std::fill(record.asRead.begin() + cells, record.asRead.end(), '0');
  }
}

}  // namespace ft
