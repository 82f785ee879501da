#pragma once
// The screen painter: every screen is drawn from a program's layout table.
#include <string_view>
#include <vector>

#include "form/form.h"

namespace ft {

struct LayoutItem {
  int row;     // 1..24
  int column;  // 1..80
  std::string_view text;
};

struct ScreenLayout {
  int fieldCount;  // m: the bound of the screen's field loop
  std::vector<LayoutItem> items;
};

// Layouts numbered from 1 in the order they stand.
using LayoutTable = std::vector<ScreenLayout>;

// Clears the screen, draws every item of layout k (1-based) in table order
// and returns its field count. The cursor is hidden while drawing, or a block
// in the diskette programs' variant. A k outside the table is a fault in the
// calling code and throws std::out_of_range.
int PaintScreen(Form& form, const LayoutTable& table, int k);

}  // namespace ft
