/*
 * Prints the pages of the individual reports and runs the dialogue around them. For one chosen
 * fire fighter AddUpPage reads the sums on the spot; for the whole list a PageFeed delivers them,
 * and both ways end in PrintPage. A page whose detail group could not be read still gets its
 * heading, name and first category header before the stored error is thrown.
 */
#include "reportframe/individual.h"

#include <algorithm>
#include <array>

#include "form/prompts.h"
#include "records/files.h"
#include "records/rates.h"
#include "reportframe/page_feed.h"
#include "reportframe/page_sums.h"
#include "reportframe/print_line.h"

namespace ft {

namespace {

// The page of one fire fighter from the sums of its group, read before.
void PrintPage(ReportFrame& frame, const Selection& selection, const FireFighter& fighter,
               const PageSums& page) {
  const ReportDefinition& report = frame.report;
  frame.PrintPageHeading(report.monthly ? MonthName(selection.month) : std::string_view{});
  frame.PrintText(PrintLine().At(2, fighter.name).Text());
  frame.PrintEmptyLines(1);
  frame.PrintCategoryHeader(1);
  // Here the group was read.
  if (page.readFault) std::rethrow_exception(page.readFault);
  for (int group = 1; group <= 4; ++group) {
    for (int level = 1; level <= 3; ++level) {
      const bool upper = group >= 3;  // categories 15-28 are in the level's second record
      // Groups 1 and 2 come from a level's first record, 3 and 4 from its second: level 2 in group
      // 3 takes record 2 x 1 + 1 = 3.
      const auto c = static_cast<std::size_t>(2 * (level - 1) + (upper ? 1 : 0));
      if (!page.held[c]) throw frame.Damaged(frame.set.files.detail);
      const RecordSums& sums = page.records[c];
      // Odd groups take positions 0-6 of the record's fourteen categories, even ones 7-13.
      const auto firstPosition = static_cast<std::ptrdiff_t>(group % 2 == 1 ? 0 : 7);
      GroupValues hours{};
      GroupValues amounts{};
      std::copy_n(sums.hours.begin() + firstPosition, 7, hours.begin());
      std::copy_n(sums.amounts.begin() + firstPosition, 7, amounts.begin());
      frame.PrintLevelLines(level, group, hours, report.withRates ? &amounts : nullptr);
    }
    frame.PrintEmptyLines(1);
    if (group < 4) frame.PrintCategoryHeader(group + 1);
  }
  frame.PrintTotals();
}

}  // namespace

void PrintFireFighterPage(ReportFrame& frame, const Selection& selection,
                          const FireFighter& fighter) {
  PrintPage(frame, selection, fighter, AddUpPage(frame, selection, fighter));
}

void PrintIndividualRun(ReportFrame& frame, const Selection& selection) {
  // A repeat of the same report numbers its pages from the start again.
  frame.ResetPageNumber();
  if (!selection.listAll) {
    if (selection.fighter) PrintFireFighterPage(frame, selection, *selection.fighter);
    return;
  }
  // The list walks the index file to its end, in ID order, read ahead of
  // the pages printed.
  PageFeed feed(frame, selection);
  while (const FeedPage* page = feed.Next()) {
    PrintPage(frame, selection, page->fighter, page->sums);
  }
}

void RunIndividualReport(ReportFrame& frame) {
  Selection selection;
  for (;;) {
    if (!RunSelectionScreen(frame, selection)) return;
    ShowWaitNotice(frame.form);
    // "Y" prints the same selection once more; another answer goes back to the selection screen.
    for (;;) {
      PrintIndividualRun(frame, selection);
      if (!frame.AskPrintAnother()) break;
      ShowWaitNotice(frame.form);
    }
    frame.session.console.Clear();
  }
}

}  // namespace ft
