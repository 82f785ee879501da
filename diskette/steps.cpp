#include "diskette/steps.h"

#include "records/department.h"
#include "records/sort_request.h"

namespace ft {

HandOver ReturnToUtilityMenu(DisketteRun& run) {
  ClearForHandOver(run.form.console);
  // In a folder without a department the request would be the one file the
  // run leaves there; the menu needs none.
  if (CurrentDepartment(run.session.dir) == DepartmentState::None) return {"UTILMENU"};
  return {RequestSort(run.session.dir, {"UTILMENU", '1', "UTILMENU", 0})};
}

}  // namespace ft
