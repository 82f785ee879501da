#include "reportframe/category.h"

#include "form/prompts.h"
#include "records/detail_fields.h"
#include "records/files.h"
#include "records/indexes.h"
#include "records/rates.h"
#include "reportframe/record_sums.h"
#include "reportframe/selection.h"

namespace ft {

namespace {

// Adds one current-year record of level (1..3), its bytes as the file
// holds them; upper: categories 15-28. Only the cells of the months added
// are read, each once, and a month with no training not at all.
void AddRecord(const ReportDefinition& report, std::string_view record, int level, bool upper,
               int trainingMonth, const FireFighter& fighter, CategoryTables& tables) {
  const auto l = static_cast<std::size_t>(level - 1);
  const int firstMonth = trainingMonth == 0 ? 1 : trainingMonth;
  const int lastMonth = trainingMonth == 0 ? 12 : trainingMonth;
  auto& hours = tables.hours[l];
  auto& amounts = tables.amounts[l];
  const std::size_t c0 = upper ? CellsPerMonth : 0;
  AddRecordCells(record, firstMonth, lastMonth, report.withRates ? &fighter.rates : nullptr,
                 hours.data() + c0, amounts.data() + c0);
}

}  // namespace

void AddDetailFile(ReportFrame& frame, int calendarMonth, CategoryTables& tables) {
  const ReportDefinition& report = frame.report;
  const int trainingMonth = calendarMonth == 0 ? 0 : TrainingMonth(calendarMonth);
  const auto length = static_cast<std::size_t>(frame.detail.RecordLength());
  for (std::int64_t start = 1;; start += DetailGroupSize) {
    // The group in one read; the records of the prior year are not looked at.
    const std::string_view group = frame.ReadDetailGroup(start);
    if (group.empty()) return;
    const std::size_t records = group.size() / length;
    // The owner is found by the ID of the group's first record, never by
    // the group's position.
    const std::optional<int> master =
        frame.FindMasterRecord(IdKey(DetailIdNumber(group.substr(0, length))));
    if (!master) throw ReportStop{report.monthly ? "INVALID ID NUMBER" : "INVALID ID NO", true};
    const FireFighter fighter = frame.WalkFireFighter(*master);
    if (fighter.deleted) continue;
    for (int level = 1; level <= 3; ++level) {
      for (int upper = 0; upper <= 1; ++upper) {
        const auto k = static_cast<std::size_t>(4 * (level - 1) + upper);
        // A file that ends inside a group ends the walk there.
        if (k >= records) return;
        AddRecord(report, group.substr(k * length, length), level, upper == 1, trainingMonth,
                  fighter, tables);
      }
    }
  }
}

void PrintCategoryPage(ReportFrame& frame, int calendarMonth, const CategoryTables& tables) {
  const ReportDefinition& report = frame.report;
  const bool monthWithoutRates = report.monthly && !report.withRates;  // report 3
  frame.ResetPageNumber();
  frame.PrintPageHeading(report.monthly ? MonthName(calendarMonth) : std::string_view{});
  frame.PrintEmptyLines(monthWithoutRates ? 2 : 1);
  frame.PrintCategoryHeader(1);
  for (int group = 1; group <= 4; ++group) {
    for (int level = 1; level <= 3; ++level) {
      GroupValues hours{};
      GroupValues amounts{};
      for (int k = 0; k < 7; ++k) {
        const auto c = static_cast<std::size_t>(7 * (group - 1) + k);
        const auto l = static_cast<std::size_t>(level - 1);
        hours[static_cast<std::size_t>(k)] = tables.hours[l][c];
        amounts[static_cast<std::size_t>(k)] = tables.amounts[l][c];
      }
      frame.PrintLevelLines(level, group, hours, report.withRates ? &amounts : nullptr);
    }
    frame.PrintEmptyLines(1);
    if (group < 4) frame.PrintCategoryHeader(group + 1);
  }
  frame.PrintTotals();
  if (monthWithoutRates) frame.PrintEmptyLines(1);
}

void RunCategoryReport(ReportFrame& frame) {
  CategoryTables tables;
  if (!frame.report.monthly) {
    ShowWaitNotice(frame.form);
    AddDetailFile(frame, 0, tables);
    do {
      PrintCategoryPage(frame, 0, tables);
    } while (frame.AskPrintAnother());
    return;
  }
  Selection selection;
  for (;;) {
    if (!RunSelectionScreen(frame, selection)) return;
    ShowWaitNotice(frame.form);
    AddDetailFile(frame, selection.month, tables);
    do {
      PrintCategoryPage(frame, selection.month, tables);
    } while (frame.AskPrintAnother());
    tables = CategoryTables{};
  }
}

}  // namespace ft
