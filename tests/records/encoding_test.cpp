// The 4-byte MBF single in both directions.
#include "records/encoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ft {
namespace {

// Takes ints so that values such as 0x80 need no cast at the call, and appends them one by one so
// that zero bytes stay in the string.
std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int x : b) s.push_back(static_cast<char>(x));
  return s;
}

// The low mantissa byte comes first and the exponent, biased by 128, last. 13 is 0.8125 * 2^4, so
// the exponent byte is 0x84; the mantissa's leading 1 is implied and its bit holds the sign, which
// gives 0x50, or 0xD0 for -13.
TEST(Mbf, ExamplesOfTheFileSet) {
  const struct {
    float value;
    std::string bytes;
  } cases[] = {
      {1, Bytes({0x00, 0x00, 0x00, 0x81})},
      {13, Bytes({0x00, 0x00, 0x50, 0x84})},
      {33, Bytes({0x00, 0x00, 0x04, 0x86})},
      {35, Bytes({0x00, 0x00, 0x0C, 0x86})},
      {10000, Bytes({0x00, 0x40, 0x1C, 0x8E})},
      {99999, Bytes({0x80, 0x4F, 0x43, 0x91})},
      {0, Bytes({0, 0, 0, 0})},
      {-1, Bytes({0x00, 0x00, 0x80, 0x81})},
      {-13, Bytes({0x00, 0x00, 0xD0, 0x84})},
      {0.5f, Bytes({0x00, 0x00, 0x00, 0x80})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToMbf(c.value), c.bytes) << c.value;
    EXPECT_EQ(FromMbf(c.bytes), c.value) << c.value;
  }
}

TEST(Mbf, ExponentZeroIsZeroWhateverTheRest) {
  EXPECT_EQ(FromMbf(Bytes({0xFF, 0xFF, 0xFF, 0x00})), 0.0f);
  EXPECT_EQ(FromMbf(""), 0.0f);  // a cut field
  // Negative zero loses its sign: no 0x80 is left in the third byte.
  EXPECT_EQ(ToMbf(-0.0f), Bytes({0, 0, 0, 0}));
}

TEST(Mbf, RoundTripsEverySingleInRange) {
  for (float v : {1.0f, 0.1f, 3.14159f, 12.5f, 32767.0f, -2.75f, 1e-30f, 1e30f, 1.7e38f,
                  std::ldexp(1.0f, -127), std::ldexp(1.0f, -128), std::ldexp(1.5f, 126)}) {
    const auto bytes = ToMbf(v);
    // Stops here on a refused value, since the next line dereferences the optional.
    ASSERT_TRUE(bytes.has_value()) << v;
    EXPECT_EQ(FromMbf(*bytes), v) << v;
  }
}

TEST(Mbf, RefusesValuesOutsideItsRange) {
  // 2^127 is 0.5 * 2^128 and would need an exponent byte of 256.
  EXPECT_FALSE(ToMbf(std::ldexp(1.0f, 127)).has_value());
  EXPECT_FALSE(ToMbf(std::numeric_limits<float>::max()).has_value());
  EXPECT_FALSE(ToMbf(-std::numeric_limits<float>::max()).has_value());
  EXPECT_FALSE(ToMbf(std::numeric_limits<float>::infinity()).has_value());
  EXPECT_FALSE(ToMbf(std::numeric_limits<float>::quiet_NaN()).has_value());
  // Below MBF's smallest value 2^-128 the nearest value it holds: 0 up to
  // half of it, 2^-128 above.
  EXPECT_EQ(ToMbf(std::ldexp(1.0f, -140)), Bytes({0, 0, 0, 0}));
  // Exactly half of 2^-128: the tie goes to 0.
  EXPECT_EQ(ToMbf(std::ldexp(1.0f, -129)), Bytes({0, 0, 0, 0}));
  EXPECT_EQ(ToMbf(std::ldexp(1.5f, -129)), Bytes({0, 0, 0, 0x01}));
  // Rounding up to the smallest value keeps the sign.
  EXPECT_EQ(ToMbf(-std::ldexp(1.75f, -129)), Bytes({0, 0, 0x80, 0x01}));
  EXPECT_EQ(FromMbf(Bytes({0, 0, 0, 0x01})), std::ldexp(1.0f, -128));
  // The largest MBF value still reads as a single.
  EXPECT_TRUE(std::isfinite(FromMbf(Bytes({0xFF, 0xFF, 0x7F, 0xFF}))));
}

}  // namespace
}  // namespace ft
