#pragma once
// The selection screen of the report of who is behind the training
// requirements, "KWS20007": the report date, the last month counted, all
// fire fighters or one ID.
#include "form/layout.h"

namespace ft {

const LayoutTable& ShortfallLayouts();
inline constexpr int ShortfallScreen = 1;

// Field numbers.
inline constexpr int DateMonthField = 1;
inline constexpr int DateDayField = 2;
inline constexpr int DateYearField = 3;
inline constexpr int ThroughField = 4;
inline constexpr int ListAllField = 5;
inline constexpr int IdField = 6;
inline constexpr int ShortfallFieldCount = 6;

}  // namespace ft
