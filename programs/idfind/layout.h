#pragma once
// The screens of the ID search by name: layout 1 the menu ("KWS30003"),
// layout 2 the search ("KWS30004").
#include "form/layout.h"

namespace ft {

inline constexpr int IdFindMenuLayout = 1;
inline constexpr int IdFindSearchLayout = 2;
const LayoutTable& IdFindLayout();

}  // namespace ft
