// The bytes behind a record's fields are never interpreted, and every
// program that rewrites or copies the record writes them back as they were:
// the rate save, the purge, the year-end roll-over, the title change and a
// counters write, each on records whose trailing bytes are all non-blank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs/purgedel/purgedel.h"
#include "programs/yearend/rollover.h"
#include "records/counters.h"
#include "records/files.h"
#include "storage/record_file.h"
#include "tests/support/department.h"
#include "tests/support/harness.h"

namespace ft::test {
namespace {

using Tails = std::vector<std::string>;

// 186 bytes of fields and 14 bytes behind them.
const std::string ControlRecordBytes =
    std::string(64, 'T') + std::string(112, 'c') + "03MAR09SEP" + "CONTROL#TAIL14";

std::string Enters(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "{ENTER}";
  return keys;
}

// The tail of every whole record of a file's bytes.
Tails TailsOf(const std::string& bytes, const RecordKind& kind) {
  Tails tails;
  const auto length = static_cast<std::size_t>(kind.length);
  for (std::size_t at = 0; at + length <= bytes.size(); at += length) {
    tails.push_back(bytes.substr(at + static_cast<std::size_t>(kind.Used()),
                                 length - static_cast<std::size_t>(kind.Used())));
  }
  return tails;
}

// The tails without those of the records in [first, first + count).
Tails Without(Tails tails, std::size_t first, std::size_t count) {
  tails.erase(tails.begin() + static_cast<std::ptrdiff_t>(first - 1),
              tails.begin() + static_cast<std::ptrdiff_t>(first - 1 + count));
  return tails;
}

// Three fighters; the second is marked deleted, so that the purge removes it.
Department ThreeFighters() {
  Department d = Department::Numbered(3);
  d.fighters[1].deleted = true;
  return d;
}

void SaveARate(Harness& h) {
  // ID 102: the July current rate becomes 0.0001, then F3 and Y save.
  h.console.AddKeys("102{ENTER}1{ENTER}{F3}Y");
  h.Run("RATEMNT");
}

void Purge(Harness& h) {
  h.console.AddKeys("Y");
  RunPurgeDel(h.session);
}

void RollOver(Harness& h) { RollOverYear(h.session); }

void ChangeATitle(Harness& h) {
  // Selection 8, a new first achievement title, Enter through the rest, Y.
  h.console.AddKeys("8NEW" + Enters(38) + "Y{F1}");
  h.Run("UTILMENU");
}

void WriteTheCounters(Harness& h) {
  RecordFile file = RecordFile::Open(h.File(std::string(CurrentSet.counters)), 75);
  EndOfDataCounters counters = ReadCounters(file);
  counters.counter[MasterCounter] += 1;
  WriteCounters(file, counters);
  file.Close();
}

struct TailCase {
  const char* what;
  void (*run)(Harness& h);
  std::string_view file;
  const RecordKind& kind;
  // The tails after the run, from those before.
  Tails (*expected)(const Tails& before);
};

void PrintTo(const TailCase& c, std::ostream* os) { *os << c.what; }

Tails Same(const Tails& before) { return before; }

class TrailingBytes : public ::testing::TestWithParam<TailCase> {};

TEST_P(TrailingBytes, SurviveEveryRewrite) {
  const TailCase& c = GetParam();
  Harness h;
  ThreeFighters().Write(h.Dir());
  WriteFileBytes(h.File(std::string(CurrentSet.control)), ControlRecordBytes);
  const std::string before = ReadFileBytes(h.File(std::string(c.file)));
  const Tails tails = TailsOf(before, c.kind);
  for (const std::string& tail : tails) ASSERT_EQ(tail.find(' '), std::string::npos) << tail;

  c.run(h);

  const std::string after = ReadFileBytes(h.File(std::string(c.file)));
  EXPECT_NE(after, before) << "the run did not rewrite " << c.file;
  EXPECT_EQ(after.size() % static_cast<std::size_t>(c.kind.length), 0u);
  EXPECT_EQ(TailsOf(after, c.kind), c.expected(tails));
}

INSTANTIATE_TEST_SUITE_P(
    Records, TrailingBytes,
    ::testing::Values(
        TailCase{"rate save", SaveARate, CurrentSet.rates, RatesKind, Same},
        TailCase{"purge, masters", Purge, CurrentSet.master, MasterKind,
                 [](const Tails& t) { return Without(t, 2, 1); }},
        TailCase{"purge, detail", Purge, CurrentSet.detail, DetailKind,
                 [](const Tails& t) { return Without(t, 13, 12); }},
        TailCase{"purge, summaries", Purge, CurrentSet.summary, SummaryKind,
                 [](const Tails& t) { return Without(t, 2, 1); }},
        TailCase{"purge, pay rates", Purge, CurrentSet.rates, RatesKind,
                 [](const Tails& t) { return Without(t, 2, 1); }},
        TailCase{"purge, counters", Purge, CurrentSet.counters, CountersKind, Same},
        // Each prior-year record becomes a copy of its current-year record,
        // the bytes behind its fields included.
        TailCase{"year-end roll-over, detail", RollOver, CurrentSet.detail, DetailKind,
                 [](const Tails& t) {
                   Tails rolled = t;
                   for (std::size_t s = 0; s + 3 < rolled.size(); s += 4) {
                     rolled[s + 2] = t[s];
                     rolled[s + 3] = t[s + 1];
                   }
                   return rolled;
                 }},
        TailCase{"year-end roll-over, pay rates", RollOver, CurrentSet.rates, RatesKind, Same},
        TailCase{"title change", ChangeATitle, CurrentSet.control, ControlKind, Same},
        TailCase{"counters write", WriteTheCounters, CurrentSet.counters, CountersKind, Same}),
    [](const ::testing::TestParamInfo<TailCase>& info) {
      std::string name;
      for (const char* p = info.param.what; *p != '\0'; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      }
      return name;
    });

}  // namespace
}  // namespace ft::test
