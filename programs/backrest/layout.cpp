/*
 * Supplies the back-up and restore screens, the menu spelled out here, the others built by shared
 * helpers.
 */
#include "programs/backrest/layout.h"

#include "diskette/screens.h"

namespace ft {

const LayoutTable& BackRestLayouts() {
  // Order matters: BackRestDriveScreen is 2, so the drive comes second.
  static const LayoutTable table = {
      {1,
       {{1, 1, "KWS30011"},
        {1, 28, "BACKUP/RESTORE DATA FILES"},
        {1, 71, "F1 = MENU"},
        {8, 30, "1 - BACK-UP DATA FILES"},
        {10, 30, "2 - RESTORE DATA FILES"},
        {13, 30, "_ - SELECT FUNCTION"}}},
      DriveScreenLayout("KWS30012"),
      DateScreenLayout("KWS30013"),
      FormatHelpScreenLayout("KWS30014"),
  };
  return table;
}

}  // namespace ft
