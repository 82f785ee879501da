#pragma once
// The screen of the report menu, its report lines made from the report
// table.
#include "form/layout.h"

namespace ft {

// The menu: the report number and the three parts of the date.
const LayoutTable& MenuLayout();
inline constexpr int MenuScreen = 1;

}  // namespace ft
