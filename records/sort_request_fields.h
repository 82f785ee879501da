#pragma once
// The field table of the sort request: record 1 of the request file, 50
// bytes, read and written as four record texts, one a field: the program to
// start after the sort, the phase it resumes at, the file to sort and its
// record length; the bytes behind them are not used.
#include <array>

#include "records/field.h"

namespace ft {

inline constexpr int SortRequestLength = 50;

inline constexpr RecordField NextProgramField{0, 10, FieldEncoding::Padded, "next program"};
inline constexpr RecordField SortPhaseField =
    FieldBehind(NextProgramField, 1, FieldEncoding::Padded, "sort phase");
inline constexpr RecordField SortFileField =
    FieldBehind(SortPhaseField, 14, FieldEncoding::Padded, "file to sort");
inline constexpr RecordField SortRecordLengthField =
    FieldBehind(SortFileField, MbfWidth, FieldEncoding::Mbf, "record length");

inline constexpr std::array<int, 4> SortRequestChunks{
    NextProgramField.width, SortPhaseField.width, SortFileField.width, SortRecordLengthField.width};

static_assert(SortRecordLengthField.End() == 29);

}  // namespace ft
