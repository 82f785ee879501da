/*
 * Ends a diskette run by blanking the screen and passing on the sort request's hand-over.
 */
#include "diskette/steps.h"

#include "records/sort_request.h"

namespace ft {

HandOver ReturnToUtilityMenu(DisketteRun& run) {
  run.form.console.Clear();
  run.form.console.PlaceCursor(1, 1, Cursor::Hidden);
  return {RequestSort(run.session.dir, {"UTILMENU", '1', "UTILMENU", 0})};
}

}  // namespace ft
