#pragma once
// The layout table of UTILMENU: layout 1 the menu "KWS30000", layout 2 the
// title selection "KWS30010".
#include "form/layout.h"

namespace ft {

const LayoutTable& UtilMenuLayouts();
inline constexpr int UtilMenuLayout = 1;
inline constexpr int TitleSelectionLayout = 2;

}  // namespace ft
