// A number that a program writes back without changing it reads back as the
// value it had: where its field cannot hold the number's own text (an
// exponent form wider than the field, a negative number, a value beyond
// seven digits) the field keeps the characters it was read from, and
// elsewhere it is written zero-filled as before. Each writer that re-packs
// stored numbers (the rate save, the purge, the year-end roll-over) runs on
// fields holding a table of awkward values, and the field bytes are checked
// after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs/purgedel/purgedel.h"
#include "programs/yearend/rollover.h"
#include "records/files.h"
#include "records/format.h"
#include "tests/support/department.h"
#include "tests/support/harness.h"

namespace ft::test {
namespace {

struct Awkward {
  const char* stored;
  const char* written;  // what the field holds after a writer kept its value
};

// Twelve 7-position rate fields, July to June.
constexpr Awkward RateFields[12] = {
    {"00433E7", "00433E7"},  // zero-filled: ".33E+09", a tenth of it
    {"-0012.5", "-0012.5"},  // zero-filled: "00012.5", the sign lost
    {"       ", "0000000"},  // blank: 0
    {"99.9999", "99.9999"},  // the widest rate the maintenance enters
    {"9.9E+99", "9.9E+99"},  // beyond a single: read as the largest
    {"007E-04", "007E-04"},  // exponent forms as they are written
    {"1.2E-03", "1.2E-03"}, {".123456", ".123456"}, {"9999999", "9999999"},
    {"3.4E+38", "3.4E+38"}, {"12.5   ", "00012.5"},  // a trailing blank: normalised
    {"0.00999", "0.00999"},                          // June; zero-filled: ".99E-03", a tenth of it
};

// Eight 6-position master fields (fields 43-50).
constexpr Awkward MasterFields[8] = {
    {".00999", ".00999"}, {"433E7 ", "433E7 "}, {"-012.5", "-012.5"}, {"      ", "000000"},
    {"999999", "999999"}, {"9.9E99", "9.9E99"}, {"1E-03 ", "01E-03"}, {"12.5  ", "0012.5"},
};

// Hours cells 1-8 of a detail record.
constexpr Awkward Cells[8] = {
    {"1.5", "1.5"}, {"-5 ", "-5 "}, {"1E3", "1E3"}, {"   ", "000"},
    {"999", "999"}, {".4 ", "0.4"}, {".5 ", "0.5"}, {"9E9", "9E9"},
};

constexpr std::size_t RateAt(int month, bool prior) {  // month 1..12
  return (prior ? 89 : 5) + 7 * static_cast<std::size_t>(month - 1);
}
constexpr std::size_t MasterField43 = 292;
constexpr std::size_t CellAt(int k) { return 7 + 3 * static_cast<std::size_t>(k - 1); }

std::string Field(const std::string& bytes, const RecordKind& kind, std::int64_t n, std::size_t at,
                  std::size_t width) {
  return RecordOf(bytes, kind.length, n).substr(at, width);
}

void Patch(Harness& h, std::string_view file, const RecordKind& kind, std::int64_t n,
           std::size_t at, std::string_view text) {
  const auto path = h.File(std::string(file));
  std::string bytes = ReadFileBytes(path);
  bytes.replace(static_cast<std::size_t>((n - 1) * kind.length) + at, text.size(), text);
  WriteFileBytes(path, bytes);
}

// Three fighters, the second marked deleted. Fighter 1 and fighter 3 carry
// the awkward values: in their current rates, their prior rates (in the
// reverse order), master fields 43-50, and the first detail record of the
// group (cells 1-8, with record codes 98 and, in the second, -1).
void WriteAwkwardDepartment(Harness& h) {
  Department d = Department::Numbered(3);
  d.fighters[1].deleted = true;
  d.Write(h.Dir());
  for (std::int64_t n : {1, 3}) {
    for (int m = 1; m <= 12; ++m) {
      Patch(h, CurrentSet.rates, RatesKind, n, RateAt(m, false), RateFields[m - 1].stored);
      Patch(h, CurrentSet.rates, RatesKind, n, RateAt(m, true), RateFields[12 - m].stored);
    }
    for (std::size_t f = 0; f < 8; ++f) {
      Patch(h, CurrentSet.master, MasterKind, n, MasterField43 + 6 * f, MasterFields[f].stored);
    }
    const std::int64_t group = DetailGroupStart(n);
    for (int k = 1; k <= 8; ++k) {
      Patch(h, CurrentSet.detail, DetailKind, group, CellAt(k), Cells[k - 1].stored);
    }
    Patch(h, CurrentSet.detail, DetailKind, group, 5, "98");
    Patch(h, CurrentSet.detail, DetailKind, group + 1, 5, "-1");
  }
}

// A field and what it must hold after the run.
struct Expected {
  std::string_view file;
  const RecordKind* kind;
  std::int64_t record;
  std::size_t at;
  std::string text;
};

// The rates of a record that nobody changed: every field kept its value.
std::vector<Expected> UntouchedRates(std::int64_t n) {
  std::vector<Expected> e;
  for (int m = 1; m <= 12; ++m) {
    e.push_back({CurrentSet.rates, &RatesKind, n, RateAt(m, false), RateFields[m - 1].written});
    e.push_back({CurrentSet.rates, &RatesKind, n, RateAt(m, true), RateFields[12 - m].written});
  }
  return e;
}

void SaveUntouched(Harness& h) {
  h.console.AddKeys("101{ENTER}{F3}Y");
  h.Run("RATEMNT");
}

std::vector<Expected> AfterSaveUntouched() { return UntouchedRates(1); }

// The July rate typed anew (0.0099) is fitted; the other rates keep theirs.
void SaveOneTyped(Harness& h) {
  h.console.AddKeys("101{ENTER}99{ENTER}{F3}Y");
  h.Run("RATEMNT");
}

std::vector<Expected> AfterSaveOneTyped() {
  std::vector<Expected> e = UntouchedRates(1);
  e[0].text = "9.9E-03";
  return e;
}

void Purge(Harness& h) {
  h.console.AddKeys("Y");
  RunPurgeDel(h.session);
}

// Fighter 3 is master 2 now; both keep their fields.
std::vector<Expected> AfterPurge() {
  std::vector<Expected> e;
  for (std::int64_t n : {1, 2}) {
    for (std::size_t f = 0; f < 8; ++f) {
      e.push_back(
          {CurrentSet.master, &MasterKind, n, MasterField43 + 6 * f, MasterFields[f].written});
    }
    // The parallel records are copied as blocks: every character stays.
    for (int m = 1; m <= 12; ++m) {
      e.push_back({CurrentSet.rates, &RatesKind, n, RateAt(m, false), RateFields[m - 1].stored});
    }
    for (int k = 1; k <= 8; ++k) {
      e.push_back(
          {CurrentSet.detail, &DetailKind, DetailGroupStart(n), CellAt(k), Cells[k - 1].stored});
    }
  }
  return e;
}

void RollOver(Harness& h) { RollOverYear(h.session); }

// The prior rates take the current ones with their characters, every
// current rate the June one; the prior-year detail takes the current-year
// cells, with the record code raised by 2 (98 + 2 cannot be held in two
// positions: the nearest, 99; -1 + 2 is 1), and the current-year cells are 0.
std::vector<Expected> AfterRollOver() {
  std::vector<Expected> e;
  for (std::int64_t n : {1, 3}) {
    for (int m = 1; m <= 12; ++m) {
      e.push_back({CurrentSet.rates, &RatesKind, n, RateAt(m, true), RateFields[m - 1].written});
      e.push_back({CurrentSet.rates, &RatesKind, n, RateAt(m, false), RateFields[11].written});
    }
    const std::int64_t group = DetailGroupStart(n);
    for (int k = 1; k <= 8; ++k) {
      e.push_back({CurrentSet.detail, &DetailKind, group + 2, CellAt(k), Cells[k - 1].written});
      e.push_back({CurrentSet.detail, &DetailKind, group, CellAt(k), "000"});
    }
    e.push_back({CurrentSet.detail, &DetailKind, group, 5, "98"});
    e.push_back({CurrentSet.detail, &DetailKind, group + 2, 5, "99"});
    e.push_back({CurrentSet.detail, &DetailKind, group + 1, 5, "-1"});
    e.push_back({CurrentSet.detail, &DetailKind, group + 3, 5, "01"});
  }
  return e;
}

struct WriterCase {
  const char* what;
  void (*run)(Harness& h);
  std::vector<Expected> (*expected)();
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.what; }

class StoredValues : public ::testing::TestWithParam<WriterCase> {};

TEST_P(StoredValues, ReadBackAsTheyWere) {
  const WriterCase& c = GetParam();
  Harness h;
  WriteAwkwardDepartment(h);
  const std::string ratesBefore = ReadFileBytes(h.File(std::string(CurrentSet.rates)));

  c.run(h);

  EXPECT_NE(ReadFileBytes(h.File(std::string(CurrentSet.rates))), ratesBefore)
      << "the run wrote nothing";
  for (const Expected& e : c.expected()) {
    const std::string bytes = ReadFileBytes(h.File(std::string(e.file)));
    const std::string field = Field(bytes, *e.kind, e.record, e.at, e.text.size());
    EXPECT_EQ(field, e.text) << e.file << " record " << e.record << " at " << e.at + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Writers, StoredValues,
    ::testing::Values(WriterCase{"RateSaveUntouched", SaveUntouched, AfterSaveUntouched},
                      WriterCase{"RateSaveOneTyped", SaveOneTyped, AfterSaveOneTyped},
                      WriterCase{"Purge", Purge, AfterPurge},
                      WriterCase{"YearEndRollOver", RollOver, AfterRollOver}),
    [](const ::testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.what); });

// The two values the fault was found with, on their own: a rate of 0.00999
// and one of 433E7 come through the roll-over and the rate save as the
// same numbers.
TEST(StoredValues, TheRatesReadBackAsTheSameNumbers) {
  Harness h;
  WriteAwkwardDepartment(h);
  RollOverYear(h.session);
  SaveUntouched(h);
  const std::string rates = ReadFileBytes(h.File(std::string(CurrentSet.rates)));
  EXPECT_EQ(NumberFromText(Field(rates, RatesKind, 1, RateAt(12, true), 7)), 0.00999f);
  EXPECT_EQ(NumberFromText(Field(rates, RatesKind, 1, RateAt(1, true), 7)), 4.33e9f);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(NumberFromText(Field(rates, RatesKind, 1, RateAt(m, false), 7)), 0.00999f) << m;
  }
}

}  // namespace
}  // namespace ft::test
