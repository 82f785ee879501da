#pragma once
// The screen of the report menu, "KWS30009": its four fields the report
// number and the month, day and year of the report date; its report lines
// made from the report table. The menu of the current year shows which
// year it is on row 2.
#include "form/layout.h"
#include "reportframe/report_set.h"

namespace ft {

const LayoutTable& ReportMenuLayouts();
// The layout of the set's menu in ReportMenuLayouts().
int ReportMenuLayout(const ReportSet& set);

}  // namespace ft
