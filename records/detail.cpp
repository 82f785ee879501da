#include "records/detail.h"

#include <cmath>

#include "records/files.h"
#include "records/format.h"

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
}  // namespace

DetailRecord UnpackDetailRecord(const RecordTexts& texts) {
  std::string record;
  record.reserve(511);
  for (std::size_t i = 0; i < DetailKind.chunks.size(); ++i) {
    record +=
        PadText(i < texts.chunks.size() ? std::string_view(texts.chunks[i]) : std::string_view(),
                DetailKind.chunks[i]);
  }
  const std::string_view r(record);
  DetailRecord d;
  d.IdNumber = NumberFromText(r.substr(0, 5));
  d.RecordCode = Whole(r.substr(5, 2));
  for (std::size_t k = 0; k < DetailCells; ++k) d.cells[k] = Cell(r.substr(7 + 3 * k, 3));
  d.tail = texts.tail;
  return d;
}

RecordTexts PackDetailRecord(const DetailRecord& record) {
  std::string text =
      ZeroFill(record.IdNumber, 5) + ZeroFill(static_cast<float>(record.RecordCode), 2);
  text.reserve(511);
  for (int cell : record.cells) text += ZeroFill(static_cast<float>(cell), 3);
  RecordTexts texts{{}, record.tail};
  std::size_t at = 0;
  for (int width : DetailKind.chunks) {
    texts.chunks.push_back(text.substr(at, static_cast<std::size_t>(width)));
    at += static_cast<std::size_t>(width);
  }
  return texts;
}

}  // namespace ft
