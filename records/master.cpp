/*
 * Turns a fire-fighter master's three record texts into field values and back, driven by the
 * MasterFields table. Unpacking joins the texts and slices out each field; packing appends the
 * fields in table order and cuts the result at the same widths. The bytes behind the texts pass
 * through in tail.
 */
#include "records/master.h"

#include "records/format.h"
#include "records/record_texts.h"

namespace ft {

namespace {

bool IsField(int field) { return field >= 1 && field <= MasterFieldCount; }

const RecordField& Field(std::size_t f) { return MasterFields[f]; }

bool IsNumber(const RecordField& field) { return field.encoding == FieldEncoding::ZeroFilled; }

}  // namespace

bool MasterFieldIsNumber(int field) {
  return IsField(field) && IsNumber(Field(static_cast<std::size_t>(field - 1)));
}

int MasterFieldWidth(int field) {
  return IsField(field) ? Field(static_cast<std::size_t>(field - 1)).width : 0;
}

// The view points into record and must not outlive those bytes; a field number outside 1..60 gives
// an empty one.
std::string_view MasterFieldBytes(std::string_view record, int field) {
  if (!IsField(field)) return {};
  return Field(static_cast<std::size_t>(field - 1)).In(record);
}

MasterRecord UnpackMaster(const RecordTexts& texts) {
  const std::string record = JoinTexts(texts, MasterChunks);
  MasterRecord master;
  for (std::size_t f = 0; f < MasterFields.size(); ++f) {
    const std::string_view value = Field(f).In(record);
    if (IsNumber(Field(f))) master.number[f] = NumberFromText(value);
    master.text[f] = std::string(value);
  }
  master.tail = texts.tail;
  return master;
}

RecordTexts PackMaster(const MasterRecord& master) {
  std::string record;
  record.reserve(MasterUsed);
  for (std::size_t f = 0; f < MasterFields.size(); ++f) {
    const int width = Field(f).width;
    // No offset is used here: a field lands behind the widths appended before it, so field 2
    // starts at 5.
    record += IsNumber(Field(f)) ? RepackNumber(master.number[f], master.text[f], width)
                                 : PadText(master.text[f], width);
  }
  return CutTexts(record, MasterChunks, master.tail);
}

}  // namespace ft
