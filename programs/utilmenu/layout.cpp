/*
 * Holds the fixed texts of the utility menu and of the title selection. The current titles and
 * months are not part of the table: the title selection writes them into rows 5, 9, 15 and 20,
 * which is why three of those rows have no text here and row 9 has gaps around its equals signs.
 */
#include "programs/utilmenu/layout.h"

namespace ft {

// The 39 fields of the second layout are 8 date titles, 2 months, 28 category titles and the
// answer. Their blanks must match the columns the title selection computes: every 10 from column
// 2, and every 5 from column 11.
const LayoutTable& UtilMenuLayouts() {
  static const LayoutTable table{
      {1,
       {
           {1, 1, "KWS30000"},
           {1, 32, "TRAINING UTILITIES"},
           {1, 71, "F1 = MENU"},
           {5, 29, "1 - BACK-UP/RESTORE DATA FILES"},
           {7, 29, "2 - TRANSFER FILES AT YEAR-END"},
           {9, 29, "3 - RATE MASTER MAINTENANCE"},
           {11, 29, "4 - FIND ID NUMBERS BY NAME"},
           {13, 29, "5 - ELIMINATE DELETED MASTERS"},
           {15, 29, "6 - RESTORE HISTORY DISKETTE TO"},
           {16, 33, "DISK FOR PRINTING REPORTS"},
           {18, 29, "7 - PRINT REPORTS FROM HISTORY"},
           {20, 29, "8 - TITLE SELECTION"},
           {23, 29, "_ - SELECT FUNCTION"},
       }},
      {39,
       {
           {1, 1, "KWS30010"},
           {1, 34, "TITLE SELECTION"},
           {1, 71, "F1 = MENU"},
           {3, 2, "DATES OF ACHIEVEMENT ON MASTER SCREEN ARE TITLED:"},
           {6, 2, "CHANGE TO:"},
           {7, 2, "________  ________  ________  ________  ________  ________  ________  ________"},
           {9, 2, "MONTHS FOR MCS EVALUATION ARE:     =           ="},
           {10, 2, "CHANGE TO:                      __ =        __ ="},
           {12, 2, "REPORTS INVOLVING TRAINING CATEGORIES ARE TITLED:"},
           {14, 13, "1    2    3    4    5    6    7    8    9   10   11   12   13   14"},
           {17, 2,
            "CHANGE:  ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____"},
           {19, 12, "15   16   17   18   19   20   21   22   23   24   25   26   27   28"},
           {22, 2,
            "CHANGE:  ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____"},
           {24, 31, "DATA CORRECT (Y/N) _"},
       }},
  };
  return table;
}

}  // namespace ft
