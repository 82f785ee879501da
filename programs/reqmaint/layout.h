#pragma once
// The screen of the training requirements, "KWS20006": the category, the
// level, the hours a year and a month, the confirmation, and below them the
// requirements already set.
#include "form/layout.h"

namespace ft {

const LayoutTable& RequirementLayouts();
inline constexpr int RequirementScreen = 1;

// Field numbers.
inline constexpr int CategoryField = 1;
inline constexpr int LevelField = 2;
inline constexpr int YearHoursField = 3;
inline constexpr int MonthHoursField = 4;
inline constexpr int ConfirmField = 5;
inline constexpr int RequirementFieldCount = 5;

// The list of the requirements set: rows 14 to 21 in three columns.
inline constexpr int ListFirstRow = 14;
inline constexpr int ListRows = 8;
inline constexpr int ListColumns = 3;
inline constexpr int ListColumnWidth = 27;

}  // namespace ft
