/*
 * Builds the year-end screen table once; entry order must match the numbers in layout.h.
 */
#include "programs/yearend/layout.h"

#include "diskette/screens.h"

namespace ft {

const LayoutTable& YearEndLayouts() {
  static const LayoutTable table = {
      DriveScreenLayout("KWS30008"),
      DateScreenLayout("KWS30001"),
      FormatHelpScreenLayout("KWS30005"),
  };
  return table;
}

}  // namespace ft
