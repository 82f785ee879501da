/*
 * Holds the fixed texts of the requirements screen, built once on the first call. The blanks must
 * match the entry columns in reqmaint.cpp: "HOURS A YEAR" with two spaces, from column 21, puts
 * them at 35.
 */
#include "programs/reqmaint/layout.h"

namespace ft {

const LayoutTable& RequirementLayouts() {
  static const LayoutTable table{
      {RequirementFieldCount,
       {
           {1, 1, "KWS20006"},
           {1, 30, "TRAINING REQUIREMENTS"},
           {1, 71, "F1 = MENU"},
           {3, 21, "CATEGORY   __"},
           {5, 21, "LEVEL      _"},
           {5, 41, "0 = ALL, 1 TO 3"},
           {7, 21, "HOURS A YEAR  ____"},
           {9, 21, "HOURS A MONTH ____"},
           {11, 31, "DATA CORRECT (Y/N) _"},
           {13, 1, "SET:  CATEGORY, LEVEL, HOURS A YEAR, HOURS A MONTH"},
           {22, 1, "HOURS IN TENTHS (TYPE 160 FOR 16.0); 0 REMOVES THE REQUIREMENT"},
       }},
  };
  return table;
}

}  // namespace ft
