/*
 * Holds the fixed texts of the selection screen; the underscores must stay at the columns where
 * SHORTRPT enters its values, such as 44, 47 and 50 for the date in row 5.
 */
#include "programs/shortrpt/layout.h"

namespace ft {

const LayoutTable& ShortfallLayouts() {
  static const LayoutTable table{
      {ShortfallFieldCount,
       {
           {1, 1, "KWS20007"},
           {1, 34, "WHO IS BEHIND"},
           {1, 71, "F1 = MENU"},
           {5, 31, "REPORT DATE  __/__/__"},
           {7, 31, "THROUGH MONTH  __"},
           {9, 31, "LIST ALL PERSONNEL (Y/N) _"},
           {11, 31, "ENTER ID NO  _____"},
           {15, 21, "THE TRAINING YEAR IS COUNTED FROM JULY THROUGH"},
           {16, 21, "THE MONTH GIVEN (1 = JANUARY ... 12 = DECEMBER)"},
       }},
  };
  return table;
}

}  // namespace ft
