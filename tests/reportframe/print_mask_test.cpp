#include "reportframe/print_mask.h"

#include <gtest/gtest.h>

#include "reportframe/amount.h"
#include "reportframe/print_line.h"

namespace ft {
namespace {

TEST(PrintMask, FormatsFixedPointValues) {
  struct Case {
    const char* mask;
    std::int64_t units;
    int unitDecimals;
    const char* expected;
  };
  const Case cases[] = {
      {"####.#", 125, 1, "  12.5"},
      {"####.#", 0, 1, "   0.0"},
      {"####.#", 5, 1, "   0.5"},
      {"####.#", 99999, 1, "9999.9"},
      {"####.#", 123456, 2, "1234.6"},  // 1234.56 rounded to one decimal
      {"####.#", 123449, 2, "1234.5"},
      {"####.#", 123444, 2, "1234.4"},
      {"####.#", 100000, 1, "%10000.0"},  // whole part needs five positions
      {"##,###.#", 123456, 1, "12,345.6"},
      {"##,###.#", 35, 1, "     3.5"},
      {"##,###.#", 1234567, 1, "%123,456.7"},
      {"#,###.##", 123450, 2, "1,234.50"},
      {"#,###.##", 1234567, 2, "%12,345.67"},
      {"#,###.##", 3700, 2, "   37.00"},
      {"#####.##", 1538, 2, "   15.38"},
      {"#####.##", 0, 2, "    0.00"},
      {"#####.##", 9999999, 2, "99999.99"},
      {"#####.##", 10000000, 2, "%100000.00"},
      {"###,###.##", 123456789, 2, "%1,234,567.89"},
      {"###,###.##", 12345678, 2, "123,456.78"},
      {"###", 1, 0, "  1"},
      {"###", 999, 0, "999"},
      {"###", 1000, 0, "%1000"},
      {"####.#", -25, 1, "  -2.5"},
      {"####.#", -4, 2, "   0.0"},  // rounds to zero: no sign
      {"####.#", -5, 2, "  -0.1"},  // halves away from zero
      {"####.#", 5, 2, "   0.1"},
      {"####.#", 4, 2, "   0.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatWithMask(c.mask, c.units, c.unitDecimals), c.expected)
        << c.mask << " " << c.units << "/" << c.unitDecimals;
  }
}

TEST(Amount, RoundsEachProductToCentsHalvesUp) {
  struct Case {
    std::int64_t tenths;
    std::int64_t rate;  // ten-thousandths
    std::int64_t cents;
  };
  const Case cases[] = {
      {15, 102500, 1538},  // 1.5 h at 10.25 = 15.375 -> 15.38
      {5, 100300, 502},    // 0.5 h at 10.03 = 5.015 -> 5.02
      {25, 123456, 3086},  // 2.5 h at 12.3456 = 30.864 -> 30.86
      {0, 123456, 0},     {15, 100000, 1500},
      {20, 110000, 2200}, {999, 999999, 998999},  // 99.9 h at 99.9999 = 9989.990001 -> 9989.99
      {1, 1, 0},                                  // 0.1 h at 0.0001 = 0.00001 -> 0.00
      {1, 5000, 5},                               // 0.1 h at 0.50 = 0.05
      {1, 45000, 45},                             // 0.1 h at 4.50 = 0.45
      {3, 15000, 45},                             // 0.3 h at 1.50 = 0.45
      {1, 45001, 45},                             // 0.450001 -> 0.45
      {1, 44500, 45},                             // 0.1 h at 4.45 = 0.445 -> 0.45 (half up)
      {1, 44499, 44},                             // 0.4449 -> 0.44
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Amount(c.tenths, c.rate), c.cents) << c.tenths << " x " << c.rate;
  }
}

TEST(PrintLine, FillsToColumnsAndGrowsBehindAnOverflow) {
  PrintLine line;
  line.At(4, "LEVEL I").At(15, "  12.5", 6).At(24, "%10000.0", 6).At(33, "   1.0", 6);
  EXPECT_EQ(line.Text(), "   LEVEL I" + std::string(4, ' ') + "  12.5" + std::string(3, ' ') +
                             "%10000.0" + std::string(3, ' ') + "   1.0");
  EXPECT_EQ(PrintLine().At(1, "A").At(3, "B").Text(), "A B");
}

}  // namespace
}  // namespace ft
