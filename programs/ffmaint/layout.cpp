/*
 * Supplies the fire fighter screen, placed by the row constants the entry code uses.
 */
#include "programs/ffmaint/layout.h"

namespace ft {

const LayoutTable& FireFighterLayout() {
  // Labels fix the entry columns: "ID NUMBER  " is 11 wide, so 21 + 11 = 32, EntryColumn.
  static const LayoutTable table{
      {FighterFieldCount,
       {
           {1, 1, "KWS20001"},
           {1, 29, "FIRE FIGHTER MAINTENANCE"},
           {1, 71, "F1 = MENU"},
           {IdRow, 21, "ID NUMBER  _____"},
           {NameRow, 21, "NAME       ____________________"},
           {DeletedRow, 21, "DELETED (Y/N) _"},
           {ConfirmRow, 31, "DATA CORRECT (Y/N) _"},
       }},
  };
  return table;
}

}  // namespace ft
