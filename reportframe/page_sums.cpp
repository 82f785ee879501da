/*
 * Reads one fire fighter's detail group in a single read and adds up its current-year records for
 * the page. A failed read is kept in the result instead of thrown, so that the work can run ahead
 * of the printing and the error still appears at its place on the page.
 */
#include "reportframe/page_sums.h"

#include "records/detail.h"
#include "records/files.h"
#include "records/rates.h"
#include "reportframe/record_sums.h"

namespace ft {

PageSums AddUpPage(ReportFrame& frame, const Selection& selection, const FireFighter& fighter) {
  const ReportDefinition& report = frame.report;
  const int firstMonth = report.monthly ? TrainingMonth(selection.month) : 1;
  const int lastMonth = report.monthly ? firstMonth : 12;
  const auto length = static_cast<std::size_t>(frame.detail.RecordLength());
  const std::int64_t groupStart = DetailGroupStart(fighter.masterRecord);
  PageSums page;
  std::string_view group;
  try {
    // The current year's records are among the group's first ten.
    group = frame.ReadDetailGroup(groupStart, 10);
  } catch (...) {
    page.readFault = std::current_exception();
    return page;
  }
  for (std::size_t c = 0; c < page.records.size(); ++c) {
    const int level = static_cast<int>(c / 2) + 1;
    const bool upper = c % 2 == 1;  // categories 15-28 are in the level's second record
    const auto r = static_cast<std::size_t>(
        DetailRecordNumber(fighter.masterRecord, level, upper, /*prior=*/false) - groupStart);
    // The group is short when the file ends inside it, and only a whole record counts: with two
    // records read, r = 1 is added up and r = 2 stays not held.
    if ((r + 1) * length > group.size()) continue;
    page.held[c] = true;
    RecordSums& sums = page.records[c];
    AddRecordCells(group.substr(r * length, length), firstMonth, lastMonth,
                   report.withRates ? &fighter.rates : nullptr, sums.hours.data(),
                   sums.amounts.data());
  }
  return page;
}

}  // namespace ft
