#pragma once
// The field table of the fire-fighter master: 60 fields laid end to end in
// bytes 1-508 of a 510-byte record, read and written as three record texts
// that end behind fields 41, 56 and 60, and the two bytes behind them. The
// programs read three fields: the ID number, the name and the deleted mark;
// the others are carried as they are.
#include <array>

#include "records/field.h"

namespace ft {

inline constexpr int MasterFieldCount = 60;
inline constexpr int MasterLength = 510;

// The numbers of the fields the programs read.
inline constexpr int MasterIdField = 1;
inline constexpr int MasterNameField = 2;
inline constexpr int MasterDeletedField = 58;

namespace master_fields {

struct WidthAndEncoding {
  int width;
  FieldEncoding encoding;
};

inline constexpr FieldEncoding N = FieldEncoding::ZeroFilled;
inline constexpr FieldEncoding T = FieldEncoding::Padded;

// The widths and encodings of the 60 fields, in record order, ten a row.
// clang-format off
inline constexpr WidthAndEncoding Layout[MasterFieldCount] = {
    {5, N},  {20, T}, {30, T}, {17, T}, {2, T},  {5, N},  {3, N},  {3, N},  {4, N},  {3, N},
    {2, N},  {4, N},  {6, T},  {15, T}, {4, N},  {3, N},  {3, N},  {3, T},  {3, T},  {3, T},
    {4, T},  {22, T}, {4, T},  {5, T},  {14, T}, {6, T},  {6, T},  {6, T},  {6, T},  {3, T},
    {6, T},  {1, T},  {6, T},  {2, N},  {2, N},  {2, N},  {2, N},  {2, N},  {2, N},  {1, T},
    {1, T},  {51, T}, {6, N},  {6, N},  {6, N},  {6, N},  {6, N},  {6, N},  {6, N},  {6, N},
    {1, T},  {3, T},  {23, T}, {6, N},  {40, T}, {47, T}, {35, T}, {1, T},  {9, T},  {3, T},
};
// clang-format on

// The names of the fields the programs read; the others are known by number.
constexpr std::string_view NameOf(int field) {
  return field == MasterIdField        ? "ID number"
         : field == MasterNameField    ? "name"
         : field == MasterDeletedField ? "deleted mark"
                                       : "";
}

constexpr std::array<RecordField, MasterFieldCount> LaidEndToEnd() {
  std::array<RecordField, MasterFieldCount> fields{};
  int at = 0;
  for (std::size_t f = 0; f < fields.size(); ++f) {
    fields[f] = {at, Layout[f].width, Layout[f].encoding, NameOf(static_cast<int>(f) + 1)};
    at += Layout[f].width;
  }
  return fields;
}

}  // namespace master_fields

// Field f (1..60) at MasterFields[f - 1].
inline constexpr std::array<RecordField, MasterFieldCount> MasterFields =
    master_fields::LaidEndToEnd();

inline constexpr RecordField MasterIdNumber = MasterFields[MasterIdField - 1];
inline constexpr RecordField MasterFighterName = MasterFields[MasterNameField - 1];
inline constexpr RecordField MasterDeletedMark = MasterFields[MasterDeletedField - 1];

// The bytes the fields fill, and the widths of the three record texts.
inline constexpr int MasterUsed = MasterFields[MasterFieldCount - 1].End();
inline constexpr std::array<int, 3> MasterChunks =
    ChunkWidths<3>({MasterFields[40], MasterFields[55], MasterFields[59]});

static_assert(MasterUsed == 508);
static_assert(MasterChunks[0] == 241 && MasterChunks[1] == 219 && MasterChunks[2] == 48);

}  // namespace ft
