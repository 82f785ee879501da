/*
 * Draws a numbered layout item by item on the form's console, and single texts beside it.
 */
#include "form/layout.h"

#include <stdexcept>
#include <string>

namespace ft {

int PaintScreen(Form& form, const LayoutTable& table, int k) {
  // Tested before the clear, so a bad number throws with the previous screen still intact.
  if (k < 1 || k > static_cast<int>(table.size())) {
    throw std::out_of_range("layout " + std::to_string(k) + " is not in the layout table");
  }
  const ScreenLayout& layout = table[static_cast<std::size_t>(k - 1)];
  const Cursor shape = form.disketteVariant ? Cursor::Block : Cursor::Hidden;
  form.console.Clear();
  for (const LayoutItem& item : layout.items) {
    form.console.PlaceCursor(item.row, item.column, shape);
    form.console.Write(item.text);
  }
  return layout.fieldCount;
}

void WriteAt(Console& console, int row, int column, std::string_view text) {
  // Stays hidden even in the diskette variant, unlike in PaintScreen.
  console.PlaceCursor(row, column, Cursor::Hidden);
  console.Write(text);
}

}  // namespace ft
