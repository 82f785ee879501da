#include "reportframe/individual.h"

#include "form/prompts.h"
#include "records/files.h"
#include "records/indexes.h"
#include "records/rates.h"
#include "reportframe/amount.h"
#include "reportframe/print_line.h"

namespace ft {

namespace {

// The master record number of ID index entry p.
std::int64_t IndexEntryMaster(ReportFrame& frame, std::int64_t p) {
  const std::string_view entry = frame.index.ViewRecords(p, 1);
  if (entry.empty()) throw ReportFrame::Damaged(HistorySet.idIndex);
  const int n = IdIndexEntryRecord(entry);
  if (n < 1) throw ReportFrame::Damaged(HistorySet.idIndex);
  return n;
}

}  // namespace

void PrintFireFighterPage(ReportFrame& frame, const Selection& selection,
                          const FireFighter& fighter) {
  const ReportDefinition& report = frame.report;
  const int month = report.monthly ? TrainingMonth(selection.month) : 0;

  frame.PrintPageHeading(report.monthly ? MonthName(selection.month) : std::string_view{});
  frame.PrintText(PrintLine().At(2, fighter.name).Text());
  frame.PrintEmptyLines(1);
  frame.PrintCategoryHeader(1);
  // The group is read once, when its first record is needed; only the
  // cells printed are read of it.
  const auto length = static_cast<std::size_t>(frame.detail.RecordLength());
  std::string_view detailGroup;
  bool groupRead = false;
  for (int group = 1; group <= 4; ++group) {
    for (int level = 1; level <= 3; ++level) {
      const bool upper = group >= 3;  // categories 15-28 are in the level's second record
      const std::int64_t groupStart = DetailGroupStart(fighter.masterRecord);
      const auto r = static_cast<std::size_t>(
          DetailRecordNumber(fighter.masterRecord, level, upper, /*prior=*/false) - groupStart);
      if (!groupRead) {
        detailGroup = frame.ReadDetailGroup(groupStart);
        groupRead = true;
      }
      if ((r + 1) * length > detailGroup.size()) throw ReportFrame::Damaged(HistorySet.detail);
      const std::string_view record = detailGroup.substr(r * length, length);
      const int firstPosition = group % 2 == 1 ? 1 : 8;
      GroupValues hours{};
      GroupValues amounts{};
      for (int k = 0; k < 7; ++k) {
        const int position = firstPosition + k;
        const auto i = static_cast<std::size_t>(k);
        for (int m = 1; m <= 12; ++m) {
          if (report.monthly && m != month) continue;
          const std::int64_t tenths = DetailCellValue(record, DetailCell(m, position));
          hours[i] += tenths;
          if (report.withRates)
            amounts[i] += Amount(tenths, fighter.rates[static_cast<std::size_t>(m - 1)]);
        }
      }
      frame.PrintLevelLines(level, group, hours, report.withRates ? &amounts : nullptr);
    }
    frame.PrintEmptyLines(1);
    if (group < 4) frame.PrintCategoryHeader(group + 1);
  }
  frame.PrintTotals();
}

void PrintIndividualRun(ReportFrame& frame, const Selection& selection) {
  frame.ResetPageNumber();
  if (!selection.listAll) {
    if (selection.fighter) PrintFireFighterPage(frame, selection, *selection.fighter);
    return;
  }
  // The list walks the index file to its end, in ID order; the deleted
  // masters are passed over.
  const std::int64_t entries = frame.index.RecordCount();
  for (std::int64_t p = 1; p <= entries; ++p) {
    const FireFighter fighter = frame.ReadFireFighter(IndexEntryMaster(frame, p));
    if (fighter.deleted) continue;
    PrintFireFighterPage(frame, selection, fighter);
  }
}

void RunIndividualReport(ReportFrame& frame) {
  Selection selection;
  for (;;) {
    if (!RunSelectionScreen(frame, selection)) return;
    ShowWaitNotice(frame.form);
    for (;;) {
      PrintIndividualRun(frame, selection);
      if (!frame.AskPrintAnother()) break;
      ShowWaitNotice(frame.form);
    }
    frame.session.console.Clear();
  }
}

}  // namespace ft
