#pragma once
// The screens of the back-up and restore: layout 1 the menu ("KWS30011"),
// 2 the drive ("KWS30012"), 3 the date ("KWS30013"), 4 the help with
// formatting a diskette ("KWS30014").
#include "form/layout.h"

namespace ft {

const LayoutTable& BackRestLayouts();
inline constexpr int BackRestMenuScreen = 1;
inline constexpr int BackRestDriveScreen = 2;
inline constexpr int BackRestDateScreen = 3;
inline constexpr int BackRestHelpScreen = 4;

}  // namespace ft
