#pragma once
// The screen of the entry of training hours by fire fighter, "KWS20002":
// the ID, the calendar month and the level, then the hours of the 28
// categories of that level and month in two columns of fourteen, closed by
// the confirmation.
#include <string>

#include "form/layout.h"

namespace ft {

// Layout 1: 35 text items, 32 fields.
const LayoutTable& HoursEntryLayout();
inline constexpr int HoursEntryScreen = 1;

// Field numbers: 1 the ID, 2 the month, 3 the level, 4..31 the hours of
// category 1..28, 32 the confirmation.
inline constexpr int EntryIdField = 1;
inline constexpr int EntryMonthField = 2;
inline constexpr int EntryLevelField = 3;
inline constexpr int FirstCategoryField = 4;
inline constexpr int LastCategoryField = 31;
inline constexpr int EntryConfirmField = 32;
inline constexpr int EntryFieldCount = 32;

// Where things stand: the month's entry and its name, the level's entry,
// the confirmation's answer.
inline constexpr int MonthRow = 5;
inline constexpr int MonthColumn = 32;
inline constexpr int MonthNameColumn = 36;
inline constexpr int LevelRow = 5;
inline constexpr int LevelColumn = 58;
inline constexpr int ConfirmRow = 21;
inline constexpr int ConfirmColumn = 50;

// Where category c (1..28) stands: its row, the column of its title and
// the first column of its hours entry (the hours are shown from the column
// before, "##.#").
int CategoryRow(int category);
int CategoryTitleColumn(int category);
int CategoryEntryColumn(int category);

}  // namespace ft
