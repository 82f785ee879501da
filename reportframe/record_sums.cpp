#include "reportframe/record_sums.h"

#include <cstring>

#include "records/detail.h"
#include "reportframe/amount.h"

namespace ft {

namespace {

// Rates up to this many ten-thousandths ($429.40 an hour) give amounts of a
// cell of three digits (999 tenths at most) whose numerator stays within 32
// bits: they are rounded in 32-bit arithmetic, cell by cell as Amount does.
constexpr std::int64_t NarrowRateMost = 4'294'000;
static_assert(999 * NarrowRateMost + 500 < (std::int64_t{1} << 32));

constexpr std::size_t MonthBytes = CellsPerMonth * 3;

// The whole months first..last of a record of digits only: the hours of
// each position are the sums of its three digit columns over the months.
void AddDigitMonthsHours(const char* cells, int months, std::int64_t* hours) {
  // 16-bit columns hold the sums of twelve months; the 42 characters of a
  // month are added 32, 8 and 2 at a time, which the compiler does in vectors.
  std::array<std::uint16_t, MonthBytes> columns{};
  const auto byte = [](char c) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(c));
  };
  for (int m = 0; m < months; ++m, cells += MonthBytes) {
    for (std::size_t j = 0; j < 32; ++j)
      columns[j] = static_cast<std::uint16_t>(columns[j] + byte(cells[j]));
    for (std::size_t j = 32; j < 40; ++j)
      columns[j] = static_cast<std::uint16_t>(columns[j] + byte(cells[j]));
    columns[40] = static_cast<std::uint16_t>(columns[40] + byte(cells[40]));
    columns[41] = static_cast<std::uint16_t>(columns[41] + byte(cells[41]));
  }
  const auto zeros = static_cast<std::int64_t>(months) * '0';
  for (std::size_t p = 0; p < CellsPerMonth; ++p) {
    const std::uint16_t* c = columns.data() + 3 * p;
    hours[p] += 100 * (c[0] - zeros) + 10 * (c[1] - zeros) + (c[2] - zeros);
  }
}

// Where the machine has wider vectors than its baseline, the adding of
// the narrow months comes in a version for them too, chosen at start-up;
// both give the same sums.
#if defined(__x86_64__) && defined(__linux__) && defined(__GNUC__)
#define FT_WIDER_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define FT_WIDER_VECTORS
#endif

constexpr std::size_t Lanes = 16;  // the 14 positions of a month, padded

// Adds the months of the record whose bit is set in months (bit m - 1 for
// month m; every cell three digits) at their narrow rates: each month's
// cells are read first, then the amounts of all of them are rounded and
// added side by side.
FT_WIDER_VECTORS
void AddNarrowMonths(const char* cells, unsigned months, const std::uint32_t* rates,
                     std::int64_t* hours, std::int64_t* amounts) {
  // The cells of the year, and beyond them room for the two positions a
  // month is padded with (read from the next month: those lanes are not
  // kept).
  std::array<char, MonthBytes * 12 + 8> year;
  std::memcpy(year.data(), cells, MonthBytes * 12);
  std::memset(year.data() + MonthBytes * 12, '0', 8);
  std::array<std::array<std::uint32_t, Lanes>, 12> tenths;
  std::array<std::uint32_t, 12> rate;
  std::size_t count = 0;
  for (std::size_t m = 0; m < 12; ++m) {
    if ((months >> m & 1u) == 0) continue;
    const char* const month = year.data() + MonthBytes * m;
    std::array<std::uint32_t, Lanes>& t = tenths[count];
    for (std::size_t p = 0; p < Lanes; ++p) {
      const char* cell = month + 3 * p;
      t[p] = 100u * static_cast<std::uint32_t>(cell[0] - '0') +
             10u * static_cast<std::uint32_t>(cell[1] - '0') +
             static_cast<std::uint32_t>(cell[2] - '0');
    }
    rate[count++] = rates[m];
  }
  std::array<std::uint32_t, Lanes> h{};
  std::array<std::uint32_t, Lanes> cents{};
  for (std::size_t k = 0; k < count; ++k) {
    for (std::size_t p = 0; p < Lanes; ++p) {
      h[p] += tenths[k][p];
      cents[p] += (tenths[k][p] * rate[k] + 500u) / 1000u;
    }
  }
  for (std::size_t p = 0; p < CellsPerMonth; ++p) {
    hours[p] += h[p];
    amounts[p] += cents[p];
  }
}

// One month cell by cell, as the cells read (anything other than three digits included).
void AddMonthByCells(std::string_view record, int month, const std::array<std::int64_t, 12>* rates,
                     std::int64_t* hours, std::int64_t* amounts) {
  const std::int64_t rate = rates ? (*rates)[static_cast<std::size_t>(month - 1)] : 0;
  ForEachCellWithHours(record, DetailCell(month, 1), CellsPerMonth, [&](int p, int tenths) {
    const auto i = static_cast<std::size_t>(p);
    hours[i] += tenths;
    if (rates) amounts[i] += Amount(tenths, rate);
  });
}

}  // namespace

void AddRecordCells(std::string_view record, int firstMonth, int lastMonth,
                    const std::array<std::int64_t, 12>* rates, std::int64_t* hours,
                    std::int64_t* amounts) {
  const bool whole = record.size() >= static_cast<std::size_t>(DetailUsed);
  // Where month m's 42 characters start, in a whole record.
  const auto monthAt = [&](int m) { return record.data() + MonthCellField(m, 1).At(); };
  const int months = lastMonth - firstMonth + 1;
  const std::uint16_t withHours = DetailMonthsWithHours(record);
  const unsigned inRange = ((1u << months) - 1) << (firstMonth - 1);
  if ((withHours & inRange) == 0) return;  // no training in the months added
  if (whole && rates == nullptr &&
      AllDigits(monthAt(firstMonth), MonthBytes * static_cast<std::size_t>(months))) {
    AddDigitMonthsHours(monthAt(firstMonth), months, hours);
    return;
  }
  unsigned narrow = 0;
  std::array<std::uint32_t, 12> narrowRates{};
  for (int m = firstMonth; m <= lastMonth; ++m) {
    // A month with no training is not read.
    if ((withHours >> (m - 1) & 1u) == 0) continue;
    const auto i = static_cast<std::size_t>(m - 1);
    const std::int64_t rate = rates ? (*rates)[i] : -1;
    if (whole && rate >= 0 && rate <= NarrowRateMost && AllDigits(monthAt(m), MonthBytes)) {
      narrow |= 1u << i;
      narrowRates[i] = static_cast<std::uint32_t>(rate);
    } else {
      AddMonthByCells(record, m, rates, hours, amounts);
    }
  }
  if (narrow != 0) AddNarrowMonths(monthAt(1), narrow, narrowRates.data(), hours, amounts);
}

}  // namespace ft
