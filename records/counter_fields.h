#pragma once
// The field table of the end-of-data counters: record 1 of the set's
// counter file, 75 bytes, of which the first 40 hold ten MBF singles; the
// 35 bytes behind them are carried as they are.
#include <array>

#include "records/field.h"

namespace ft {

inline constexpr int CountersLength = 75;
inline constexpr int CounterCount = 10;

inline constexpr RecordField FirstCounterField{0, MbfWidth, FieldEncoding::Mbf, "counter"};

// Counter i (1..10).
constexpr RecordField CounterField(int i) { return FieldOfRun(FirstCounterField, i); }

inline constexpr int CountersUsed = CounterField(CounterCount).End();

static_assert(CountersUsed == 40);

}  // namespace ft
