#pragma once
// The screen painter: every screen is drawn from a program's layout table,
// and what stands beside the layout is written with WriteAt.
#include <string_view>
#include <vector>

#include "console/console.h"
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

// Writes text at (row, column) with the cursor hidden: what a screen shows
// beside its layout items (values, notices, prompts). Text past column 80
// is cut, as every write is.
void WriteAt(Console& console, int row, int column, std::string_view text);

}  // namespace ft
