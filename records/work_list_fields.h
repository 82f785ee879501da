#pragma once
// The field table of the work list of the ID-number listing: one 35-byte
// record per master, read and written as four record texts, one a field:
// the name, then the ID and the report month's current and prior rate as
// MBF singles; bytes 33-35 are not used.
#include <array>

#include "records/field.h"
#include "records/master_fields.h"

namespace ft {

inline constexpr int WorkListLength = 35;

inline constexpr RecordField WorkListNameField{0, MasterFighterName.width, FieldEncoding::Padded,
                                               "name"};
inline constexpr RecordField WorkListIdField =
    FieldBehind(WorkListNameField, MbfWidth, FieldEncoding::Mbf, "ID number");
inline constexpr RecordField WorkListCurrentField =
    FieldBehind(WorkListIdField, MbfWidth, FieldEncoding::Mbf, "current rate");
inline constexpr RecordField WorkListPriorField =
    FieldBehind(WorkListCurrentField, MbfWidth, FieldEncoding::Mbf, "prior rate");

inline constexpr std::array<int, 4> WorkListChunks{WorkListNameField.width, WorkListIdField.width,
                                                   WorkListCurrentField.width,
                                                   WorkListPriorField.width};

static_assert(WorkListPriorField.End() == 32);

}  // namespace ft
