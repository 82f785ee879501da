/*
 * Supplies the group session's fixed screen text and the lines of its credit list, whose columns
 * must agree with the headings on row 12 and the positions in the header.
 */
#include "programs/hrsgroup/layout.h"

#include <cstdio>

#include "records/format.h"
#include "records/hours_files.h"

namespace ft {

const LayoutTable& GroupSessionLayout() {
  static const LayoutTable table{
      {GroupFieldCount,
       {
           {1, 1, "KWS20003"},
           {1, 27, "TRAINING SESSION FOR A GROUP"},
           {1, 71, "F1 = MENU"},
           {3, 21, "MONTH      __"},
           {4, 21, "CATEGORY   __"},
           {5, 21, "LEVEL      _"},
           {6, 21, "HOURS       ___"},
           {8, 21, "DATA CORRECT (Y/N) _"},
           {10, 21, "ID NUMBER  _____"},
           {12, 21, "ID NUMBER"},
           {12, 41, "NAME"},
           {12, 62, "TOTAL"},
       }},
  };
  return table;
}

// Five ID positions and eleven blanks bring the name to column 41; its 20 positions and two blanks
// bring the total to 63. An ID of more than five digits would shift both.
std::string CreditLine(int id, const std::string& name, int tenths) {
  char idText[16];
  std::snprintf(idText, sizeof idText, "%5d", id);
  // From column 25: the ID, then the name at column 41 and the total at 63.
  return std::string(idText) + std::string(11, ' ') + PadText(name, 20) + "  " + HoursText(tenths);
}

}  // namespace ft
