#include "reportframe/individual.h"

#include <algorithm>
#include <array>

#include "form/prompts.h"
#include "records/detail_fields.h"
#include "records/files.h"
#include "records/indexes.h"
#include "records/rates.h"
#include "reportframe/print_line.h"
#include "reportframe/record_sums.h"

namespace ft {

namespace {

// The master record number of ID index entry p.
std::int64_t IndexEntryMaster(ReportFrame& frame, std::int64_t p) {
  const std::string_view entry = frame.index.ViewRecords(p, 1);
  if (entry.empty()) throw frame.Damaged(frame.set.files.idIndex);
  const int n = IdIndexEntryRecord(entry);
  if (n < 1) throw frame.Damaged(frame.set.files.idIndex);
  return n;
}

// The hours of one record's fourteen categories over the months first to
// last, and their amounts at the fire fighter's rates.
struct RecordSums {
  std::array<std::int64_t, CellsPerMonth> hours{};
  std::array<std::int64_t, CellsPerMonth> amounts{};
};

RecordSums AddUp(std::string_view record, int firstMonth, int lastMonth, bool withRates,
                 const FireFighter& fighter) {
  RecordSums sums;
  AddRecordCells(record, firstMonth, lastMonth, withRates ? &fighter.rates : nullptr,
                 sums.hours.data(), sums.amounts.data());
  return sums;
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
  // The group is read once, when its first record is needed; each record
  // is added up once, by category, over the months printed.
  const auto length = static_cast<std::size_t>(frame.detail.RecordLength());
  const int firstMonth = report.monthly ? month : 1;
  const int lastMonth = report.monthly ? month : 12;
  const std::int64_t groupStart = DetailGroupStart(fighter.masterRecord);
  std::string_view detailGroup;
  bool groupRead = false;
  // The six current-year records of the group, by level and half.
  std::array<RecordSums, 6> sums;
  std::array<bool, 6> added{};
  for (int group = 1; group <= 4; ++group) {
    for (int level = 1; level <= 3; ++level) {
      const bool upper = group >= 3;  // categories 15-28 are in the level's second record
      const auto r = static_cast<std::size_t>(
          DetailRecordNumber(fighter.masterRecord, level, upper, /*prior=*/false) - groupStart);
      if (!groupRead) {
        // The current year's records are among the group's first ten.
        detailGroup = frame.ReadDetailGroup(groupStart, 10);
        groupRead = true;
      }
      if ((r + 1) * length > detailGroup.size()) throw frame.Damaged(frame.set.files.detail);
      const auto c = static_cast<std::size_t>(2 * (level - 1) + (upper ? 1 : 0));
      if (!added[c]) {
        sums[c] = AddUp(detailGroup.substr(r * length, length), firstMonth, lastMonth,
                        report.withRates, fighter);
        added[c] = true;
      }
      const auto firstPosition = static_cast<std::size_t>(group % 2 == 1 ? 0 : 7);
      GroupValues hours{};
      GroupValues amounts{};
      std::copy_n(sums[c].hours.begin() + static_cast<std::ptrdiff_t>(firstPosition), 7,
                  hours.begin());
      std::copy_n(sums[c].amounts.begin() + static_cast<std::ptrdiff_t>(firstPosition), 7,
                  amounts.begin());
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
    const FireFighter fighter = frame.WalkFireFighter(IndexEntryMaster(frame, p));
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
