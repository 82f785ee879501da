// Number and text formatting: the texts other programs of the department read.
#include "records/format.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ft
