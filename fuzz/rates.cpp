// The pay-rate record: the ID and the 24 monthly rates, each read from its
// own place as its decimal value and written back there; the time lost and
// the six bytes behind it come back byte for byte.
#include "records/rates.h"

#include "fuzz/support/record_checks.h"
#include "records/files.h"

using namespace ft;
using namespace ft::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<PayRateRecord> rates;
  const auto records = RoundTrip(RatesKind, AsText(data, size), [&](const RecordTexts& texts) {
    rates.push_back(UnpackRates(texts));
    return PackRates(rates.back());
  });
  for (std::size_t i = 0; i < records.size(); ++i) {
    const RecordRoundTrip& r = records[i];
    const PayRateRecord& p = rates[i];
    Check(p.IdNumber == NumberFromText(r.before.substr(0, 5)), "the ID reads as its value");
    CheckNumberField("pay-rate ID", r, 0, 5, p.IdNumber, Repack::KeepsValue);
    for (std::size_t m = 0; m < 12; ++m) {
      Check(p.CurrentRate[m] == NumberFromText(r.before.substr(5 + 7 * m, 7)),
            "a current rate reads as its value");
      CheckNumberField("current rate", r, 5 + 7 * m, 7, p.CurrentRate[m], Repack::KeepsValue);
      Check(p.PriorRate[m] == NumberFromText(r.before.substr(89 + 7 * m, 7)),
            "a prior rate reads as its value");
      CheckNumberField("prior rate", r, 89 + 7 * m, 7, p.PriorRate[m], Repack::KeepsValue);
      // The report arithmetic takes every rate as a whole number of
      // ten-thousandths within what seven positions hold.
      const std::int64_t amount = RateTenThousandths(p.CurrentRate[m]);
      Check(amount >= -99999990000 && amount <= 99999990000, "a rate's amount stays in bounds");
    }
    CheckTextField("time lost", r, 173, 21);
    CheckTextField("bytes 195-200 of the pay-rate record", r, 194, 6);
  }
  return 0;
}
