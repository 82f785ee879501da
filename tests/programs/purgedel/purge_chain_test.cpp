// The whole purge as the user meets it: PURGEDEL, RECSORT, PURGEDEL,
// RECSORT, SORTNEXT and back to the utilities menu, through the dispatcher.
#include <gtest/gtest.h>

#include <cmath>

#include "records/counters.h"
#include "records/name_directory.h"
#include "storage/record_file.h"
#include "tests/programs/purgedel/purge_support.h"
#include "tools/sample/sample.h"

namespace ft::test {
namespace {

// The first RECSORT sorts the ID index and returns to PURGEDEL, which asks for the second one, for
// the name index. MAINMENU comes last because each test ends its keys with F1 on the utilities
// menu.
const std::vector<std::string> WholeChain{"PURGEDEL", "RECSORT",  "PURGEDEL", "RECSORT",
                                          "SORTNEXT", "UTILMENU", "MAINMENU"};

// The masters out of ID and name order, so that the sorts have work to do.
Department Shuffled() {
  Department d = Department::Numbered(8);
  // One to five digits, so that sorting the IDs as unpadded text would go wrong: "1200" would come
  // before "3".
  const float ids[] = {507, 12, 9, 88, 1200, 45, 3, 99999};
  // The lower-case name and the one with a leading blank belong at the two ends of byte order,
  // after ZIMMER KIM and before ADAMS JACK.
  const char* names[] = {"WALSH PAT",  "ADAMS JO",   "ZIMMER KIM", "adams low",
                         "MORALES AL", "ADAMS JACK", " BLANK LED", "BROWN TED"};
  for (std::size_t i = 0; i < d.fighters.size(); ++i) {
    d.fighters[i].id = ids[i];
    d.fighters[i].name = names[i];
  }
  return d;
}

// Every file of the current set agrees with every other: counts, marks,
// both indexes in order and pointing at their masters, the directory in
// step with the name index.
void ExpectConsistent(const Harness& h, int masters) {
  const std::string master = ReadFileBytes(h.File("KWR28001.DAT"));
  const std::string ids = ReadFileBytes(h.File("KWR28001.IDX"));
  const std::string names = ReadFileBytes(h.File("KWR28001.ADX"));
  // Stops here when the size is wrong, because the loop below reads records by their position.
  ASSERT_EQ(master.size(), 510u * masters);
  // Each master owns twelve detail records: 8 masters need 96.
  EXPECT_EQ(ReadFileBytes(h.File("KWR28002.DAT")).size(), 515u * 12 * masters);
  EXPECT_EQ(ReadFileBytes(h.File("KWR28003.DAT")).size(), 220u * masters);
  EXPECT_EQ(ReadFileBytes(h.File("KWR28005.DAT")).size(), 200u * masters);
  ASSERT_EQ(ids.size(), 13u * masters);
  ASSERT_EQ(names.size(), 33u * masters);
  for (int n = 1; n <= masters; ++n) {
    const std::string m = RecordOf(master, 510, n);
    EXPECT_NE(m[495], 'D') << "master " << n;
    // An ID entry is 13 bytes and a name entry 33, but the last two of each are not part of what
    // is unpacked.
    const IdIndexEntry id = UnpackIdIndexEntry(RecordOf(ids, 13, n).substr(0, 11));
    const NameIndexEntry name = UnpackNameIndexEntry(RecordOf(names, 33, n).substr(0, 31));
    if (n > 1) {
      // Whole records are compared as text and must rise strictly, so an entry that appears twice
      // fails like one out of order.
      EXPECT_LT(RecordOf(ids, 13, n - 1), RecordOf(ids, 13, n));
      EXPECT_LT(RecordOf(names, 33, n - 1), RecordOf(names, 33, n));
    }
    // The range is checked first, as the number is used at once to find the master in the file.
    ASSERT_GE(id.recordNumber, 1);
    ASSERT_LE(id.recordNumber, masters);
    // The master holds its ID as five characters and the index holds a key, so the text goes
    // through the number to the key before the two are compared.
    EXPECT_EQ(IdKey(NumberFromText(RecordOf(master, 510, id.recordNumber).substr(0, 5))), id.key);
    ASSERT_GE(name.recordNumber, 1);
    ASSERT_LE(name.recordNumber, masters);
    EXPECT_EQ(RecordOf(master, 510, name.recordNumber).substr(5, 20), name.name);
  }
  RecordFile counterFile = RecordFile::Open(h.File("EOD28.DAT"), 75);
  const EndOfDataCounters counters = ReadCounters(counterFile);
  EXPECT_EQ(counters.counter[MasterCounter], masters);
  EXPECT_EQ(counters.counter[DetailCounter], 12 * masters);
  EXPECT_EQ(counters.counter[SummaryCounter], masters);
  EXPECT_EQ(counters.counter[RatesCounter], masters);
  // The directory is the one the name index gives.
  RecordFile nameFile = RecordFile::Open(h.File("KWR28001.ADX"), 33);
  // The expected directory is built anew from the name index on disk. One left from before the
  // purge would differ once a removal has moved the starts.
  std::string expected;
  for (const std::string& text : PackNameDirectory(BuildNameDirectory(nameFile)).chunks)
    expected += text;
  EXPECT_EQ(ReadFileBytes(h.File("ALF28001.DAT")).substr(0, 564), expected);
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));
}

// The answers and keep must tell the same story. Masters 3 and 6 are marked, so "YN" removes the
// third and keeps the sixth, and keep has a 0 in third place only.
struct ChainCase {
  const char* what;
  const char* answers;
  std::vector<bool> keep;
};
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.what; }

class PurgeChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(PurgeChain, EndsWithSortedIndexesAMatchingDirectoryAndTheCounters) {
  const ChainCase& c = GetParam();
  Harness h;
  Department d = Shuffled();
  // Index 2 is master 3, ZIMMER KIM, and index 5 is master 6, ADAMS JACK; the questions come in
  // that order.
  d.fighters[2].deleted = true;
  d.fighters[5].deleted = true;
  d.Write(h.Dir());
  h.console.AddKeys(c.answers);
  h.console.AddKeys("{F1}");

  const RunResult result = h.Run("PURGEDEL");

  EXPECT_EQ(result.exitStatus, 0) << result.message;
  EXPECT_EQ(result.started, WholeChain);
  // The expected indexes are in order, so this comparison holds only after both sorts have run.
  const FileBytes expected = FilesAfterPurge(d, c.keep);
  EXPECT_EQ(Differences(ReadPurgedFiles(h.Dir()), expected), std::vector<std::string>{});
  int kept = 0;
  for (bool k : c.keep) kept += k ? 1 : 0;
  ExpectConsistent(h, kept);
}

INSTANTIATE_TEST_SUITE_P(
    Purge, PurgeChain,
    ::testing::Values(ChainCase{"both removed", "YY", {1, 1, 0, 1, 1, 0, 1, 1}},
                      ChainCase{"one removed", "YN", {1, 1, 0, 1, 1, 1, 1, 1}},
                      ChainCase{"none removed", "NN", {1, 1, 1, 1, 1, 1, 1, 1}}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(PurgeChain, OnTheSampleDepartment) {
  Harness h;
  MakeSampleDepartment(h.Dir(), {.fighters = 60, .deleted = 5, .seed = 7});
  // Five masters are marked and three answers are Y, which leaves 57 of the 60. The F1 behind them
  // leaves the utilities menu.
  h.console.AddKeys("YNYYN{F1}");
  const RunResult result = h.Run("PURGEDEL");
  EXPECT_EQ(result.exitStatus, 0) << result.message;
  EXPECT_EQ(result.started, WholeChain);
  ExpectConsistent(h, 57);
}

}  // namespace
}  // namespace ft::test
