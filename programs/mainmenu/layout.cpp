/*
 * Holds the fixed texts of the main menu as layout 1, each with its row and column; RunMainMenu
 * paints it and takes the selection on the underscore at row 23, column 29.
 */
#include "programs/mainmenu/layout.h"

namespace ft {

const LayoutTable& MainMenuLayouts() {
  // Built on the first call; later calls return the same table.
  static const LayoutTable table{
      {1,
       {
           {1, 1, "KWS20000"},
           {1, 33, "TRAINING RECORDS"},
           {1, 71, "F1 = MENU"},
           {5, 29, "1 - TRAINING UTILITIES"},
           {7, 29, "2 - FIRE FIGHTERS"},
           {9, 29, "3 - TRAINING HOURS BY FIRE FIGHTER"},
           {11, 29, "4 - TRAINING SESSION FOR A GROUP"},
           {13, 29, "5 - REPORTS OF THE CURRENT YEAR"},
           {15, 29, "6 - TRAINING REQUIREMENTS"},
           {17, 29, "7 - WHO IS BEHIND"},
           {23, 29, "_ - SELECT FUNCTION"},
       }},
  };
  return table;
}

}  // namespace ft
