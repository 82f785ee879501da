#pragma once
// The frame shared by the eight report programs: the files of the set the
// report is printed from (the history set or the current one), the
// category headings and the report date read at start-up, finding a fire
// fighter, the printed page (heading, category blocks, level lines,
// totals), the closing question and the form-feed line at every end.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "form/form.h"
#include "form/session.h"
#include "records/detail.h"
#include "records/indexes.h"
#include "reportframe/fire_fighters.h"
#include "reportframe/print_line.h"
#include "reportframe/print_mask.h"
#include "reportframe/report_date.h"
#include "reportframe/report_set.h"
#include "reportframe/reports.h"
#include "storage/record_file.h"

namespace ft {

// A report program ends before its time: the message to show on the
// message line (none when empty) and whether the form-feed line is printed
// before the hand-over to the report menu.
struct ReportStop {
  std::string message;
  bool ejectPage = true;
};

// The fire fighter a page or a detail group belongs to.
struct FireFighter {
  std::int64_t masterRecord = 0;
  std::string name;                      // FighterName, 20 characters as stored
  bool deleted = false;                  // DeletedMark "D"
  std::array<std::int64_t, 12> rates{};  // CurrentRate by training month, in ten-thousandths
};

// Hours of seven categories in tenths, or their amounts in cents.
using GroupValues = std::array<std::int64_t, 7>;

class ReportFrame {
 public:
  // Opens the master, index and detail files of the set, and the pay-rate
  // file in the reports with rates.
  ReportFrame(Session& session, const ReportDefinition& report, const ReportSet& set);

  // Counter 1 of the set's counters ("EODH28.DAT", "EOD28.DAT") as the
  // index size, the category title lines from its control record (blank
  // without one), the report date from "HDRREC.DAT" (read and deleted).
  // Throws ReportStop when the date is missing.
  void StartUp();

  // The fire fighter with this ID, when it is in the index and its master
  // is not deleted. Throws ReportStop when the set is damaged.
  std::optional<FireFighter> FindFireFighter(float id);
  // Master n and, in the reports with rates, its pay-rate record. Throws
  // ReportStop when either lies beyond the end of its file.
  FireFighter ReadFireFighter(std::int64_t masterRecord);
  // The same for the walks over every fire fighter: all the masters (and
  // pay-rate records) are read in one pass at the first call.
  FireFighter WalkFireFighter(std::int64_t masterRecord);
  // The same into fighter, whose storage is kept where it can be.
  void WalkFireFighter(std::int64_t masterRecord, FireFighter& fighter);
  // Reads all the masters (and pay-rate records) for the walks now, when
  // they are not held yet.
  void HoldFireFighters();
  // The master record number of the ID index entry for key, by the index
  // held whole (read at the first lookup of the run): as FindById.
  std::optional<int> FindMasterRecord(std::string_view key);
  // The bytes of the detail group that starts at record start, in one
  // read: its first records (all twelve unless told), fewer when the file
  // ends inside them, none beyond its end. Valid until the next read of the
  // detail file.
  std::string_view ReadDetailGroup(std::int64_t start, int records = DetailGroupSize);
  // A stop for a set whose named file is damaged.
  ReportStop Damaged(std::string_view file) const;
  // Why the report cannot start in the session's folder, told before any
  // file is opened (opening creates a missing one): no such set there, or
  // a file of it that the report reads is absent.
  static std::optional<std::string> SetMissing(const Session& session, const ReportSet& set,
                                               const ReportDefinition& report);

  // The printed page.
  void PrintPageHeading(std::string_view monthName);  // empty: annual reports
  void PrintCategoryHeader(int group);
  // Level 1..3 in group 1..4; amounts only in the reports with rates.
  void PrintLevelLines(int level, int group, const GroupValues& tenths,
                       const GroupValues* cents = nullptr);
  void PrintTotals();
  void PrintEmptyLines(int count);
  void PrintText(std::string_view text);
  // The line that holds only the form-feed character.
  void EjectPage();
  void ResetPageNumber() { pageNumber_ = 0; }

  // Ends the print job of the report just printed (throws PrinterFault
  // when the destination did not take it), then "PRINT ANOTHER REPORT
  // (Y/N) _" at row 12, the message line saying where the report went
  // until the next key; true for "Y".
  bool AskPrintAnother();

  Session& session;
  const ReportDefinition& report;
  const ReportSet& set;
  Form form;
  RecordFile master;
  RecordFile index;
  RecordFile detail;
  std::optional<RecordFile> rates;
  int indexSize = 0;

  const ReportDateRecord& Date() const { return date_; }

 private:
  void ReadTitleLines();

  ReportDateRecord date_;
  std::array<std::string, 4> titleLines_;
  int pageNumber_ = 0;
  bool firstPagePrinted_ = false;  // the first-page flag: never reset in a program run
  std::array<std::int64_t, 3> hourTotals_{};
  std::array<std::int64_t, 3> amountTotals_{};
  RecordTexts texts_;
  std::optional<IdIndexTable> idTable_;
  std::optional<FireFighterTable> fighters_;
  PrintLine line_;                       // the line being put together, its storage kept
  std::optional<PrintMask> amountMask_;  // report.amountMask, taken apart
  // The level lines of no hours, and the amounts line of no amounts, as
  // first printed.
  std::array<std::string, 3> emptyHoursLines_;
  std::string emptyAmountsLine_;
  std::string dateText_;                    // "DATE MM-DD-YY" of the heading
  std::array<std::string, 8> headerLines_;  // two lines of each group's header
};

// Runs report reportNumber on the set: start-up, then body until the user
// leaves the report; then the form-feed line and the hand-over to the
// set's report menu. A ReportStop or a printer fault ends it early with
// its message.
HandOver RunReportProgram(Session& session, const ReportSet& set, int reportNumber,
                          void (*body)(ReportFrame& frame));

}  // namespace ft
