#pragma once
// The records the import writes whole, straight into their files'
// buffers: a fire fighter added has a master made from one prepared once,
// holding its ID and name (every other field as a new master leaves it),
// and a blank summary; a pay-rate record is packed field by field. Each is
// byte for byte what NewMaster, PackRates and WriteRecordAt give.
#include <string>
#include <string_view>

#include "records/rates.h"

namespace ft::importer {

class NewRecords {
 public:
  NewRecords();

  // The master of the ID and name (Latin-1), into the MasterLength bytes at out.
  void Master(int id, std::string_view name, char* out) const;
  // The pay-rate record into the RatesLength bytes at out, new or read, as
  // PackRates packs it: each field's text made once for the fields behind
  // it that hold the same number read from the same text (a rate is
  // mostly the same month after month).
  void Rates(const PayRateRecord& rates, char* out);
  // A blank summary, into the SummaryLength bytes at out.
  static void Summary(char* out);

 private:
  // The text of the number in a field of width that held stored, as
  // RepackNumber makes it.
  const std::string& NumberText(float number, std::string_view stored, int width);

  std::string master_;  // of ID 0 and no name
  // The text last made and what it was made of.
  float lastNumber_ = 0;
  std::string lastStored_;
  int lastWidth_ = 0;
  std::string lastText_;
};

}  // namespace ft::importer
