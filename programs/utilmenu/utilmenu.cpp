// UTILMENU: the entry of the training utilities. Shows the list of
// utilities, takes a selection from 1 to 8 and hands control to the chosen
// utility, or runs the title selection itself; F1 returns to the main menu.
#include "programs/utilmenu/utilmenu.h"

#include <cmath>
#include <optional>
#include <string>

#include "console/keys.h"
#include "form/department_hold.h"
#include "form/entry.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "programs/utilmenu/layout.h"
#include "programs/utilmenu/title_selection.h"
#include "records/department.h"
#include "records/files.h"
#include "records/sort_request.h"
#include "storage/record_file.h"

namespace ft {

namespace {

constexpr NumberField SelectionField{23, 29, 1, 1, 8};

// The program each selection 1..7 hands control to.
constexpr const char* SelectionProgram[] = {"BACKREST", "YEAREND",  "RATEMNT", "IDFIND",
                                            "PURGEDEL", "HISTREST", "RPTMENU"};

}  // namespace

HandOver RunUtilMenu(Session& session) {
  DefineFunctionKeys();
  Form form(session.console);
  // In a folder without a department nothing is opened, so that starting
  // in the wrong folder leaves no empty data files behind; the menu says
  // how to get a department, and the title selection waits for one.
  std::optional<RecordFile> control;
  if (CurrentDepartment(session.dir) != DepartmentState::None) {
    control.emplace(RecordFile::Open(session.File(CurrentSet.control), ControlKind.length));
  }
  session.console.PlaceCursor(1, 1, Cursor::Hidden);
  // A sort request left behind by an earlier program is consumed unused.
  CheckSortRequest(session.dir);

  float lastSelection = 0;
  std::string message;  // shown once on the menu painted next
  for (;;) {
    const int fields = PaintScreen(form, UtilMenuLayouts(), UtilMenuLayout);
    if (!control) ShowMessage(form, NoDepartmentMenuMessage);
    if (!message.empty()) ShowMessage(form, message);
    message.clear();
    const LoopEnd end = RunFieldLoop(form, fields, [&](int field) {
      if (field == 1) EnterNumber(form, SelectionField, lastSelection);
    });
    if (end == LoopEnd::F1) return {"MAINMENU"};

    ClearForHandOver(session.console);
    const long selection = std::lround(lastSelection);
    // The year-end copies and rolls over a department: without one it would
    // make an empty set and write it to the history diskettes, so the menu
    // stays, with its message.
    if (selection == 2 && !control) continue;
    if (selection >= 1 && selection <= 7) return {SelectionProgram[selection - 1]};
    if (selection == 8 && control) {
      // The titles are written at the end: a reader of the department
      // keeps the title selection out until it has ended.
      const WritingHold hold(session);
      if (hold.Refused()) {
        message = "TITLES NOT CHANGED - READ BY " + hold.Readers();
      } else {
        message = RunTitleSelection(form, *control, session.dir);
      }
    }
  }
}

}  // namespace ft
