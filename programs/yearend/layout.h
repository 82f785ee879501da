#pragma once
// The screens of the year-end: layout 1 the drive ("KWS30008"), 2 the date
// ("KWS30001"), 3 the help with formatting a diskette ("KWS30005").
#include "form/layout.h"

namespace ft {

const LayoutTable& YearEndLayouts();
inline constexpr int YearEndDriveScreen = 1;
inline constexpr int YearEndDateScreen = 2;
inline constexpr int YearEndHelpScreen = 3;

}  // namespace ft
