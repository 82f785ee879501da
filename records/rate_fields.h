#pragma once
// The field table of the pay-rate record: 200 bytes, of which one record
// text of 194 holds the ID, the current rate of every training month, the
// prior rate of every training month and the time lost; the six bytes
// behind them are carried as they are. Months are training-year months:
// 1 = July .. 12 = June.
#include <array>

#include "records/field.h"

namespace ft {

inline constexpr int RatesLength = 200;

namespace rate_fields {
inline constexpr RecordField Id{0, 5, FieldEncoding::ZeroFilled, "ID number"};
inline constexpr RecordField FirstCurrent =
    FieldBehind(Id, 7, FieldEncoding::ZeroFilled, "current rate");
inline constexpr RecordField FirstPrior =
    FieldBehind(FieldOfRun(FirstCurrent, 12), 7, FieldEncoding::ZeroFilled, "prior rate");
}  // namespace rate_fields

inline constexpr RecordField RatesIdField = rate_fields::Id;
// The current and the prior rate of training month m (1..12).
constexpr RecordField CurrentRateField(int month) {
  return FieldOfRun(rate_fields::FirstCurrent, month);
}
constexpr RecordField PriorRateField(int month) {
  return FieldOfRun(rate_fields::FirstPrior, month);
}
inline constexpr RecordField TimeLostField =
    FieldBehind(PriorRateField(12), 21, FieldEncoding::Padded, "time lost");

inline constexpr int RatesUsed = TimeLostField.End();
inline constexpr std::array<int, 1> RatesChunks{RatesUsed};

static_assert(RatesUsed == 194);

}  // namespace ft
