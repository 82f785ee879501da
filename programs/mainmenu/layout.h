#pragma once
// The layout table of MAINMENU: the main menu "KWS20000".
#include "form/layout.h"

namespace ft {

const LayoutTable& MainMenuLayouts();
inline constexpr int MainMenuLayout = 1;

}  // namespace ft
