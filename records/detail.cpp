#include "records/detail.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "records/format.h"
#include "records/record_texts.h"

namespace ft {

namespace {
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

// An hours cell written back: the three digits it was read as when its
// value is unchanged, as nearly every cell is; otherwise RepackWhole.
void AppendCell(std::string& text, int value, std::string_view stored) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (stored.size() == FirstCellField.Width() && digit(stored[0]) && digit(stored[1]) &&
      digit(stored[2]) && Cell(stored) == value) {
    text += stored;
    return;
  }
  text += RepackWhole(value, stored, FirstCellField.width, Cell);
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

DetailRecord UnpackDetailRecord(const RecordTexts& texts) {
  std::string record = JoinTexts(texts, DetailChunks);
  const std::string_view r(record);
  DetailRecord d;
  d.IdNumber = NumberFromText(DetailIdField.In(r));
  d.RecordCode = Whole(DetailCodeField.In(r));
  for (std::size_t k = 0; k < DetailCells; ++k) {
    d.cells[k] = Cell(CellField(static_cast<int>(k) + 1).In(r));
  }
  d.tail = texts.tail;
  d.asRead = std::move(record);
  return d;
}

RecordTexts PackDetailRecord(const DetailRecord& record) {
  const std::string_view stored = record.asRead.size() >= static_cast<std::size_t>(DetailUsed)
                                      ? std::string_view(record.asRead)
                                      : std::string_view();
  const auto field = [&](const RecordField& f) { return f.In(stored); };
  std::string text = RepackNumber(record.IdNumber, field(DetailIdField), DetailIdField.width);
  text.reserve(DetailUsed);
  text += RepackWhole(record.RecordCode, field(DetailCodeField), DetailCodeField.width, Whole);
  for (std::size_t k = 0; k < DetailCells; ++k)
    AppendCell(text, record.cells[k], field(CellField(static_cast<int>(k) + 1)));
  return CutTexts(text, DetailChunks, record.tail);
}

void ClearCells(DetailRecord& record) {
  record.cells.fill(0);
  const auto cells = static_cast<std::ptrdiff_t>(FirstCellField.offset);
  if (record.asRead.size() > FirstCellField.At()) {
    std::fill(record.asRead.begin() + cells, record.asRead.end(), '0');
  }
}

}  // namespace ft
