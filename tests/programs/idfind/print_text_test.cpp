// The numbers of the printed list: MaskNumberInto writes what MaskNumber
// writes, without an allocation.
#include "programs/idfind/print_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "records/encoding.h"

namespace ft {
namespace {

bool Same(double value, int wholeDigits, int decimals) {
  char text[MaskNumberRoom];
  const std::size_t length = MaskNumberInto(value, wholeDigits, decimals, text);
  return std::string_view(text, length) == MaskNumber(value, wholeDigits, decimals);
}

// Every whole number below 10,000,000 as an ID ("#####") and a count
// ("####"), and every rate of four decimals below 1,000 ("##.####"); then
// the singles of the list's MBF fields of every size and sign.
TEST(MaskNumberInto, WritesWhatMaskNumberWrites) {
  for (int v = 0; v < 10000000; ++v) {
    ASSERT_TRUE(Same(v, 5, 0)) << v;
    ASSERT_TRUE(Same(v, 4, 0)) << v;
    ASSERT_TRUE(Same(static_cast<float>(v) / 10000.0f, 2, 4)) << v;
  }
  std::mt19937 random(11);
  for (int i = 0; i < 300000; ++i) {
    // Random bytes as an MBF single, as a damaged work list may hold them.
    std::string bytes(4, '\0');
    for (char& c : bytes) c = static_cast<char>(random() % 256);
    const double value = FromMbf(bytes);
    ASSERT_TRUE(Same(value, 5, 0)) << value;
    ASSERT_TRUE(Same(value, 2, 4)) << value;
  }
  for (double value :
       {-0.0, -0.00004, -0.00005, 0.00005, 99.99995, -12.5, 3.4e38, -3.4e38, 1e18, 9.3e14, 1e17,
        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    for (int wholeDigits : {0, 2, 5, 20, 21}) {
      for (int decimals : {0, 4, 17, 18}) {
        ASSERT_TRUE(Same(value, wholeDigits, decimals))
            << value << " " << wholeDigits << " " << decimals;
      }
    }
  }
}

}  // namespace
}  // namespace ft
