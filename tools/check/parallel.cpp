/*
 * Holds the files parallel to the masters against the master table by position: record n, or the
 * n-th group of detail records, against master n. Field encodings and owners are checked apart
 * from each other, so one record can give a line for each. Mismatched IDs go through OwnerRuns,
 * which joins neighbouring records into one line and writes it when the run ends, so it can follow
 * encoding lines of later records. Without a master table the encodings are still checked, but
 * neither counts nor owners.
 */
#include "tools/check/parallel.h"

#include <array>
#include <string>

#include "records/detail.h"
#include "records/format.h"
#include "records/rate_fields.h"

namespace ft::checker {

namespace {

// Months count from 1 in this order, so month 1 is July and month 12 is June.
constexpr std::array<const char*, 12> MonthNames = {"July",     "August",   "September", "October",
                                                    "November", "December", "January",   "February",
                                                    "March",    "April",    "May",       "June"};

// "current rate of July"
std::string OfMonth(const RecordField& field, int month) {
  return std::string(field.name) + " of " + MonthNames[static_cast<std::size_t>(month - 1)];
}

std::vector<Field> RateFields() {
  std::vector<Field> fields{FieldOf(RatesIdField)};
  for (int m = 1; m <= 12; ++m)
    fields.push_back(FieldOf(CurrentRateField(m), OfMonth(CurrentRateField(m), m)));
  for (int m = 1; m <= 12; ++m)
    fields.push_back(FieldOf(PriorRateField(m), OfMonth(PriorRateField(m), m)));
  fields.push_back(FieldOf(TimeLostField));
  return fields;
}

std::vector<Field> DetailFields() {
  std::vector<Field> fields{FieldOf(DetailIdField), FieldOf(DetailCodeField)};
  for (int k = 1; k <= DetailCells; ++k) {
    // Cells are numbered through the whole record: the first CellsPerMonth cells fall in month 1,
    // the next as many in month 2.
    const int month = (k - 1) / CellsPerMonth + 1;
    fields.push_back(
        FieldOf(CellField(k), OfMonth(CellField(k), month) + ", cell " + std::to_string(k)));
  }
  return fields;
}

// The used bytes of a detail record are all digits when every field holds
// its encoding, so the usual record needs no look at its fields one by one.
bool AllDigits(std::string_view bytes) {
  // A blank, sign or point fails here too, which only sends the record on to the full field check;
  // that check decides whether it is wrong.
  for (const char c : bytes) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// "but KWR28001.DAT holds 39 masters"
std::string MastersHeld(std::string_view masterFile, std::int64_t masters) {
  return std::string(masterFile) + " holds " + std::to_string(masters) +
         (masters == 1 ? " master" : " masters");
}

void CheckOneEach(const SetFile& file, const std::optional<MasterTable>& masters,
                  std::string_view masterFile, std::string_view what, Report& report) {
  // A file that was not opened counts 0 records, so without the test of the stream it would get a
  // count line on top of the line from its opening.
  if (!file.stream || !masters || file.Count() == masters->Count()) return;
  report.Add(file.name, FaultKind::Count,
             std::to_string(file.Count()) + " records, but " +
                 MastersHeld(masterFile, masters->Count()) + " (one " + std::string(what) +
                 " record each)");
}

// The detail records of one master that hold another master's ID, gathered
// into runs so that a group that is wholly another's takes one line.
class OwnerRuns {
 public:
  OwnerRuns(std::string_view file, Report& report) : file_(file), report_(report) {}
  // No later record closes the last run, so it is written here; report must outlive this object.
  ~OwnerRuns() { Flush(); }
  OwnerRuns(const OwnerRuns&) = delete;
  OwnerRuns& operator=(const OwnerRuns&) = delete;

  void Add(std::int64_t record, std::int64_t master, float held, float owner) {
    // A run grows only while the records adjoin, belong to one master and hold the same ID. If
    // records 13 to 24 of master 2 all hold ID 305, one line covers them; if record 18 held 306
    // instead, there would be three: 13-17, 18 and 19-24.
    if (open_ && (record != last_ + 1 || master != master_ || held != held_)) Flush();
    if (!open_) {
      open_ = true;
      first_ = record;
      master_ = master;
      held_ = held;
      owner_ = owner;
    }
    last_ = record;
  }

  void Flush() {
    if (!open_) return;
    open_ = false;
    report_.Add(file_, FaultKind::Owner,
                Records(first_, last_) + (first_ == last_ ? "holds " : "hold ") + IdText(held_) +
                    ", but master " + std::to_string(master_) + " has " + IdText(owner_));
  }

 private:
  std::string_view file_;
  Report& report_;
  bool open_ = false;
  std::int64_t first_ = 0;
  std::int64_t last_ = 0;
  std::int64_t master_ = 0;
  float held_ = 0;
  float owner_ = 0;
};

}  // namespace

void CheckRates(SetFile& rates, const std::optional<MasterTable>& masters,
                std::string_view masterFile, FieldCheck& fields, Report& report) {
  if (!rates.stream) return;
  CheckOneEach(rates, masters, masterFile, "pay-rate", report);
  const std::vector<Field> layout = RateFields();
  std::string record;
  OwnerRuns owners(rates.name, report);
  for (std::int64_t n = 1; rates.stream->Read(n, record); ++n) {
    if (const auto wrong = fields.Check(record, layout)) {
      report.Add(rates.name, FaultKind::Encoding, Record(n) + *wrong);
    }
    // Records past the last master have no ID to compare with, and Id(n) would read beyond the
    // table.
    if (!masters || n > masters->Count()) continue;
    const std::string_view idText = RatesIdField.In(record);
    if (!fields.Holds(idText, Encoding::ZeroFilled)) continue;
    const float id = NumberFromText(idText);
    // Each record here has a master of its own, so no two join in a run and every mismatch takes
    // its own line.
    if (id != masters->Id(n)) owners.Add(n, n, id, masters->Id(n));
  }
}

void CheckDetail(SetFile& detail, const std::optional<MasterTable>& masters,
                 std::string_view masterFile, FieldCheck& fields, Report& report) {
  if (!detail.stream) return;
  if (masters && detail.Count() != DetailGroupSize * masters->Count()) {
    report.Add(detail.name, FaultKind::Count,
               std::to_string(detail.Count()) +
                   " records, not twelve per master: " + MastersHeld(masterFile, masters->Count()) +
                   ", who own " + std::to_string(DetailGroupSize * masters->Count()));
  }
  const std::vector<Field> layout = DetailFields();
  std::string record;
  OwnerRuns owners(detail.name, report);
  for (std::int64_t r = 1; detail.stream->Read(r, record); ++r) {
    const std::string_view used = std::string_view(record).substr(0, DetailUsed);
    if (!AllDigits(used)) {
      if (const auto wrong = fields.Check(record, layout)) {
        report.Add(detail.name, FaultKind::Encoding, Record(r) + *wrong);
      }
    }
    // Twelve records to a master: record 12 gives 11 / 12 + 1 = 1, record 13 gives 2.
    const std::int64_t n = (r - 1) / DetailGroupSize + 1;
    if (!masters || n > masters->Count()) continue;
    // An ID that is not a number is reported as such, not as another's.
    const std::string_view idText = DetailIdField.In(used);
    if (!fields.Holds(idText, Encoding::ZeroFilled)) continue;
    const float id = NumberFromText(idText);
    if (id != masters->Id(n)) owners.Add(r, n, id, masters->Id(n));
  }
}

void CheckSummary(const SetFile& summary, const std::optional<MasterTable>& masters,
                  std::string_view masterFile, Report& report) {
  CheckOneEach(summary, masters, masterFile, "summary", report);
}

}  // namespace ft::checker
