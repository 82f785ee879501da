// Number and text formatting: the texts other programs of the department read.
#include "records/format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace ft {
namespace {

TEST(NumberToText, SevenSignificantDigitsWithoutSignPosition) {
  const struct {
    float number;
    const char* text;
  } cases[] = {
      {0, "0"},
      {5, "5"},
      {40, "40"},
      {123, "123"},
      {12.5f, "12.5"},
      {0.75f, ".75"},
      {0.5f, ".5"},
      {-5, "5"},
      {-12.25f, "12.25"},
      {0.01f, ".01"},
      {0.0125f, ".0125"},
      {12.3456f, "12.3456"},
      {99.9999f, "99.9999"},
      {0.1f, ".1"},
      {1000000, "1000000"},
      {9999999, "9999999"},
      {32767, "32767"},
      {99999, "99999"},
      {123456, "123456"},
      {1.5f, "1.5"},
      // The exponent form below 0.01 and beyond seven digits.
      {0.0007f, "7E-04"},
      {0.001f, "1E-03"},
      {0.00123f, "1.23E-03"},
      {0.0099f, "9.9E-03"},
      {10000000, "1E+07"},
      {12345678, "1.234568E+07"},
      {1e20f, "1E+20"},
      {1.5e-30f, "1.5E-30"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberToText(c.number), c.text) << c.number;
}

TEST(NumberToText, RoundsToSevenDigits) {
  EXPECT_EQ(NumberToText(1.0f / 3.0f), ".3333333");
  EXPECT_EQ(NumberToText(2.0f / 3.0f), ".6666667");
  EXPECT_EQ(NumberToText(9999999.5f), "1E+07");  // 9999999.5 is 10000000 as a single
}

TEST(PadText, FillsWithBlanksAndCuts) {
  EXPECT_EQ(PadText("", 4), "    ");
  EXPECT_EQ(PadText("ABCDEFGHIJ", 8), "ABCDEFGH");
  EXPECT_EQ(PadText("AB", 8), "AB      ");
  EXPECT_EQ(PadText("ABC", 0), "");
}

TEST(ZeroFill, LastCharactersOfZerosAndText) {
  const struct {
    float number;
    int width;
    const char* text;
  } cases[] = {
      {0, 2, "00"},
      {3, 2, "03"},
      {12, 2, "12"},
      {7, 5, "00007"},
      {123, 2, "23"},
      {12.5f, 7, "00012.5"},
      {0.75f, 7, "0000.75"},
      {5, 7, "0000005"},
      {12.3456f, 7, "12.3456"},
      {9.75f, 7, "0009.75"},
      {42, 6, "000042"},
      {0, 7, "0000000"},
      {-5, 3, "005"},
      {0.0007f, 7, "007E-04"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ZeroFill(c.number, c.width), c.text) << c.number << " in " << c.width;
}

TEST(NumberFromText, LeadingNumberOrZero) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"00012.5", 12.5f},
      {"0000.75", 0.75f},
      {"00042", 42},
      {"", 0},
      {"     ", 0},
      {"12AB", 12},
      {"AB12", 0},
      {"  42", 42},
      {"4 2", 4},
      {"7E-04", 0.0007f},
      {"007E-04", 0.0007f},
      {"1.234568E+07", 12345680},
      {"12E", 12},
      {"3E+", 3},
      {".", 0},
      {".5", 0.5f},
      {"-5", -5},
      {"999", 999},
      {"1D2", 100},
      {"9E99", 3.4028235e38f},
      {"1E-99", 0},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(NumberFromText(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberFromText, ReadsBackEveryTextNumberToTextWrites) {
  for (float v : {0.0f, 0.0001f, 0.0049f, 0.01f, 0.75f, 1.0f, 12.3456f, 99.9999f, 32767.0f,
                  99999.0f, 1e7f, 3e20f}) {
    EXPECT_FLOAT_EQ(NumberFromText(NumberToText(v)), v) << v;
  }
}

// A number computed anew that its field cannot hold in its own text takes
// the nearest value the field can hold, never its text cut at the front.
TEST(FitNumber, TheNearestValueTheFieldHolds) {
  const struct {
    float number;
    int width;
    const char* text;
  } cases[] = {
      // What fits is ZeroFill.
      {12.5f, 7, "00012.5"},
      {0.0007f, 7, "007E-04"},
      {0.0099f, 7, "9.9E-03"},
      {0, 3, "000"},
      {999, 3, "999"},
      // Fewer decimals or fewer significant digits.
      {0.00999f, 7, "0.00999"},
      {0.00999f, 6, ".00999"},
      {0.00999f, 5, "00.01"},
      {4.33e9f, 7, "4.3E+09"},
      {4.33e9f, 5, "4E+09"},
      {12345678, 7, "1.2E+07"},
      {0.6f, 1, "1"},
      {0.0001f, 3, "000"},
      // A sign in front of a negative number, zeros behind it.
      {-3, 3, "-03"},
      {-12.5f, 7, "-0012.5"},
      {-0.5f, 3, "-.5"},
      {-0.00999f, 7, "-.00999"},
      {-5, 1, "0"},
      // The bounds of the field.
      {100, 2, "99"},
      {1000, 3, "999"},
      {1e20f, 3, "999"},
      {-1000, 3, "-99"},
  };
  for (const auto& c : cases) {
    const std::string text = FitNumber(c.number, c.width);
    EXPECT_EQ(text, c.text) << c.number << " in " << c.width;
    EXPECT_EQ(text.size(), static_cast<std::size_t>(c.width));
  }
}

// A field written back: an unchanged value keeps the characters it was
// read from where its zero-filled text would read as another value, and
// is written zero-filled where that reads the same; a changed value is
// fitted anew.
TEST(RepackNumber, AnUnchangedValueReadsBackAsItWas) {
  const struct {
    const char* stored;
    const char* written;
  } unchanged[] = {
      {"0.00999", "0.00999"},  // ZeroFill: ".99E-03", a tenth of it
      {"00433E7", "00433E7"},  // ZeroFill: ".33E+09"
      {"-0012.5", "-0012.5"},  // ZeroFill: "00012.5", the sign lost
      {"9.9E+99", "9.9E+99"},  // reads as the largest single, whose text is 12 long
      {".123456", ".123456"},
      {"99.9999", "99.9999"},
      {"9999999", "9999999"},
      {"007E-04", "007E-04"},
      {"1.2E-03", "1.2E-03"},
      {"3.4E+38", "3.4E+38"},
      // Normalised where the zero-filled text reads the same.
      {"       ", "0000000"},
      {"12.5   ", "00012.5"},
      {"  12.5 ", "00012.5"},
      {"0.12345", "0.12345"},
      {"ABCDEFG", "0000000"},
      {"-000000", "0000000"},
  };
  for (const auto& c : unchanged) {
    const float value = NumberFromText(c.stored);
    const std::string written = RepackNumber(value, c.stored, 7);
    EXPECT_EQ(written, c.written) << '"' << c.stored << '"';
    EXPECT_EQ(NumberFromText(written), value) << '"' << c.stored << '"';
  }
  EXPECT_EQ(RepackNumber(4.33e9f, "433E7", 5), "433E7");
  EXPECT_EQ(RepackNumber(0.0099f, ".0099", 5), ".0099");
  EXPECT_EQ(RepackNumber(-42, "-0042", 5), "-0042");
  // Changed, or new: fitted.
  EXPECT_EQ(RepackNumber(0.0099f, "0.00999", 7), "9.9E-03");
  EXPECT_EQ(RepackNumber(12.5f, "0.00999", 7), "00012.5");
  EXPECT_EQ(RepackNumber(4.33e9f, "", 7), "4.3E+09");
  EXPECT_EQ(RepackNumber(0, "", 5), "00000");
}

// A new field (nothing stored) takes what a field of blanks takes, which
// reads as 0 too: random numbers of every kind in every width of a record.
TEST(RepackNumber, ANewFieldAsAFieldOfBlanks) {
  std::mt19937 random(20270103);
  for (int i = 0; i < 20000; ++i) {
    const auto bits = static_cast<std::uint32_t>(random());
    float number;
    std::memcpy(&number, &bits, sizeof number);
    if (i % 3 == 0) number = static_cast<float>(bits % 200000) / (i % 2 == 0 ? 1.0f : 10000.0f);
    if (i % 7 == 0) number = i % 2 == 0 ? 0.0f : -0.0f;
    for (const int width : {2, 3, 5, 7}) {
      ASSERT_EQ(RepackNumber(number, "", width),
                RepackNumber(number, std::string(static_cast<std::size_t>(width), ' '), width))
          << number << " in " << width;
    }
  }
}

// The digits RepackWholeDigits writes are what RepackNumber writes, for a
// new field and for one of digits, and it leaves every other field to it.
TEST(RepackWholeDigits, WritesWhatRepackNumberWritesOrDeclines) {
  const struct {
    std::int64_t value;
    const char* stored;
    int width;
    bool digits;  // written from the digits
  } cases[] = {
      {0, "", 3, true},       {7, "", 3, true},       {999, "", 3, true},
      {15, "015", 3, true},   {16, "015", 3, true},   {0, "999", 3, true},
      {1, "", 2, true},       {12, "07", 2, true},    {32767, "", 5, true},
      {99999, "00001", 5, true},
      // Not digits, or not a whole number the field holds: RepackNumber's way.
      {0, "   ", 3, false},   {4, ".4 ", 3, false},   {0, "9E9", 3, false},
      {12, "1A2", 3, false},  {1, "-01", 3, false},   {1000, "", 3, false},
      {-3, "", 3, false},     {5, "05", 3, false},    {100000, "", 5, false},
  };
  for (const auto& c : cases) {
    char out[8] = "-------";
    const bool written = RepackWholeDigits(c.value, c.stored, c.width, out);
    EXPECT_EQ(written, c.digits) << c.value << " \"" << c.stored << '"';
    if (!written) continue;
    EXPECT_EQ(std::string_view(out, static_cast<std::size_t>(c.width)),
              RepackNumber(static_cast<float>(c.value), c.stored, c.width))
        << c.value << " \"" << c.stored << '"';
  }
  // Every cell value over a new cell and cells of digits.
  for (int v = 0; v < 1000; ++v) {
    for (const char* stored : {"", "000", "123", "999"}) {
      char out[3];
      ASSERT_TRUE(RepackWholeDigits(v, stored, 3, out));
      ASSERT_EQ(std::string_view(out, 3), RepackNumber(static_cast<float>(v), stored, 3))
          << v << " \"" << stored << '"';
    }
  }
}

// The seven significant digits of the general way are printf's "%.6e" of
// the number: random singles of every size.
TEST(NumberToText, SevenDigitsAsPrintfRoundsThem) {
  std::mt19937 random(20270103);
  for (int i = 0; i < 300000; ++i) {
    const auto bits = static_cast<std::uint32_t>(random());
    float number;
    std::memcpy(&number, &bits, sizeof number);
    if (!std::isfinite(number) || number == 0.0f) continue;
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.6e", std::fabs(static_cast<double>(number)));
    const std::string text = NumberToTextBySignificantDigits(number);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    ASSERT_EQ(value, std::strtod(printed, nullptr)) << text << " " << printed;
  }
}

// The short way for whole numbers gives the general text for every whole
// number below 10,000,000, and ZeroFillWhole what ZeroFill makes of that
// text in every width a record has (the general text is the slow part:
// the range is shared out among a few threads).
TEST(NumberToText, EveryWholeNumberBelowTenMillionAsTheGeneralRoutineWritesIt) {
  constexpr std::uint32_t End = 10000000;
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::uint32_t> firstWrong(threads, End);
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      char filled[8];
      for (std::uint32_t v = t; v < End; v += threads) {
        const float number = static_cast<float>(v);
        const std::string general = NumberToTextBySignificantDigits(number);
        bool same = NumberToText(number) == general;
        for (int width : {2, 3, 5, 6, 7}) {
          ZeroFillWhole(v, width, filled);
          const std::string expected =
              general.size() >= static_cast<std::size_t>(width)
                  ? general.substr(general.size() - static_cast<std::size_t>(width))
                  : std::string(static_cast<std::size_t>(width) - general.size(), '0') + general;
          same = same && std::string_view(filled, static_cast<std::size_t>(width)) == expected;
        }
        if (!same) {
          firstWrong[t] = v;
          return;
        }
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(*std::min_element(firstWrong.begin(), firstWrong.end()), End)
      << "first whole number written otherwise";
}

TEST(NumberToText, OtherNumbersTakeTheGeneralWay) {
  for (float v : {-5.0f, -9999999.0f, 10000000.0f, 12345678.0f, 12.5f, 0.75f, -0.0f, 1e20f, 0.0007f,
                  9999999.5f, 16777216.0f}) {
    EXPECT_EQ(NumberToText(v), NumberToTextBySignificantDigits(v)) << v;
  }
  // Beyond the short way, ZeroFillWhole writes what ZeroFill writes.
  char filled[8];
  for (std::uint32_t v : {10000000u, 12345678u, 4294967295u}) {
    ZeroFillWhole(v, 7, filled);
    EXPECT_EQ(std::string_view(filled, 7), ZeroFill(static_cast<float>(v), 7)) << v;
  }
}

// A plain decimal (the fields of the records) is read without from_chars,
// to the single from_chars gives: random fields of up to fifteen digits,
// signs, points and blanks around them.
TEST(NumberFromText, PlainDecimalsReadAsFromCharsReadsThem) {
  std::mt19937 random(20261224);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const auto general = [](std::string_view number) {
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return static_cast<float>(value);
  };
  for (int i = 0; i < 200000; ++i) {
    std::string number;
    if (pick(0, 3) == 0) number += '-';
    const int digits = pick(1, 15);
    const int point = pick(0, digits + 2);  // beyond the digits: no point
    for (int d = 0; d < digits; ++d) {
      if (d == point) number += '.';
      number += static_cast<char>('0' + pick(0, 9));
    }
    if (point == digits) number += '.';
    const std::string text = std::string(static_cast<std::size_t>(pick(0, 2)), ' ') + number +
                             std::string(static_cast<std::size_t>(pick(0, 2)), ' ');
    const float expected = general(number);
    const float read = NumberFromText(text);
    ASSERT_TRUE(read == expected && std::signbit(read) == std::signbit(expected))
        << '"' << text << "\" " << read << " " << expected;
  }
  // Every seven-character rate of four decimals, and every ID field.
  for (int v = 0; v < 1000000; ++v) {
    char rate[16];
    std::snprintf(rate, sizeof rate, "%02d.%04d", v / 10000, v % 10000);
    ASSERT_EQ(NumberFromText(rate), general(rate)) << rate;
  }
  for (int v = 0; v < 100000; ++v) {
    const std::string id = ZeroFill(static_cast<float>(v), 5);
    ASSERT_EQ(NumberFromText(id), static_cast<float>(v)) << id;
  }
}

}  // namespace
}  // namespace ft
