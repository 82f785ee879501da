#pragma once
// The screens of the history restore: layout 1 the drive ("KWS30008"), 2 the
// date ("KWS30001").
#include "form/layout.h"

namespace ft {

const LayoutTable& HistRestLayouts();
inline constexpr int HistRestDriveScreen = 1;
inline constexpr int HistRestDateScreen = 2;

}  // namespace ft
