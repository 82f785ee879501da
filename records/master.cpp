#include "records/master.h"

#include "records/format.h"

namespace ft {

namespace {

bool IsField(int field) { return field >= 1 && field <= MasterFieldCount; }

const RecordField& Field(std::size_t f) { return MasterFields[f]; }

bool IsNumber(const RecordField& field) { return field.encoding == FieldEncoding::ZeroFilled; }

// The three record texts laid end to end, each padded to its width.
std::string JoinedTexts(const RecordTexts& texts) {
  std::string record;
  record.reserve(MasterUsed);
  for (std::size_t i = 0; i < MasterChunks.size(); ++i) {
    record +=
        PadText(i < texts.chunks.size() ? std::string_view(texts.chunks[i]) : std::string_view(),
                MasterChunks[i]);
  }
  return record;
}

// The record's bytes cut into its three record texts.
std::vector<std::string> CutIntoTexts(const std::string& record) {
  std::vector<std::string> chunks;
  std::size_t at = 0;
  for (const int width : MasterChunks) {
    chunks.push_back(record.substr(at, static_cast<std::size_t>(width)));
    at += static_cast<std::size_t>(width);
  }
  return chunks;
}

}  // namespace

bool MasterFieldIsNumber(int field) {
  return IsField(field) && IsNumber(Field(static_cast<std::size_t>(field - 1)));
}

int MasterFieldWidth(int field) {
  return IsField(field) ? Field(static_cast<std::size_t>(field - 1)).width : 0;
}

std::string_view MasterFieldBytes(std::string_view record, int field) {
  if (!IsField(field)) return {};
  return Field(static_cast<std::size_t>(field - 1)).In(record);
}

MasterRecord UnpackMaster(const RecordTexts& texts) {
  const std::string record = JoinedTexts(texts);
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
    record += IsNumber(Field(f)) ? RepackNumber(master.number[f], master.text[f], width)
                                 : PadText(master.text[f], width);
  }
  return {CutIntoTexts(record), master.tail};
}

}  // namespace ft
