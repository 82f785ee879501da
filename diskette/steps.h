#pragma once
// The step loop of the diskette programs. Each of them is a few steps (the
// menu, the drive screen, the date screen, the copy, the end); the handler
// of a step names the step that follows, or ends the run with the
// hand-over to the next program.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "diskette/run_state.h"
#include "form/form.h"

namespace ft {

// What a step leads to: the next step, or the hand-over that ends the run.
template <typename Step>
using NextStep = std::variant<Step, HandOver>;

// One row of a program's step table.
template <typename Step>
struct StepHandler {
  Step step;
  std::function<NextStep<Step>()> run;
};

// Runs the steps from first until one hands over, and returns that
// hand-over. A step without a row in the table is a fault in the calling
// code and throws std::logic_error.
template <typename Step>
HandOver RunSteps(Step first, const std::vector<StepHandler<Step>>& table) {
  Step step = first;
  for (;;) {
    const auto row =
        std::find_if(table.begin(), table.end(),
                     [&](const StepHandler<Step>& handler) { return handler.step == step; });
    if (row == table.end()) throw std::logic_error("a step without a handler");
    NextStep<Step> next = row->run();
    if (HandOver* end = std::get_if<HandOver>(&next)) return std::move(*end);
    step = std::get<Step>(next);
  }
}

// The end of every diskette program: clears the screen, leaves the cursor
// hidden at row 1, column 1, and hands over to UTILMENU through the sort
// request (straight to it in a folder without a department, where nothing
// is written).
HandOver ReturnToUtilityMenu(DisketteRun& run);

}  // namespace ft
