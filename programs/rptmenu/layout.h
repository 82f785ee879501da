#pragma once
// The screen of the report menu, "KWS30009": layout 1, its four fields the
// report number and the month, day and year of the report date; its report
// lines made from the report table.
#include "form/layout.h"

namespace ft {

const LayoutTable& ReportMenuLayouts();
inline constexpr int ReportMenuLayout = 1;

}  // namespace ft
