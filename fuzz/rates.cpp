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
    Check(p.IdNumber == NumberFromText(Before(r, RatesIdField)), "the ID reads as its value");
    CheckNumberField("pay-rate ID", r, RatesIdField, p.IdNumber, Repack::KeepsValue);
    for (std::size_t m = 0; m < 12; ++m) {
      const RecordField current = CurrentRateField(static_cast<int>(m) + 1);
      const RecordField prior = PriorRateField(static_cast<int>(m) + 1);
      Check(p.CurrentRate[m] == NumberFromText(Before(r, current)),
            "a current rate reads as its value");
      CheckNumberField("current rate", r, current, p.CurrentRate[m], Repack::KeepsValue);
      Check(p.PriorRate[m] == NumberFromText(Before(r, prior)), "a prior rate reads as its value");
      CheckNumberField("prior rate", r, prior, p.PriorRate[m], Repack::KeepsValue);
      // The report arithmetic takes every rate as a whole number of
      // ten-thousandths within what seven positions hold.
      const std::int64_t amount = RateTenThousandths(p.CurrentRate[m]);
      Check(amount >= -99999990000 && amount <= 99999990000, "a rate's amount stays in bounds");
    }
    CheckTextField("time lost", r, TimeLostField);
    CheckBytesBehind("bytes 195-200 of the pay-rate record", r, RatesUsed, RatesLength);
  }
  return 0;
}
