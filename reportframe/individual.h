#pragma once
// Reports 1, 2, 5 and 6: one page per fire fighter, the hours of one month
// or of the whole training year by level and category, with the amounts at
// the fire fighter's rates in reports 2 and 6; one fire fighter by ID or
// every fire fighter in the order of the ID index.
#include "reportframe/frame.h"
#include "reportframe/selection.h"

namespace ft {

// The program body: selection screen, pages, closing question, until F1.
void RunIndividualReport(ReportFrame& frame);

// One report run for the selection: the one page, or every page of the list.
void PrintIndividualRun(ReportFrame& frame, const Selection& selection);

// The page of one fire fighter.
void PrintFireFighterPage(ReportFrame& frame, const Selection& selection,
                          const FireFighter& fighter);

}  // namespace ft
