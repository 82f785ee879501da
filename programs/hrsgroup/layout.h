#pragma once
// The screen of a training session for a group, "KWS20003": the month, the
// category, the level and the hours of the session, the confirmation, then
// the ID of each fire fighter credited and the last ten credited.
#include <string>

#include "form/layout.h"

namespace ft {

// Layout 1: 12 text items, 5 fields.
const LayoutTable& GroupSessionLayout();
inline constexpr int GroupSessionScreen = 1;

// Field numbers of the session's header; the IDs are taken after it.
inline constexpr int GroupMonthField = 1;
inline constexpr int GroupCategoryField = 2;
inline constexpr int GroupLevelField = 3;
inline constexpr int GroupHoursField = 4;
inline constexpr int GroupConfirmField = 5;
inline constexpr int GroupFieldCount = 5;

// Where things stand: the entries at column 32 (the hours, of one decimal,
// shown from it and entered from column 33), the month's name and the
// category's title behind them, the answer of the confirmation, the ID of
// the session with the name behind it.
inline constexpr int EntryColumn = 32;
inline constexpr int MonthRow = 3;
inline constexpr int CategoryRow = 4;
inline constexpr int LevelRow = 5;
inline constexpr int HoursRow = 6;
inline constexpr int HoursEntryColumn = 33;
inline constexpr int NameColumn = 36;
inline constexpr int ConfirmRow = 8;
inline constexpr int ConfirmColumn = 40;
inline constexpr int IdRow = 10;
inline constexpr int IdNameColumn = 41;

// The list of the last ten credited: one line each from row 13 on, the
// oldest first: the ID right-aligned in columns 25-29, the name at 41, the
// new total of the cell at 63.
inline constexpr int FirstCreditRow = 13;
inline constexpr int CreditsShown = 10;
std::string CreditLine(int id, const std::string& name, int tenths);

}  // namespace ft
