/*
 * Builds the painted text of the hours entry screen and works out where each category stands on
 * it. The table is made once, on the first call, and the same one is returned after that. Its
 * category lines take their rows from CategoryRow, so lines and computed positions move together.
 */
#include "programs/hrsentry/layout.h"

#include <array>
#include <cstdio>

#include "records/detail_fields.h"

namespace ft {

namespace {

// A category's line as the layout draws it: its number, room for its title
// and the three positions of its entry.
std::string CategoryLine(int category) {
  // Two digits, ten blanks and three underscores make 15 characters; with the closing null they
  // fill the 16 exactly.
  char line[16];
  std::snprintf(line, sizeof line, "%02d          ___", category);
  return line;
}

}  // namespace

// Category 14 stands on row 20, category 15 back on row 7 in the right-hand column.
int CategoryRow(int category) { return 7 + (category - 1) % CellsPerMonth; }
int CategoryTitleColumn(int category) { return category <= CellsPerMonth ? 25 : 55; }
int CategoryEntryColumn(int category) { return category <= CellsPerMonth ? 33 : 63; }

const LayoutTable& HoursEntryLayout() {
  // Static and made before the table that reads it, so the texts last as long as the items.
  static const std::array<std::string, 28> lines = [] {
    std::array<std::string, 28> all;
    for (int c = 1; c <= 28; ++c) all[static_cast<std::size_t>(c - 1)] = CategoryLine(c);
    return all;
  }();
  static const LayoutTable table = [] {
    ScreenLayout screen{EntryFieldCount,
                        {
                            {1, 1, "KWS20002"},
                            {1, 26, "TRAINING HOURS BY FIRE FIGHTER"},
                            {1, 71, "F1 = MENU"},
                            {3, 21, "ID NUMBER  _____"},
                            {5, 21, "MONTH      __"},
                            {5, 51, "LEVEL  _"},
                        }};
    for (int c = 1; c <= 28; ++c) {
      screen.items.push_back(
          {CategoryRow(c), c <= CellsPerMonth ? 21 : 51, lines[static_cast<std::size_t>(c - 1)]});
    }
    screen.items.push_back({ConfirmRow, 31, "DATA CORRECT (Y/N) _"});
    return LayoutTable{screen};
  }();
  return table;
}

}  // namespace ft
