#include "reportframe/print_mask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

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

// The masks taken apart once write what FormatWithMask writes (also in
// place in a field of the mask's width): every whole
// number of units below 10,000,000 in each mask of the reports, shared out
// among a few threads; then negative, large and random values, and masks
// and unit decimals of every kind.
TEST(PrintMask, TakenApartOnceItWritesWhatTheGeneralRoutineWrites) {
  struct Use {
    std::string_view mask;
    int unitDecimals;
  };
  constexpr Use Uses[] = {{"####.#", 1},   {"##,###.#", 1}, {"###,###.##", 2},
                          {"#####.##", 2}, {"#,###.##", 2}, {"###", 0}};
  constexpr std::int64_t End = 10000000;
  // FormatInto writes the general text; FormatIntoField writes it in its
  // field when it takes the mask's width, and says when it overflows.
  const auto same = [](const PrintMask& parsed, std::string_view mask, std::int64_t units,
                       int unitDecimals) {
    const std::string general = FormatWithMask(mask, units, unitDecimals);
    char text[MaskedTextRoom];
    const std::size_t length = FormatInto(parsed, units, unitDecimals, text);
    char field[MaskedTextRoom];
    const bool fits = FormatIntoField(parsed, units, unitDecimals, field);
    return std::string_view(text, length) == general && fits == (general.size() == mask.size()) &&
           (!fits || std::string_view(field, mask.size()) == general);
  };
  std::vector<std::thread> workers;
  std::vector<std::int64_t> firstWrong(std::size(Uses), End);
  for (std::size_t u = 0; u < std::size(Uses); ++u) {
    workers.emplace_back([&, u] {
      const PrintMask parsed = ParsePrintMask(Uses[u].mask);
      for (std::int64_t units = 0; units < End; ++units) {
        if (!same(parsed, Uses[u].mask, units, Uses[u].unitDecimals)) {
          firstWrong[u] = units;
          return;
        }
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  for (std::size_t u = 0; u < std::size(Uses); ++u) {
    EXPECT_EQ(firstWrong[u], End) << Uses[u].mask << ": first value written otherwise";
  }

  std::mt19937_64 random(7);
  const std::string_view masks[] = {
      "####.#", "##,###.#",   "###,###.##",          "#####.##", "#,###.##", "###", "#", "##.",
      ".##",    "##########", "############.######", "#,#,##.#", ",###"};
  for (std::string_view mask : masks) {
    const PrintMask parsed = ParsePrintMask(mask);
    for (int unitDecimals = 0; unitDecimals <= 3; ++unitDecimals) {
      for (std::int64_t units = -1000000; units <= 1000; ++units) {
        ASSERT_TRUE(same(parsed, mask, units, unitDecimals)) << mask << " " << units;
      }
      for (int i = 0; i < 20000; ++i) {
        // Values of every size, up to where the arithmetic of both wraps alike.
        const int digits = static_cast<int>(random() % 16);
        std::int64_t units = static_cast<std::int64_t>(random() % 1000000000000000000ULL);
        for (int d = digits; d < 18; ++d) units /= 10;
        if (random() % 2 == 0) units = -units;
        ASSERT_TRUE(same(parsed, mask, units, unitDecimals)) << mask << " " << units;
      }
    }
  }
}

// The line put together in place is the line of texts and blanks the rule
// gives, also when it grows past what is held in place.
TEST(PrintLine, PutTogetherInPlaceAsByTheRule) {
  std::mt19937 random(3);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int round = 0; round < 5000; ++round) {
    PrintLine line;
    std::string expected;
    int nominalEnd = 0;
    for (int items = pick(0, 14); items > 0; --items) {
      const int column = pick(1, 120);
      const std::string text(static_cast<std::size_t>(pick(0, 40)),
                             static_cast<char>(pick('A', 'Z')));
      const int nominalWidth = pick(0, 3) == 0 ? -1 : pick(0, 12);
      line.At(column, text, nominalWidth);
      const int gap = column - 1 - nominalEnd;
      if (gap > 0) expected.append(static_cast<std::size_t>(gap), ' ');
      expected += text;
      nominalEnd = (gap > 0 ? column - 1 : nominalEnd) +
                   (nominalWidth < 0 ? static_cast<int>(text.size()) : nominalWidth);
    }
    ASSERT_EQ(line.Text(), expected);
    line.Clear();
    ASSERT_EQ(line.At(3, "X").Text(), "  X");
  }
}

// Values at fixed columns written in place give the line of the items
// put in one by one: behind a label, after an item that overflowed, with
// values that overflow their mask, columns that overlap, and lines longer
// than what is held in place.
TEST(PrintLine, ValuesAtColumnsAsPutInOneByOne) {
  std::mt19937_64 random(5);
  const auto pick = [&](std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
  };
  const std::string_view masks[] = {"####.#", "#####.##", "#,###.##", "##,###.#", "###"};
  for (int round = 0; round < 20000; ++round) {
    const std::string_view mask = masks[pick(0, 4)];
    const PrintMask parsed = ParsePrintMask(mask);
    const auto first = static_cast<int>(pick(1, 30));
    const auto step = static_cast<int>(pick(1, 12));
    const auto count = static_cast<int>(pick(0, 14));
    const int unitDecimals = static_cast<int>(pick(0, 2));
    std::vector<std::int64_t> values;
    for (int k = 0; k < count; ++k) {
      // Mostly values that fit, now and then one that does not.
      values.push_back(pick(0, 20) == 0 ? pick(-100000000, 100000000) : pick(-99, 9999));
    }
    PrintLine inPlace;
    PrintLine oneByOne;
    for (PrintLine* line : {&inPlace, &oneByOne}) {
      if (round % 3 == 0) line->At(4, "LEVEL III");
      if (round % 7 == 0) line->At(2, "%123456.7", 3);  // a line already moved
    }
    inPlace.AtColumns(first, step, parsed, values.data(), count, unitDecimals);
    for (int k = 0; k < count; ++k) {
      oneByOne.At(first + step * k,
                  FormatWithMask(mask, values[static_cast<std::size_t>(k)], unitDecimals),
                  static_cast<int>(mask.size()));
    }
    ASSERT_EQ(inPlace.Text(), oneByOne.Text()) << mask << " " << first << " " << step;
    // What follows goes where it goes after the items one by one.
    inPlace.At(first + step * count + 2, "END");
    oneByOne.At(first + step * count + 2, "END");
    ASSERT_EQ(inPlace.Text(), oneByOne.Text()) << mask << " " << first << " " << step;
  }
}

}  // namespace
}  // namespace ft
