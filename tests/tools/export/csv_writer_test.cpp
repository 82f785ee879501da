// The decimal texts of the CSV, and a row of texts and numbers together.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "tools/export/csv.h"

namespace ft::exporter {
namespace {

TEST(CsvDecimal, EveryUnitAndSign) {
  const struct {
    std::int64_t units;
    int decimals;
    std::string text;
  } cases[] = {
      {1234, 2, "12.34"},
      {7, 4, "0.0007"},
      {-5, 1, "-0.5"},
      {0, 1, "0.0"},
      {0, 0, "0"},
      {42, 0, "42"},
      {-100, 2, "-1.00"},
      {123456, 4, "12.3456"},
      {std::numeric_limits<std::int64_t>::min(), 2, "-92233720368547758.08"},
      {std::numeric_limits<std::int64_t>::max(), 0, "9223372036854775807"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Decimal(c.units, c.decimals), c.text) << c.units << " " << c.decimals;
    std::string after = "x=";
    AppendDecimal(after, c.units, c.decimals);
    EXPECT_EQ(after, "x=" + c.text);
  }
}

TEST(CsvWriter, NumbersAndTextsShareARow) {
  std::ostringstream out;
  {
    CsvWriter csv(out);
    csv.Whole(205);
    csv.Text("O\"NEIL, PAT");
    csv.Fixed(999, 1);
    csv.EndRow();
    csv.Fixed(-7, 4);
    csv.Whole(-3);
    csv.EndRow();
  }
  EXPECT_EQ(out.str(), "205,\"O\"\"NEIL, PAT\",99.9\r\n-0.0007,-3\r\n");
}

}  // namespace
}  // namespace ft::exporter

namespace ft::exporter {
namespace {

// The writer's own texts of hours (0.0 to 99.9) and its general ones meet
// at their edges as Decimal writes them.
TEST(CsvWriter, HoursTextsAsDecimalWritesThem) {
  const std::int64_t tenths[] = {0, 1, 9, 10, 99, 100, 999, 1000, 1001, -1, -999, 123456};
  std::ostringstream out;
  std::string expected;
  {
    CsvWriter csv(out);
    for (const std::int64_t t : tenths) {
      csv.Fixed(t, 1);
      csv.Fixed(t, 2);
      csv.EndRow();
      expected += Decimal(t, 1) + "," + Decimal(t, 2) + "\r\n";
    }
  }
  EXPECT_EQ(out.str(), expected);
}

}  // namespace
}  // namespace ft::exporter
