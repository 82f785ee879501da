// The rows the CSV stream puts together from the pieces rows share, against
// the same rows given to a writer field by field, on a department of many
// fire fighters made at random (a fixed seed): odd names, changing and
// large rates, cells of every kind of text.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <sstream>

#include "records/files.h"
#include "tests/tools/export/export_support.h"
#include "tools/export/csv.h"
#include "tools/export/export_set.h"
#include "tools/export/rows.h"

namespace ft::exporter {
namespace {

// A writer that hands each field on its own to a CSV stream: what the rows
// are when nothing is put together for the stream.
class FieldByField : public RowWriter {
 public:
  explicit FieldByField(CsvWriter& csv) : csv_(csv) {}
  void Text(std::string_view utf8) override { csv_.Text(utf8); }
  void Whole(std::int64_t number) override { csv_.Whole(number); }
  void Fixed(std::int64_t units, int decimals) override { csv_.Fixed(units, decimals); }
  void EndRow() override { csv_.EndRow(); }

 private:
  CsvWriter& csv_;
};

test::Department RandomFighters(std::mt19937& random) {
  const std::array<std::string, 6> names{"SMITH JO", "O\"NEIL, PAT",        "M\xDCLLER ANN", "A,B",
                                         "",         "ZZZZZZZZZZZZZZZZZZZZ"};
  // 9999999 is beyond what 32 bits hold in ten-thousandths.
  const std::array<float, 7> rates{10.25f, 12.3456f, 0.0007f, 9999.99f, 0.0f, 150.5f, 9999999.0f};
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  test::Department department;
  for (int i = 0; i < 90; ++i) {
    test::Fighter f{.id = static_cast<float>(1 + pick(99999)),
                    .name = names[static_cast<std::size_t>(pick(6))],
                    .deleted = pick(8) == 0};
    for (std::size_t m = 0; m < 12; ++m) {
      f.current[m] = rates[static_cast<std::size_t>(pick(3) == 0 ? pick(7) : i % 7)];
      f.prior[m] = rates[static_cast<std::size_t>(pick(7))];
    }
    // From none to every cell of a month.
    const int cells = pick(4) == 0 ? 0 : pick(4) == 0 ? 200 : 1 + pick(20);
    for (int k = 0; k < cells; ++k) {
      f.hours.push_back({1 + pick(3), 1 + pick(28), 1 + pick(12), 1 + pick(999), pick(2) == 0});
    }
    department.fighters.push_back(f);
  }
  return department;
}

// Cells of the detail file given texts other than three digits, some of
// tenths beyond what the walk keeps of a cell.
void OddCells(const std::filesystem::path& detail, std::mt19937& random) {
  const std::array<std::string, 7> texts{"1E5", "-.4", "9E9", " 12", "ABC", "4.6", "-99"};
  std::string bytes = test::ReadFileBytes(detail);
  const std::size_t records = bytes.size() / DetailLength;
  for (int i = 0; i < 40; ++i) {
    const std::size_t record = random() % records;
    const std::size_t cell = random() % DetailCells;
    bytes.replace(record * DetailLength + 7 + 3 * cell, 3, texts[random() % texts.size()]);
  }
  test::WriteFileBytes(detail, bytes);
}

TEST(ExportRows, PutTogetherAsGivenFieldByField) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    test::TempDir dir;
    test::WriteCurrent(dir.path(), RandomFighters(random));
    OddCells(dir.path() / CurrentSet.detail, random);
    for (const Year year : {Year::Current, Year::Prior}) {
      for (const auto write : {WriteCellRows, WriteWideRows}) {
        std::ostringstream together;
        std::ostringstream byField;
        {
          ExportSet set(dir.path(), CurrentSet, year);
          CsvWriter csv(together);
          write(set, csv);
        }
        {
          ExportSet set(dir.path(), CurrentSet, year);
          CsvWriter csv(byField);
          FieldByField fields(csv);
          write(set, fields);
        }
        EXPECT_GT(together.str().size(), 10000u) << seed;
        if (write == WriteCellRows && year == Year::Current) {
          EXPECT_NE(together.str().find(",9999999.0000,"), std::string::npos) << seed;
        }
        EXPECT_EQ(together.str(), byField.str()) << "seed " << seed;
      }
    }
  }
}

TEST(ExportRows, AmountsAsEveryOtherDecimal) {
  std::ostringstream out;
  std::string expected;
  {
    CsvWriter csv(out);
    for (const std::int64_t cents : std::initializer_list<std::int64_t>{
             0, 1, 9, 10, 99, 100, 999, 1000, 9999, 10000, 99999, 100000, 123456789, -1, -100000,
             std::numeric_limits<std::int64_t>::min()}) {
      csv.Fixed(cents, 2);
      expected += (expected.empty() ? "" : ",") + Decimal(cents, 2);
    }
  }
  EXPECT_EQ(out.str(), expected);
}

}  // namespace
}  // namespace ft::exporter
