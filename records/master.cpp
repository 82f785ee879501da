/*
 * Turns the three texts of a master record into numbered fields and back, all driven by one table
 * of widths. Unpacking joins the texts into 508 characters and cuts them by running offset;
 * packing rebuilds the fields in the same order and cuts at the same places. Single fields can
 * also be viewed in raw record bytes through offsets summed from that table.
 */
#include "records/master.h"

#include <array>

#include "records/format.h"

namespace ft {

namespace {

struct FieldSpec {
  int width;
  bool number;  // zero-filled number; otherwise padded text
};

// The 60 fields of bytes 1-508, in record order.
constexpr FieldSpec Fields[MasterFieldCount] = {
    {5, true},   {20, false}, {30, false}, {17, false}, {2, false}, {5, true},   {3, true},
    {3, true},   {4, true},   {3, true},   {2, true},   {4, true},  {6, false},  {15, false},
    {4, true},   {3, true},   {3, true},   {3, false},  {3, false}, {3, false},  {4, false},
    {22, false}, {4, false},  {5, false},  {14, false}, {6, false}, {6, false},  {6, false},
    {6, false},  {3, false},  {6, false},  {1, false},  {6, false}, {2, true},   {2, true},
    {2, true},   {2, true},   {2, true},   {2, true},   {1, false}, {1, false},  {51, false},
    {6, true},   {6, true},   {6, true},   {6, true},   {6, true},  {6, true},   {6, true},
    {6, true},   {1, false},  {3, false},  {23, false}, {6, true},  {40, false}, {47, false},
    {35, false}, {1, false},  {9, false},  {3, false},
};

constexpr int TotalWidth() {
  int sum = 0;
  for (const FieldSpec& f : Fields) sum += f.width;
  return sum;
}
// The packing and unpacking below rely on exactly 508 characters, so a changed width that breaks
// the sum stops the build.
static_assert(TotalWidth() == 508);

// Where field f starts in the record, at FieldStarts[f - 1].
constexpr std::array<int, MasterFieldCount> FieldStarts = [] {
  // Running sum of the widths before each field: field 1 starts at 0, field 2 at 5, field 3 at 25.
  std::array<int, MasterFieldCount> starts{};
  int at = 0;
  for (int f = 0; f < MasterFieldCount; ++f) {
    starts[static_cast<std::size_t>(f)] = at;
    at += Fields[f].width;
  }
  return starts;
}();

// The three record texts end behind fields 41, 56 and 60.
constexpr int TextWidths[3] = {241, 219, 48};

}  // namespace

bool MasterFieldIsNumber(int field) {
  return field >= 1 && field <= MasterFieldCount && Fields[field - 1].number;
}

int MasterFieldWidth(int field) {
  return field >= 1 && field <= MasterFieldCount ? Fields[field - 1].width : 0;
}

// The result views the caller's bytes, so it lives no longer than they do. A record that ends
// inside the field gives a shorter, unpadded piece.
std::string_view MasterFieldBytes(std::string_view record, int field) {
  if (field < 1 || field > MasterFieldCount) return {};
  const auto f = static_cast<std::size_t>(field - 1);
  const auto start = static_cast<std::size_t>(FieldStarts[f]);
  if (start >= record.size()) return {};
  return record.substr(start, static_cast<std::size_t>(Fields[f].width));
}

MasterRecord UnpackMaster(const RecordTexts& texts) {
  std::string record;
  record.reserve(508);
  // Padding a short or absent text to its full width keeps every later field at its offset.
  for (std::size_t i = 0; i < 3; ++i) {
    record +=
        PadText(i < texts.chunks.size() ? std::string_view(texts.chunks[i]) : std::string_view(),
                TextWidths[i]);
  }
  MasterRecord master;
  std::size_t at = 0;
  for (std::size_t f = 0; f < MasterFieldCount; ++f) {
    const auto width = static_cast<std::size_t>(Fields[f].width);
    const std::string_view value = std::string_view(record).substr(at, width);
    if (Fields[f].number) master.number[f] = NumberFromText(value);
    // Kept for number fields too, since PackMaster hands these characters to RepackNumber.
    master.text[f] = std::string(value);
    at += width;
  }
  master.tail = texts.tail;
  return master;
}

RecordTexts PackMaster(const MasterRecord& master) {
  std::string record;
  record.reserve(508);
  for (std::size_t f = 0; f < MasterFieldCount; ++f) {
    // In a new master the stored text is empty and reads as 0, so an unset number of width 3
    // becomes "000".
    record += Fields[f].number ? RepackNumber(master.number[f], master.text[f], Fields[f].width)
                               : PadText(master.text[f], Fields[f].width);
  }
  return {{record.substr(0, 241), record.substr(241, 219), record.substr(460, 48)}, master.tail};
}

}  // namespace ft
