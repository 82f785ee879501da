#pragma once
// The field table of the control record: record 1 of the set's control
// file, 200 bytes, of which one record text of 186 holds eight achievement
// titles, 28 category titles and the two MCS months, each a month number
// and its abbreviation; the 14 bytes behind them are carried as they are.
#include <array>

#include "records/field.h"

namespace ft {

inline constexpr int ControlLength = 200;
inline constexpr int AchievementTitles = 8;
inline constexpr int CategoryTitles = 28;
inline constexpr int McsMonths = 2;

namespace control_fields {
inline constexpr RecordField FirstAchievement{0, 8, FieldEncoding::Padded, "achievement title"};
inline constexpr RecordField FirstCategory = FieldBehind(
    FieldOfRun(FirstAchievement, AchievementTitles), 4, FieldEncoding::Padded, "category title");
inline constexpr RecordField FirstMonth =
    FieldBehind(FieldOfRun(FirstCategory, CategoryTitles), 5, FieldEncoding::Padded, "MCS month");
}  // namespace control_fields

// Achievement title i (1..8), category title k (1..28).
constexpr RecordField AchievementTitleField(int i) {
  return FieldOfRun(control_fields::FirstAchievement, i);
}
constexpr RecordField CategoryTitleField(int k) {
  return FieldOfRun(control_fields::FirstCategory, k);
}
// MCS month m (1..2) as a whole, and its two parts: the month's number
// ("01".."12") and its abbreviation ("JAN".."DEC" or blanks).
constexpr RecordField McsMonthField(int m) { return FieldOfRun(control_fields::FirstMonth, m); }
constexpr RecordField McsMonthNumberField(int m) {
  return {McsMonthField(m).offset, 2, FieldEncoding::Padded, "MCS month number"};
}
constexpr RecordField McsMonthAbbreviationField(int m) {
  return FieldBehind(McsMonthNumberField(m), 3, FieldEncoding::Padded, "MCS month abbreviation");
}

inline constexpr int ControlUsed = McsMonthField(McsMonths).End();
inline constexpr std::array<int, 1> ControlChunks{ControlUsed};

static_assert(ControlUsed == 186);
static_assert(McsMonthAbbreviationField(1).End() == McsMonthField(1).End());

}  // namespace ft
