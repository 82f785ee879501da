// The cells of a detail record added up by category over months, with
// their amounts, as each cell reads and each amount rounds on its own:
// records of digits only (the bulk way), cells in other texts, rates from 0
// to beyond what 32-bit arithmetic holds, one month or the whole year.
#include "reportframe/record_sums.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "records/detail.h"
#include "reportframe/amount.h"

namespace ft {
namespace {

// The hours of each position of a month, then the amounts of each.
using Sums = std::array<std::int64_t, 2 * CellsPerMonth>;

// Cell by cell, as the cells read.
Sums ByEachCell(std::string_view record, int first, int last,
                const std::array<std::int64_t, 12>* rates) {
  Sums sums{};
  for (int m = first; m <= last; ++m) {
    for (int p = 0; p < CellsPerMonth; ++p) {
      const int tenths = DetailCellValue(record, DetailCell(m, p + 1));
      const auto i = static_cast<std::size_t>(p);
      sums[i] += tenths;
      if (rates) sums[CellsPerMonth + i] += Amount(tenths, (*rates)[static_cast<std::size_t>(m - 1)]);
    }
  }
  return sums;
}

Sums Added(std::string_view record, int first, int last,
           const std::array<std::int64_t, 12>* rates) {
  Sums sums{};
  AddRecordCells(record, first, last, rates, sums.data(), sums.data() + CellsPerMonth);
  return sums;
}

// A record of 516 bytes: ID, code, cells of three digits, each month empty
// ("000"), sparse or full as kind says, now and then a cell in another text.
std::string RandomRecord(std::mt19937& random, bool otherTexts) {
  std::string record = "0010501";
  const int kind = static_cast<int>(random() % 3);
  for (int m = 0; m < 12; ++m) {
    const int monthKind = kind == 2 ? static_cast<int>(random() % 3) : kind;
    for (int p = 0; p < CellsPerMonth; ++p) {
      const bool hours = monthKind == 2 || (monthKind == 1 && random() % 5 == 0);
      char cell[4];
      std::snprintf(cell, sizeof cell, "%03u", hours ? static_cast<unsigned>(random() % 1000) : 0u);
      record += cell;
    }
  }
  if (otherTexts) {
    const char* const others[] = {" 12", "9E9", ".4 ", "-01", "   ", "1.5", "0 7", "\xff\x30\x30"};
    for (int i = 0; i < 3; ++i) {
      const std::size_t cell = random() % DetailCells;
      record.replace(FirstCellField.At() + 3 * cell, 3, others[random() % std::size(others)]);
    }
  }
  record.resize(DetailLength, ' ');
  return record;
}

TEST(RecordSums, AddsAsEachCellReadsAndEachAmountRounds) {
  std::mt19937 random(11);
  // Rates in ten-thousandths: none, a cent, the common ones, the last that
  // is added side by side and the first that is not, large and negative.
  const std::int64_t rateChoices[] = {0,         100,       125'000,   187'550,    4'293'999,
                                      4'294'000, 4'294'001, 9'999'999, 99'999'999, -37'500};
  for (int run = 0; run < 4000; ++run) {
    const std::string record = RandomRecord(random, run % 3 == 0);
    std::array<std::int64_t, 12> rates{};
    for (std::int64_t& rate : rates) rate = rateChoices[random() % std::size(rateChoices)];
    if (run % 4 == 0) rates.fill(rateChoices[random() % 4 + 1]);
    const int first = run % 2 == 0 ? 1 : static_cast<int>(random() % 12) + 1;
    const int last = run % 2 == 0 ? 12 : first;
    ASSERT_EQ(Added(record, first, last, &rates), ByEachCell(record, first, last, &rates))
        << "run " << run;
    ASSERT_EQ(Added(record, first, last, nullptr), ByEachCell(record, first, last, nullptr))
        << "run " << run;
  }
}

TEST(RecordSums, ARecordShorterThanItsCellsAddsWhatItHolds) {
  std::mt19937 random(5);
  const std::array<std::int64_t, 12> rates{125'000, 130'000, 0,       4'294'000, 1, 2,
                                           3,       4,       100'000, 200'000,   7, 8};
  const std::string whole = RandomRecord(random, false);
  for (const std::size_t length : {std::size_t{0}, std::size_t{7}, std::size_t{100},
                                   std::size_t{DetailUsed - 1}, std::size_t{DetailUsed}}) {
    const std::string_view record = std::string_view(whole).substr(0, length);
    EXPECT_EQ(Added(record, 1, 12, &rates), ByEachCell(record, 1, 12, &rates)) << length;
    EXPECT_EQ(Added(record, 1, 12, nullptr), ByEachCell(record, 1, 12, nullptr)) << length;
  }
}

}  // namespace
}  // namespace ft
