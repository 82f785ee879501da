/*
 * Compares the counts stored in the counters file with the number of records in the files opened
 * beside it. The bytes of the counters are read in one go, and each value must first prove to be a
 * whole number, 0 or more; only then is it compared. A file that is not open is passed over, and
 * each file that disagrees gets its own line, so a wrong counter 1 can give three.
 */
#include "tools/check/counters_check.h"

#include <cmath>
#include <string>
#include <vector>

#include "records/counter_fields.h"
#include "records/encoding.h"
#include "tools/check/encodings.h"

namespace ft::checker {

namespace {
constexpr std::size_t CountedCounters = 5;
}

void CheckCounters(OpenedSet& set, Report& report) {
  SetFile& file = set.counters;
  if (!file.stream) return;
  const std::string bytes = file.stream->Front(CounterField(CountedCounters).Behind());
  if (bytes.empty()) {
    report.Add(file.name, FaultKind::File,
               "record 1 is missing: the file holds no end-of-data counters");
    return;
  }
  // The files each counter counts.
  const std::vector<const SetFile*> counted[CountedCounters] = {
      {&set.master, &set.idIndex, &set.nameIndex},
      {&set.detail},
      {&set.summary},
      {&set.custom},
      {&set.rates}};
  for (std::size_t k = 0; k < CountedCounters; ++k) {
    const RecordField field = CounterField(static_cast<int>(k) + 1);
    if (field.Behind() > bytes.size()) break;  // the file is cut short, as its length says
    const double value = FromMbf(field.In(bytes));
    const std::string counter = "counter " + std::to_string(k + 1);
    // Written as a negation so that a value which compares false with everything fails too; 2.5
    // fails the second test, its floor being 2.
    if (!(value >= 0) || value != std::floor(value)) {
      report.Add(file.name, FaultKind::Encoding,
                 Record(1) + counter + " (bytes " + std::to_string(field.offset + 1) + "-" +
                     std::to_string(field.End()) + ") holds " + Shown(value) +
                     ", not a number of records (a whole number, 0 or more)");
      continue;
    }
    for (const SetFile* other : counted[k]) {
      if (!other->stream || static_cast<double>(other->Count()) == value) continue;
      report.Add(file.name, FaultKind::Counter,
                 Record(1) + counter + " is " + Shown(value) + ", but " + std::string(other->name) +
                     " holds " + std::to_string(other->Count()) +
                     (other->Count() == 1 ? " record" : " records"));
    }
  }
}

}  // namespace ft::checker
