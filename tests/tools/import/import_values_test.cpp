// The values of the columns read from their texts: the whole numbers, with
// their bounds and leading zeros, and the decimals with a point or, in a
// file separated by semicolons, a comma.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tools/import/values.h"

namespace ft::importer {
namespace {

TEST(ImportValues, WholeNumbersWithinTheirBounds) {
  const struct {
    std::optional<int> (*read)(std::string_view, std::string&);
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {IdValue, "1", 1},           {IdValue, "99999", 99999}, {IdValue, "00205", 205},
      {IdValue, "0", {}},          {IdValue, "100000", {}},   {IdValue, "000000000000205", 205},
      {IdValue, "9999999999", {}}, {IdValue, "205.", {}},     {IdValue, "2 05", {}},
      {MonthValue, "12", 12},      {MonthValue, "012", 12},   {MonthValue, "13", {}},
      {MonthValue, "0", {}},       {CategoryValue, "28", 28}, {CategoryValue, "29", {}},
      {CategoryValue, "+3", {}},   {CategoryValue, "-3", {}},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(c.read(c.text, why), c.value) << c.text;
    EXPECT_EQ(why.empty(), c.value.has_value()) << c.text << ": " << why;
  }
}

TEST(ImportValues, DecimalsWithAPointOrAComma) {
  const struct {
    const char* text;
    bool decimalComma;
    std::optional<int> tenths;
    std::optional<std::int32_t> tenThousandths;
  } cases[] = {
      {"2.5", false, 25, 25000},     {"2,5", false, {}, {}},  {"2,5", true, 25, 25000},
      {"2.5", true, 25, 25000},      {"1,2.5", true, {}, {}}, {"99,9", true, 999, 999000},
      {"12,3456", true, {}, 123456}, {"0", true, 0, 0},       {",", true, {}, {}},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(HoursValue(c.text, why, c.decimalComma), c.tenths) << c.text;
    EXPECT_EQ(RateValue(c.text, why, c.decimalComma), c.tenThousandths) << c.text;
  }
}

}  // namespace
}  // namespace ft::importer
