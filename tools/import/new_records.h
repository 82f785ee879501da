#pragma once
// The records of a fire fighter the import adds, made whole from records
// prepared once: the master holds its ID and name (every other field as a
// new master leaves it), the pay-rate record its ID and the rates given
// (0 elsewhere), the summary is blank. Each is byte for byte what
// NewMaster, PackRates and WriteRecordAt give, without packing the fields
// that every new record holds alike.
#include <string>
#include <string_view>

#include "records/rates.h"

namespace ft::importer {

class NewRecords {
 public:
  NewRecords();

  // The master of the ID and name (Latin-1), into the MasterLength bytes at out.
  void Master(int id, std::string_view name, char* out) const;
  // The pay-rate record of rates into the RatesLength bytes at out: a new
  // one (no texts read, no time lost, no tail) from the prepared record,
  // any other packed the general way.
  void Rates(const PayRateRecord& rates, char* out);
  // A blank summary, into the SummaryLength bytes at out.
  static void Summary(char* out);

 private:
  // The number's text in a field of width, as a new record's field holds it.
  const std::string& NumberText(float number, int width);

  std::string master_;  // of ID 0 and no name
  std::string rates_;   // of ID 0 and every rate 0
  // The text last made, for the next field of the same number: a fire
  // fighter's rate is the same for month after month.
  float lastNumber_ = 0;
  int lastWidth_ = 0;
  std::string lastText_;
};

}  // namespace ft::importer
