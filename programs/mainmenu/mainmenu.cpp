// MAINMENU: the main menu of the training records. Hands control to the
// training utilities, the maintenance of the fire fighters, the entry of
// training hours (by fire fighter, or for a group at one session) and the
// reports of the current year, the training requirements and the report of
// who is behind them; F1 ends the run. Every program it starts
// hands control back to it.
//
// A run started at another program by name ends where that program hands
// control to the main menu, as the utilities have always ended.
#include "programs/mainmenu/mainmenu.h"

#include <array>
#include <cmath>
#include <string_view>

#include "console/keys.h"
#include "form/entry.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "programs/mainmenu/layout.h"
#include "records/department.h"

namespace ft {

namespace {

constexpr NumberField SelectionField{23, 29, 1, 1, 7};

// The program each selection 1..7 hands control to.
constexpr std::array<std::string_view, 7> SelectionProgram{
    "UTILMENU", "FFMAINT", "HRSENTRY", "HRSGROUP", "CYMENU", "REQMAINT", "SHORTRPT"};

}  // namespace

HandOver RunMainMenu(Session& session) {
  if (!session.mainMenu) return {""};
  DefineFunctionKeys();
  Form form(session.console);
  session.console.PlaceCursor(1, 1, Cursor::Hidden);
  float lastSelection = 0;
  for (;;) {
    const int fields = PaintScreen(form, MainMenuLayouts(), MainMenuLayout);
    if (CurrentDepartment(session.dir) == DepartmentState::None) {
      ShowMessage(form, NoDepartmentMainMenuMessage);
    }
    const LoopEnd end = RunFieldLoop(form, fields, [&](int field) {
      if (field == 1) EnterNumber(form, SelectionField, lastSelection);
    });
    if (end == LoopEnd::F1) {
      ClearForHandOver(session.console);
      return {""};
    }
    const long selection = std::lround(lastSelection);
    if (selection >= 1 && selection <= static_cast<long>(SelectionProgram.size())) {
      ClearForHandOver(session.console);
      return {std::string(SelectionProgram[static_cast<std::size_t>(selection - 1)])};
    }
  }
}

}  // namespace ft
