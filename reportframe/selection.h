#pragma once
// The selection screens of reports 1 to 6: "KWS29004" (month, list-all, ID;
// reports 1, 2), "KWS29005" (month; reports 3, 4) and "KWS29006" (list-all,
// ID; reports 5, 6).
#include <optional>

#include "form/layout.h"
#include "reportframe/frame.h"

namespace ft {

struct Selection {
  int month = 0;  // calendar month 1..12; 0 until one is chosen
  bool listAll = false;
  std::optional<FireFighter> fighter;  // the one fire fighter when not listing all
};

// The three selection layouts, in the order above.
const LayoutTable& SelectionLayouts();

// Paints the report's selection screen and runs its fields. Returns true
// when the report is to be printed, false when the user left with F1.
bool RunSelectionScreen(ReportFrame& frame, Selection& selection);

}  // namespace ft
