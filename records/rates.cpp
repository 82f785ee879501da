/*
 * Converts pay-rate records between their single record text and numbers, and holds the arithmetic
 * on rates and training months. A caller can unpack a whole record, change or roll it over and
 * pack it again, or read one number straight from the raw bytes. Each unpacked number keeps its
 * source characters beside it, and the two have to move together because packing hands both to
 * RepackNumber.
 */
#include "records/rates.h"

#include <algorithm>
#include <cmath>

#include "records/format.h"

namespace ft {

namespace {

// A rate field read straight from a record's bytes; 0 where the record ends
// before it.
float NumberIn(std::string_view record, const RecordField& field) {
  // The first prior rate starts at offset 89, so a record of 89 bytes or fewer yields 0 for it.
  if (field.At() >= record.size()) return 0.0f;
  return NumberFromText(field.In(record));
}

}  // namespace

PayRateRecord UnpackRates(const RecordTexts& texts) {
  // A missing text becomes all blanks, so the fields below can be cut out at their full offsets.
  const std::string text = PadText(
      texts.chunks.empty() ? std::string_view() : std::string_view(texts.chunks[0]), RatesUsed);
  PayRateRecord r;
  r.idText = RatesIdField.In(text);
  r.IdNumber = NumberFromText(r.idText);
  for (std::size_t m = 0; m < 12; ++m) {
    const int month = static_cast<int>(m) + 1;
    r.currentText[m] = CurrentRateField(month).In(text);
    r.CurrentRate[m] = NumberFromText(r.currentText[m]);
    r.priorText[m] = PriorRateField(month).In(text);
    r.PriorRate[m] = NumberFromText(r.priorText[m]);
  }
  r.TimeLost = std::string(TimeLostField.In(text));
  r.tail = texts.tail;
  return r;
}

float CurrentRateOf(std::string_view record, int month) {
  return NumberIn(record, CurrentRateField(month));
}

float PriorRateOf(std::string_view record, int month) {
  return NumberIn(record, PriorRateField(month));
}

float RatesIdNumber(std::string_view record) { return NumberFromText(RatesIdField.In(record)); }

RecordTexts PackRates(const PayRateRecord& rates) {
  std::string text = RepackNumber(rates.IdNumber, rates.idText, RatesIdField.width);
  for (std::size_t m = 0; m < 12; ++m) {
    text += RepackNumber(rates.CurrentRate[m], rates.currentText[m],
                         CurrentRateField(static_cast<int>(m) + 1).width);
  }
  // A second loop, because the record holds all twelve current rates before the first prior one.
  for (std::size_t m = 0; m < 12; ++m) {
    text += RepackNumber(rates.PriorRate[m], rates.priorText[m],
                         PriorRateField(static_cast<int>(m) + 1).width);
  }
  text += PadText(rates.TimeLost, TimeLostField.width);
  return {{text}, rates.tail};
}

std::int64_t RateTenThousandths(float rate) {
  // Clamping would let a NaN through, and rounding one gives no defined number.
  if (!std::isfinite(rate)) return 0;
  // A rate beyond what its seven positions hold (a damaged record in
  // exponent form) counts as the largest they hold, so that amounts and
  // their sums stay whole numbers that fit.
  const double largest = 9999999.0;
  const double clamped = std::clamp(static_cast<double>(rate), -largest, largest);
  // 12.5 gives 125000; the largest rate gives 99999990000, which needs more than 32 bits.
  return std::llround(clamped * 10000.0);
}

int TrainingMonth(int calendarMonth) {
  // July (7) becomes 1, December 6, January 7 and June 12.
  return calendarMonth <= 6 ? calendarMonth + 6 : calendarMonth - 6;
}

void RollOverRates(PayRateRecord& rates) {
  // The copy has to come first, since the loop overwrites the current rates of months 1 to 11;
  // June, at index 11, is its source and stays.
  rates.PriorRate = rates.CurrentRate;
  rates.priorText = rates.currentText;
  for (std::size_t m = 0; m < 11; ++m) {
    rates.CurrentRate[m] = rates.CurrentRate[11];
    rates.currentText[m] = rates.currentText[11];
  }
}

}  // namespace ft
