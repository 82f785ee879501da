/*
 * Holds the menu and search screens in one table, whose order must match the layout numbers 1 and
 * 2, and whose underscores mark where the selection (13, 29) and the name (3, 36) are typed.
 */
#include "programs/idfind/layout.h"

namespace ft {

const LayoutTable& IdFindLayout() {
  static const LayoutTable table{
      {1,
       {
           {1, 1, "KWS30003"},
           {1, 32, "TRAINING UTILITIES"},
           {1, 71, "F1 = MENU"},
           {9, 29, "1 - SEARCH FOR ID NUMBER"},
           {11, 29, "2 - PRINT ALL ID NUMBERS"},
           {13, 29, "_ - SELECT FUNCTION"},
       }},
      {1,
       {
           {1, 1, "KWS30004"},
           {1, 31, "SEARCH FOR ID NUMBER"},
           {1, 71, "F1 = MENU"},
           {3, 25, "ENTER NAME ____________________"},
           {5, 7, "ID NO   NAME"},
           {5, 47, "ID NO   NAME"},
       }},
  };
  return table;
}

}  // namespace ft
