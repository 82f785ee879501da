// What holds each encoding: exactly what the programs write for a value
// (so that reading a field and writing it back leaves its bytes), and
// nothing else.
#include "tools/check/encodings.h"

#include <gtest/gtest.h>

#include "records/format.h"
#include "records/indexes.h"

namespace ft::checker {
namespace {

TEST(CheckEncodings, TextsThatHoldTheirEncodingAndTextsThatDoNot) {
  const struct {
    std::string text;
    Encoding encoding;
    bool holds;
  } cases[] = {
      {"00042", Encoding::ZeroFilled, true},
      {"0000000", Encoding::ZeroFilled, true},
      {"00012.5", Encoding::ZeroFilled, true},
      {"12.3456", Encoding::ZeroFilled, true},
      {"0000.75", Encoding::ZeroFilled, true},
      {"7.5E-03", Encoding::ZeroFilled, true},   // a rate below 0.01, as ZeroFill writes it
      {"0012.50", Encoding::ZeroFilled, false},  // written back as 00012.5
      {"000.005", Encoding::ZeroFilled, false},  // written back as 005E-03
      {"0012.", Encoding::ZeroFilled, false},
      {"   42", Encoding::ZeroFilled, true},  // read as 00042, as a purge writes it back
      {"42   ", Encoding::ZeroFilled, false},
      {"-0042", Encoding::ZeroFilled, false},
      {"00-42", Encoding::ZeroFilled, false},
      {"     ", Encoding::ZeroFilled, true},  // read as 0
      {"0A5", Encoding::ZeroFilled, false},
      {std::string(3, '\0'), Encoding::ZeroFilled, false},
      {"   42", Encoding::IdKey, true},
      {"99999", Encoding::IdKey, true},
      {"    0", Encoding::IdKey, true},
      {"00042", Encoding::IdKey, false},
      {"42   ", Encoding::IdKey, false},
      {"  042", Encoding::IdKey, false},
      {"     ", Encoding::IdKey, false},
      {"SMITH JOHN          ", Encoding::Padded, true},
      {"D\xC9PART", Encoding::Padded, true},  // Latin-1 letters
      {"                    ", Encoding::Padded, true},
      {"SMITH\tJOHN", Encoding::Padded, false},
      {std::string("AB\0D", 4), Encoding::Padded, false},
      {"AB\x7F", Encoding::Padded, false},
      {"AB\x85", Encoding::Padded, false},  // a Latin-1 control character
  };
  FieldCheck check;
  for (const auto& c : cases) {
    // Twice: the second answer for a text comes from what was remembered.
    EXPECT_EQ(check.Holds(c.text, c.encoding), c.holds) << Quoted(c.text);
    EXPECT_EQ(check.Holds(c.text, c.encoding), c.holds) << Quoted(c.text);
  }
}

// Each kind of field content against each encoding, as the programs read
// it: in a zero-filled number a blank in front stands for a zero and a
// field of blanks is 0; an ID key is compared as text, so only the blanks
// IdKey writes hold; a padded text is taken as it stands.
TEST(CheckEncodings, EachKindOfContentByEncoding) {
  struct Verdicts {
    bool zeroFilled;
    bool idKey;
    bool padded;
  };
  const struct {
    const char* what;
    std::string text;
    Verdicts holds;
  } cases[] = {
      {"blanks", "     ", {true, false, true}},
      {"one blank", " ", {true, false, true}},
      {"leading blanks", "   42", {true, true, true}},
      {"leading blanks before zeros", "  042", {true, false, true}},
      {"zero-filled", "00042", {true, false, true}},
      {"zero-filled with point", "0012.5", {true, false, true}},
      {"leading blanks with point", "  12.5", {true, false, true}},
      {"leading blanks before the point", "  .75", {true, true, true}},
      {"leading blanks, a zero behind the fraction", " 12.50", {false, false, true}},
      {"blank behind the number", "42   ", {false, false, true}},
      {"blank inside the number", "0 042", {false, false, true}},
      {"blanks inside and in front", "  4 2", {false, false, true}},
      {"letter", "0A042", {false, false, true}},
      {"letter behind leading blanks", "   4O", {false, false, true}},
      {"second point", "1.2.5", {false, false, true}},
      {"second point behind leading blanks", "  1.2.5", {false, false, true}},
      {"sign behind leading blanks", "  -42", {false, false, true}},
      {"zero bytes", std::string(5, '\0'), {false, false, false}},
      {"control byte behind leading blanks", "   \t4", {false, false, false}},
  };
  FieldCheck check;
  for (const auto& c : cases) {
    EXPECT_EQ(check.Holds(c.text, Encoding::ZeroFilled), c.holds.zeroFilled) << c.what;
    EXPECT_EQ(check.Holds(c.text, Encoding::IdKey), c.holds.idKey) << c.what;
    EXPECT_EQ(check.Holds(c.text, Encoding::Padded), c.holds.padded) << c.what;
  }
}

TEST(CheckEncodings, WhatZeroFillAndIdKeyWriteHoldsForTheValuesTheFieldsTake) {
  FieldCheck check;
  // Whole numbers that fit each width, and rates of 0 to 99.9999 in their seven.
  int limit = 1;
  for (int width = 1; width <= 7; ++width) {
    limit *= 10;
    for (int value = 0; value < limit; value = value * 3 + 1) {
      const std::string text = ZeroFill(static_cast<float>(value), width);
      EXPECT_TRUE(check.Holds(text, Encoding::ZeroFilled)) << text;
      // And with blanks for its leading zeros, as the readers take it.
      std::string blanked = text;
      for (std::size_t i = 0; i < blanked.size() && blanked[i] == '0'; ++i) blanked[i] = ' ';
      EXPECT_TRUE(check.Holds(blanked, Encoding::ZeroFilled)) << Quoted(blanked);
    }
  }
  for (int tenThousandths = 0; tenThousandths <= 999999; tenThousandths += 7) {
    const std::string text = ZeroFill(static_cast<float>(tenThousandths) / 10000.0f, 7);
    EXPECT_TRUE(check.Holds(text, Encoding::ZeroFilled)) << text;
  }
  for (int id = 0; id <= 99999; id += 7) {
    EXPECT_TRUE(check.Holds(IdKey(static_cast<float>(id)), Encoding::IdKey)) << id;
  }
}

TEST(CheckEncodings, ARecordGivesItsFirstFaultAndHowManyMore) {
  const std::vector<Field> fields{{0, 5, Encoding::ZeroFilled, "ID number"},
                                  {5, 3, Encoding::ZeroFilled, "cell 1"},
                                  {8, 3, Encoding::ZeroFilled, "cell 2"},
                                  {11, 4, Encoding::Padded, "title"}};
  FieldCheck check;
  EXPECT_EQ(check.Check("00042001002ABCD", fields), std::nullopt);
  EXPECT_EQ(check.Check("00042 1 0 2ABCD", fields),
            "bytes 6-8 (cell 1) hold \" 1 \", not a zero-filled number (and 1 more field of this "
            "record)");
  // A record that ends early reads as blanks behind its end: empty fields,
  // which are 0 where they are numbers.
  EXPECT_EQ(check.Check("00042001002", fields), std::nullopt);
  EXPECT_EQ(check.Check("00042", fields), std::nullopt);
  EXPECT_EQ(check.Check("0004200100", fields),
            "bytes 9-11 (cell 2) hold \"00 \", not a zero-filled number");
  EXPECT_EQ(Quoted(std::string("A\"\\\x01\xFF", 5)), "\"A\\\"\\\\\\x01\\xFF\"");
}

}  // namespace
}  // namespace ft::checker
