/*
 * Converts pay-rate records between their fixed text and numbers, and does the rate arithmetic on
 * them. UnpackRates, PackRates and the single-field readers share one layout: the ID in 5
 * characters, twelve current rates of 7 from offset 5, twelve prior rates from 89 and 21
 * characters from 173, 194 in all. An offset changed in one has to change in the others.
 */
#include "records/rates.h"

#include <algorithm>
#include <cmath>

#include "records/format.h"

namespace ft {

PayRateRecord UnpackRates(const RecordTexts& texts) {
  // The padding keeps every substr below within the text, even when the record has no text at all.
  const std::string text =
      PadText(texts.chunks.empty() ? std::string_view() : std::string_view(texts.chunks[0]), 194);
  const std::string_view t(text);
  PayRateRecord r;
  r.idText = t.substr(0, 5);
  r.IdNumber = NumberFromText(r.idText);
  for (std::size_t m = 0; m < 12; ++m) {
    r.currentText[m] = t.substr(5 + 7 * m, 7);
    r.CurrentRate[m] = NumberFromText(r.currentText[m]);
    r.priorText[m] = t.substr(89 + 7 * m, 7);
    r.PriorRate[m] = NumberFromText(r.priorText[m]);
  }
  r.TimeLost = std::string(t.substr(173, 21));
  r.tail = texts.tail;
  return r;
}

float CurrentRateOf(std::string_view record, int month) {
  // Month 3 starts at 5 + 7 x 2 = 19. A start past the end would make substr throw, so such a
  // month counts as 0.
  const auto at = 5 + 7 * static_cast<std::size_t>(month - 1);
  if (at >= record.size()) return 0.0f;
  return NumberFromText(record.substr(at, 7));
}

float PriorRateOf(std::string_view record, int month) {
  const auto at = 89 + 7 * static_cast<std::size_t>(month - 1);
  if (at >= record.size()) return 0.0f;
  return NumberFromText(record.substr(at, 7));
}

float RatesIdNumber(std::string_view record) { return NumberFromText(record.substr(0, 5)); }

RecordTexts PackRates(const PayRateRecord& rates) {
  std::string text = RepackNumber(rates.IdNumber, rates.idText, 5);
  for (std::size_t m = 0; m < 12; ++m)
    text += RepackNumber(rates.CurrentRate[m], rates.currentText[m], 7);
  for (std::size_t m = 0; m < 12; ++m)
    text += RepackNumber(rates.PriorRate[m], rates.priorText[m], 7);
  text += PadText(rates.TimeLost, 21);
  return {{text}, rates.tail};
}

std::int64_t RateTenThousandths(float rate) {
  if (!std::isfinite(rate)) return 0;
  // A rate beyond what its seven positions hold (a damaged record in
  // exponent form) counts as the largest they hold, so that amounts and
  // their sums stay whole numbers that fit.
  const double largest = 9999999.0;
  const double clamped = std::clamp(static_cast<double>(rate), -largest, largest);
  return std::llround(clamped * 10000.0);
}

int TrainingMonth(int calendarMonth) {
  // July (7) gives 1, December 6, January 7 and June 12.
  return calendarMonth <= 6 ? calendarMonth + 6 : calendarMonth - 6;
}

void RollOverRates(PayRateRecord& rates) {
  // Prior is filled first, because the loop overwrites the current rates; it stops before index
  // 11, the June rate it copies from.
  rates.PriorRate = rates.CurrentRate;
  rates.priorText = rates.currentText;
  for (std::size_t m = 0; m < 11; ++m) {
    rates.CurrentRate[m] = rates.CurrentRate[11];
    rates.currentText[m] = rates.currentText[11];
  }
}

}  // namespace ft
