/*
 * Supplies the fixed texts of the rate screen and turns a rate into the text shown in its cells.
 * The month rows have to agree with RateRow and RateShowColumn in ratemnt.cpp: month 1 stands on
 * row 6, month 12 on row 17, with the blanks at columns 34 and 55.
 */
#include "programs/ratemnt/layout.h"

#include <cmath>
#include <cstdio>

namespace ft {

const LayoutTable& RateMaintenanceLayout() {
  static const LayoutTable table{
      {RateFieldCount,
       {
           {1, 1, "KWS30007"},
           {1, 30, "RATE MASTER MAINTENANCE"},
           {1, 71, "F1 = MENU"},
           {2, 71, "F2 = DUPL"},
           {3, 21, "ID NUMBER  _____"},
           {3, 76, "RATE"},
           {5, 34, "CURRENT"},
           {5, 56, "PRIOR"},
           {6, 18, "JULY            _______              _______"},
           {7, 18, "AUGUST          _______              _______"},
           {8, 18, "SEPTEMBER       _______              _______"},
           {9, 18, "OCTOBER         _______              _______"},
           {10, 18, "NOVEMBER        _______              _______"},
           {11, 18, "DECEMBER        _______              _______"},
           {12, 18, "JANUARY         _______              _______"},
           {13, 18, "FEBRUARY        _______              _______"},
           {14, 18, "MARCH           _______              _______"},
           {15, 18, "APRIL           _______              _______"},
           {16, 18, "MAY             _______              _______"},
           {17, 18, "JUNE            _______              _______"},
           {19, 18, "TIME LOST     _____________________"},
           {21, 31, "DATA CORRECT (Y/N) _"},
       }},
  };
  return table;
}

std::string RateText(float rate) {
  // Whole ten-thousandths, halves away from zero; a rate far beyond the
  // field (a damaged record) is shown in full behind "%".
  if (!(std::fabs(static_cast<double>(rate)) * 10000.0 < 1e18)) {
    // The negated test also brings a NaN here, for which llround has no usable result.
    char text[64];
    std::snprintf(text, sizeof text, "%%%.4g", static_cast<double>(rate));
    return text;
  }
  const long long scaled = std::llround(std::fabs(static_cast<double>(rate)) * 10000.0);
  // A small negative that rounds to zero loses its sign: -0.00001 gives "0.0000", not "-0.0000".
  const bool negative = rate < 0 && scaled != 0;
  char digits[48];
  std::snprintf(digits, sizeof digits, "%s%lld.%04lld", negative ? "-" : "", scaled / 10000,
                scaled % 10000);
  const std::string text = digits;
  // The sign counts toward the seven positions: 12.5 fits as "12.5000", while -12.5 becomes
  // "%-12.5000". This return also keeps the subtraction below from going under zero.
  if (text.size() > 7) return "%" + text;
  return std::string(7 - text.size(), ' ') + text;
}

}  // namespace ft
