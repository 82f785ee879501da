#pragma once
// The screen of the rate master maintenance, "KWS30007": the ID field, the
// current and prior rate of every month of the training year (July to June)
// and the time lost, closed by the confirmation.
#include <string>

#include "form/layout.h"

namespace ft {

// Layout 1: 22 text items, 27 fields.
const LayoutTable& RateMaintenanceLayout();
inline constexpr int RateScreen = 1;

// Field numbers: 1 the ID, 2..13 the current rate of month 1..12, 14..25 the
// prior rate of month 1..12, 26 the time lost, 27 the confirmation.
inline constexpr int RateIdField = 1;
inline constexpr int FirstCurrentRateField = 2;  // July
inline constexpr int LastCurrentRateField = 13;  // June
inline constexpr int FirstPriorRateField = 14;
inline constexpr int LastPriorRateField = 25;
inline constexpr int RateTimeLostField = 26;
inline constexpr int RateConfirmField = 27;
inline constexpr int RateFieldCount = 27;

// A rate on the screen: the mask "##.####" (rounded to four decimals,
// right-aligned in seven positions; a larger value prints in full behind "%").
std::string RateText(float rate);

}  // namespace ft
