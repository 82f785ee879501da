/*
 * Supplies the history restore's two screens, whose order must match their numbers in the header.
 */
#include "programs/histrest/layout.h"

#include "diskette/screens.h"

namespace ft {

const LayoutTable& HistRestLayouts() {
  static const LayoutTable table = {
      DriveScreenLayout("KWS30008"),
      DateScreenLayout("KWS30001"),
  };
  return table;
}

}  // namespace ft
