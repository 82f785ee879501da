#include "reportframe/frame.h"

#include <algorithm>
#include <chrono>

#include "console/keys.h"
#include "form/entry.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "records/constants.h"
#include "records/control.h"
#include "records/counters.h"
#include "records/files.h"
#include "records/format.h"
#include "records/indexes.h"
#include "records/master.h"
#include "records/rates.h"
#include "reportframe/amount.h"
#include "reportframe/delivery_message.h"
#include "reportframe/print_line.h"
#include "reportframe/print_mask.h"
#include "storage/fault.h"
#include "storage/files.h"

namespace ft {

namespace {

constexpr std::array<std::string_view, 4> CategoryNumberLines{
    " 1        2        3        4        5        6        7",
    " 8        9       10       11       12       13       14",
    "15       16       17       18       19       20       21",
    "22       23       24       25       26       27       28"};

constexpr std::array<std::string_view, 3> LevelNames{"LEVEL I", "LEVEL II", "LEVEL III"};

constexpr std::string_view HoursMask = "####.#";
constexpr std::string_view HourTotalMask = "##,###.#";
constexpr std::string_view AmountTotalMask = "###,###.##";
// The last three characters of CountMask, for the three columns the page number has in the
// heading.
constexpr std::string_view PageNumberMask = CountMask.substr(CountMask.size() - 3);

// How long a message that ends a report stays readable before the report
// menu replaces the screen (a scripted run does not wait).
constexpr std::chrono::milliseconds MessagePause{3000};

}  // namespace

ReportFrame::ReportFrame(Session& session, const ReportDefinition& report, const ReportSet& set)
    : session(session),
      report(report),
      set(set),
      form(session.console),
      master(RecordFile::Open(session.File(set.files.master), MasterKind.length)),
      index(RecordFile::Open(session.File(set.files.idIndex), IdIndexKind.length)),
      detail(RecordFile::Open(session.File(set.files.detail), DetailKind.length)) {
  if (report.withRates) {
    rates.emplace(RecordFile::Open(session.File(set.files.rates), RatesKind.length));
  }
}

ReportStop ReportFrame::Damaged(std::string_view file) const {
  return {DamagedSetMessage(set, file), true};
}

std::optional<std::string> ReportFrame::SetMissing(const Session& session, const ReportSet& set,
                                                   const ReportDefinition& report) {
  if (!SetOnDisk(session.dir, set.files)) return std::string(set.noSetMessage);
  const std::string_view missing = MissingSetFile(session.dir, set.files, report.withRates);
  if (!missing.empty()) return DamagedSetMessage(set, missing);
  return std::nullopt;
}

void ReportFrame::StartUp() {
  {
    RecordFile counters = RecordFile::Open(session.File(set.files.counters), CountersKind.length);
    indexSize = IdIndexSize(ReadCounters(counters));
  }
  ReadTitleLines();
  // The date is consumed even when the report cannot go on, so that a
  // stale one is never taken by a later start.
  const std::optional<ReportDateRecord> date = TakeReportDate(session.File(HeaderRecordFile));
  if (!date) {
    throw ReportStop{"NO REPORT DATE (HDRREC.DAT) - START THE REPORT FROM THE REPORT MENU", false};
  }
  date_ = *date;
}

void ReportFrame::ReadTitleLines() {
  // A set without a control record has blank titles: the year-end of a
  // department restored from a back-up that held none carries an empty
  // "HST28000.DAT" (or, cut short, one without a whole record 1). A missing
  // file is not created.
  ControlRecord record;
  const std::filesystem::path path = session.File(set.files.control);
  if (FileExists(path)) {
    RecordFile control = RecordFile::Open(path, ControlKind.length);
    if (ReadRecordAt(control, ControlKind, 1, texts_) == 0) record = UnpackControlRecord(texts_);
  }
  for (int g = 0; g < 4; ++g) {
    std::string line;
    for (int k = 0; k < 7; ++k) {
      if (k > 0) line += "     ";
      line += PadText(record.CategoryTitle[static_cast<std::size_t>(7 * g + k)], 4);
    }
    titleLines_[static_cast<std::size_t>(g)] = line;
  }
}

FireFighter ReportFrame::ReadFireFighter(std::int64_t masterRecord) {
  // Only the name and the mark are read of the master, and only the
  // current rates of the pay-rate record.
  const std::string_view record = master.ViewRecords(masterRecord, 1);
  if (record.empty()) throw Damaged(set.files.master);
  FireFighter fighter;
  fighter.masterRecord = masterRecord;
  fighter.name = std::string(MasterFighterName.In(record));
  fighter.deleted = MasterDeletedMark.In(record) == "D";
  if (rates && !fighter.deleted) {
    const std::string_view payRates = rates->ViewRecords(masterRecord, 1);
    if (payRates.empty()) throw Damaged(set.files.rates);
    for (std::size_t m = 0; m < 12; ++m) {
      fighter.rates[m] = RateTenThousandths(CurrentRateOf(payRates, static_cast<int>(m) + 1));
    }
  }
  return fighter;
}

FireFighter ReportFrame::WalkFireFighter(std::int64_t masterRecord) {
  FireFighter fighter;
  WalkFireFighter(masterRecord, fighter);
  return fighter;
}

void ReportFrame::WalkFireFighter(std::int64_t masterRecord, FireFighter& fighter) {
  HoldFireFighters();
  if (!fighters_->Holds(masterRecord)) {
    fighter = ReadFireFighter(masterRecord);
    return;
  }
  fighters_->Fill(masterRecord, fighter);
  if (rates && !fighter.deleted && !fighters_->HasRates(masterRecord)) {
    throw Damaged(set.files.rates);
  }
}

void ReportFrame::HoldFireFighters() {
  if (!fighters_) fighters_.emplace(master, rates ? &*rates : nullptr);
}

std::optional<int> ReportFrame::FindMasterRecord(std::string_view key) {
  if (!idTable_) idTable_.emplace(index, indexSize);
  return idTable_->Find(key);
}

std::optional<FireFighter> ReportFrame::FindFireFighter(float id) {
  const std::optional<int> found = FindMasterRecord(IdKey(id));
  // An unknown ID and a deleted master give the same empty answer, so the caller cannot tell them
  // apart.
  if (!found) return std::nullopt;
  FireFighter fighter = ReadFireFighter(*found);
  if (fighter.deleted) return std::nullopt;
  return fighter;
}

std::string_view ReportFrame::ReadDetailGroup(std::int64_t start, int records) {
  return detail.ViewRecords(start, records);
}

void ReportFrame::PrintText(std::string_view text) { session.printer.PrintLine(text); }

void ReportFrame::PrintEmptyLines(int count) {
  for (int i = 0; i < count; ++i) PrintText("");
}

void ReportFrame::EjectPage() { PrintText(FormFeedLine); }

void ReportFrame::PrintPageHeading(std::string_view monthName) {
  if (firstPagePrinted_) EjectPage();
  firstPagePrinted_ = true;
  ++pageNumber_;
  static const PrintMask pageNumberMask = ParsePrintMask(PageNumberMask);
  if (dateText_.empty()) dateText_ = "DATE " + date_.month + "-" + date_.day + "-" + date_.year;
  char page[MaskedTextRoom];
  PrintLine& line = line_;
  line.Clear();
  line.At(11, report.title);
  line.At(58, dateText_);
  line.At(73, "PAGE ");
  line.At(78, {page, FormatInto(pageNumberMask, pageNumber_, 0, page)}, 3);
  PrintText(line.Text());
  if (set.yearLine.empty()) {
    PrintText("");
  } else {
    line.Clear();
    PrintText(line.At(11, set.yearLine).Text());
  }
  if (report.monthly) {
    line.Clear();
    line.At(15, "FOR MONTH OF ");
    line.At(28, monthName);
    PrintText(line.Text());
  } else {
    PrintText("");
  }
  PrintText("");
}

void ReportFrame::PrintCategoryHeader(int group) {
  // Group 2 keeps its lines in slots 2 and 3. They are built from the titles at first use, so
  // StartUp must have run by then.
  const auto g = static_cast<std::size_t>(group - 1);
  // The two lines of each group's header are the same on every page.
  if (headerLines_[2 * g].empty()) {
    line_.Clear();
    headerLines_[2 * g] = line_.At(17, titleLines_[g]).Text();
    line_.Clear();
    headerLines_[2 * g + 1] = line_.At(18, CategoryNumberLines[g]).Text();
  }
  PrintText(headerLines_[2 * g]);
  PrintText(headerLines_[2 * g + 1]);
  PrintText("");
}

namespace {

const PrintMask& HoursPrintMask() {
  static const PrintMask mask = ParsePrintMask(HoursMask);
  return mask;
}

// The text of a value in one of the masks of the page, as FormatWithMask
// gives it, in a fixed buffer.
struct Masked {
  char text[MaskedTextRoom];
  std::size_t length;
  Masked(const PrintMask& mask, std::int64_t units, int unitDecimals)
      : length(FormatInto(mask, units, unitDecimals, text)) {}
  // The view points into this object. The temporaries in PrintTotals live to the end of their
  // statement, long enough for At to use them.
  std::string_view View() const { return {text, length}; }
};

const PrintMask& HourTotalPrintMask() {
  static const PrintMask mask = ParsePrintMask(HourTotalMask);
  return mask;
}

const PrintMask& AmountTotalPrintMask() {
  static const PrintMask mask = ParsePrintMask(AmountTotalMask);
  return mask;
}

}  // namespace

void ReportFrame::PrintLevelLines(int level, int /*group*/, const GroupValues& tenths,
                                  const GroupValues* cents) {
  // Prints one level of a category group and adds its values to the sums for PrintTotals. With or
  // without amounts it takes three lines, which keeps the page length the same.
  const auto l = static_cast<std::size_t>(level - 1);
  const auto zero = [](const GroupValues& values) {
    return std::all_of(values.begin(), values.end(), [](std::int64_t v) { return v == 0; });
  };
  // A line of no hours (most lines) is put together once and kept.
  const bool noHours = zero(tenths);
  if (!noHours || emptyHoursLines_[l].empty()) {
    PrintLine& hours = line_;
    hours.Clear();
    hours.At(4, LevelNames[l]);
    // Seven fields, 9 columns apart, from column 15 to column 69. The values are tenths, so 125
    // prints as 12.5.
    hours.AtColumns(15, 9, HoursPrintMask(), tenths.data(), 7, 1);
    // Skipping this for a kept line loses nothing, since all its values are zero.
    for (const std::int64_t value : tenths) hourTotals_[l] += value;
    if (noHours) emptyHoursLines_[l] = hours.Text();
  }
  PrintText(noHours ? std::string_view(emptyHoursLines_[l]) : std::string_view(line_.Text()));
  if (cents == nullptr) {
    PrintEmptyLines(2);
    return;
  }
  // The amounts line carries no level name, so one kept line serves all three levels, where the
  // hours need one for each.
  const bool noAmounts = zero(*cents);
  if (!noAmounts || emptyAmountsLine_.empty()) {
    // This mask belongs to the report, so it is kept in the frame and not in a static like the
    // others.
    if (!amountMask_) amountMask_ = ParsePrintMask(report.amountMask);
    PrintLine& amounts = line_;
    amounts.Clear();
    amounts.AtColumns(14, 9, *amountMask_, cents->data(), 7, 2);
    for (const std::int64_t value : *cents) amountTotals_[l] += value;
    if (noAmounts) emptyAmountsLine_ = amounts.Text();
  }
  PrintText(noAmounts ? std::string_view(emptyAmountsLine_) : std::string_view(line_.Text()));
  PrintEmptyLines(1);
}

void ReportFrame::PrintTotals() {
  const int width = static_cast<int>(HourTotalMask.size());
  PrintLine& hours = line_;
  hours.Clear();
  hours.At(4, "TOTALS - LEVEL I");
  hours.At(22, Masked(HourTotalPrintMask(), hourTotals_[0], 1).View(), width);
  hours.At(35, "LEVEL II");
  hours.At(45, Masked(HourTotalPrintMask(), hourTotals_[1], 1).View(), width);
  hours.At(59, "LEVEL III");
  hours.At(70, Masked(HourTotalPrintMask(), hourTotals_[2], 1).View(), width);
  PrintText(hours.Text());
  if (report.withRates) {
    const int amountWidth = static_cast<int>(AmountTotalMask.size());
    PrintLine& amounts = line_;
    amounts.Clear();
    // Starting one column left of the hour totals puts the decimal points under each other: 22 + 6
    // and 21 + 7 are both column 28.
    amounts.At(21, Masked(AmountTotalPrintMask(), amountTotals_[0], 2).View(), amountWidth);
    amounts.At(44, Masked(AmountTotalPrintMask(), amountTotals_[1], 2).View(), amountWidth);
    amounts.At(69, Masked(AmountTotalPrintMask(), amountTotals_[2], 2).View(), amountWidth);
    PrintText(amounts.Text());
  }
  // Printing the same tables again adds their values again, so the sums must return to zero here;
  // otherwise a second copy would show 250.0 for 125.0 hours.
  hourTotals_ = {};
  amountTotals_ = {};
}

bool ReportFrame::AskPrintAnother() {
  // The report just printed is a print job of its own: it is on the
  // printer file, or handed to the print command, before the question.
  // The message line says where it went until the answer's first key.
  session.printer.EndJob();
  WriteAt(session.console, 12, 31, "PRINT ANOTHER REPORT (Y/N) _");
  return AskYesNoUnderMessage(form, 12, 58, session.printer.LastDelivery()) == "Y";
}

namespace {

void ShowStopMessage(Session& session, std::string_view message) {
  Form form(session.console);
  ShowMessage(form, message);
  session.console.Pause(MessagePause);
}

std::string PrinterMessage(const PrinterFault& fault) {
  return PrinterFaultMessage("REPORT NOT PRINTED - ", fault);
}

HandOver BackToReportMenu(Session& session, const ReportSet& set) {
  ClearForHandOver(session.console);
  return {std::string(set.menu)};
}

// A report that cannot start where it is started: the report date handed
// over is consumed all the same, and the message shown. No file of the
// set is opened, so none is created, and nothing is printed: no report
// began, so no page is ejected either.
HandOver RefuseToStart(Session& session, const ReportSet& set, std::string_view message) {
  RemoveFile(session.File(HeaderRecordFile));
  ShowStopMessage(session, message);
  return BackToReportMenu(session, set);
}

}  // namespace

HandOver RunReportProgram(Session& session, const ReportSet& set, int reportNumber,
                          void (*body)(ReportFrame& frame)) {
  DefineFunctionKeys();
  const ReportDefinition& report = ReportByNumber(reportNumber);
  if (const std::optional<std::string> missing = ReportFrame::SetMissing(session, set, report)) {
    return RefuseToStart(session, set, *missing);
  }
  ReportFrame frame(session, report, set);
  try {
    try {
      frame.StartUp();
      body(frame);
      frame.EjectPage();
    } catch (const ReportStop& stop) {
      if (!stop.message.empty()) ShowStopMessage(session, stop.message);
      if (stop.ejectPage) frame.EjectPage();
    }
    // The printing of the run ends here, before the hand-over, so that what
    // the destination could not take in the end (a full disk under the
    // printer file, a print command that failed) is reported like any other
    // printer fault and the user stays with the report menu.
    session.printer.EndRun();
  } catch (const PrinterFault& fault) {
    ShowStopMessage(session, PrinterMessage(fault));
    try {
      session.printer.EndRun();  // what is left of the failed job is dropped
    } catch (const PrinterFault&) {
    }
  }
  return BackToReportMenu(session, set);
}

}  // namespace ft
