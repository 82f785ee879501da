// RECSORT and SORTNEXT, the stand-ins of the wider system's sort round trip.
#include "outside/recsort/recsort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "outside/sortnext/sortnext.h"
#include "records/encoding.h"
#include "records/files.h"
#include "records/format.h"
#include "records/indexes.h"
#include "records/sort_request.h"
#include "tests/support/harness.h"
#include "tests/support/screen.h"

namespace ft {
namespace {

using test::ReadFileBytes;
using test::WriteFileBytes;

// Every file of the directory with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    files[entry.path().filename().string()] = ReadFileBytes(entry.path());
  }
  return files;
}

// Pads each record with blanks to the given length. No record may be longer: the unsigned
// subtraction would wrap and the string constructor would throw.
std::string Records(const std::vector<std::string>& records, int length) {
  std::string bytes;
  for (const auto& r : records)
    bytes += r + std::string(static_cast<std::size_t>(length) - r.size(), ' ');
  return bytes;
}

TEST(RecSort, SortsEachFileOfTheSystemAndStartsTheNextProgram) {
  const struct {
    const char* file;
    int length;
    const char* next;
    char phase;
    std::vector<std::string> records;
  } cases[] = {
      {"KWR28001.IDX",
       13,
       "PURGEDEL",
       '1',
       {"  100000004xy", "    5000001", "   42000003", "   17000002"}},
      {"KWR28001.ADX",
       33,
       "SORTNEXT",
       'X',
       {"SMITH JOHN            305000001", "ADAMS ANN              17000002",
        "SMITH JOHN             42000003", "smith low              18000004",
        "O'BRIEN PAT            99000005"}},
      // Bytes are compared as unsigned codes: a byte above 127 sorts behind "Z".
      {"WORKDETL.DAT", 35, "IDFIND", '1', {"\xC9LAN", "ZED", "ALPHA", "MIDDLE", "ALPHA"}},
  };
  for (const auto& c : cases) {
    test::Harness h;
    WriteFileBytes(h.File(c.file), Records(c.records, c.length));
    RequestSort(h.session.dir, {c.next, c.phase, c.file, static_cast<float>(c.length)});
    const std::string request = ReadFileBytes(h.File("KWSORTK.DAT"));
    EXPECT_EQ(RunRecSort(h.session).program, c.next);
    // The expected order is that of std::string, which compares characters as unsigned codes. The
    // records are padded first because the blanks take part in the file's order too. A blank sorts
    // below a digit, so "    5000001" comes before "  100000004xy".
    std::vector<std::string> sorted = c.records;
    for (auto& r : sorted) r.resize(static_cast<std::size_t>(c.length), ' ');
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(ReadFileBytes(h.File(c.file)), Records(sorted, c.length)) << c.file;
    // Pins the expected list itself: if both sides compared signed characters, they would agree on
    // a wrong order with \xC9 in front.
    if (std::string(c.file) == "WORKDETL.DAT") {
      EXPECT_EQ(sorted.back().substr(0, 4), "\xC9LAN");
    }
    EXPECT_EQ(ReadFileBytes(h.File("KWSORTK.DAT")), request);  // left for the next program
    const auto files = Snapshot(h.Dir());
    EXPECT_EQ(files.size(), 2u) << "nothing but the sorted file and the request";
  }
}

// At a length of 35 the 74 bytes are two whole records and 4 bytes more. Only the first 70 are
// sorted, and PART keeps its place at the end, neither dropped nor padded.
TEST(RecSort, APartlyWrittenLastRecordStaysBehindTheSortedOnes) {
  test::Harness h;
  WriteFileBytes(h.File("WORKDETL.DAT"), Records({"B", "A"}, 35) + "PART");
  RequestSort(h.session.dir, {"IDFIND", '1', "WORKDETL.DAT", 35});
  EXPECT_EQ(RunRecSort(h.session).program, "IDFIND");
  EXPECT_EQ(ReadFileBytes(h.File("WORKDETL.DAT")), Records({"A", "B"}, 35) + "PART");
}

// Records sorted in one buffer come out as the records sorted one by one
// as texts would: many records of few characters, so that many share their
// first eight, bytes above 127, and records that are equal.
TEST(RecSort, ManyRecordsInTheOrderOfTheirTexts) {
  std::mt19937 random(35);
  const char alphabet[] = {' ', 'A', 'B', 'Z', 'a', '\x7F', '\x80', '\xC9', '\xFF'};
  for (const auto& [file, length] :
       {std::pair{"WORKDETL.DAT", 35}, {"KWR28001.ADX", 33}, {"KWR28001.IDX", 13}}) {
    std::vector<std::string> records;
    for (int i = 0; i < 3000; ++i) {
      std::string record(static_cast<std::size_t>(length), ' ');
      // The first 0 to 11 characters depend only on k and i % 3, so the records fall into three
      // families with common prefixes. With 8 or more shared, records of one family tie on their
      // first eight characters and the random ones behind must settle the order.
      const int shared = static_cast<int>(random() % 12);  // characters from a few prefixes
      for (int k = 0; k < length; ++k) {
        record[static_cast<std::size_t>(k)] =
            k < shared ? alphabet[(k * 7 + i % 3) % 9] : alphabet[random() % 9];
      }
      records.push_back(record);
      if (i % 50 == 0) records.push_back(record);  // an equal one
    }
    test::Harness h;
    WriteFileBytes(h.File(file), Records(records, length));
    RequestSort(h.session.dir, {"IDFIND", '1', file, static_cast<float>(length)});
    EXPECT_EQ(RunRecSort(h.session).program, "IDFIND");
    std::stable_sort(records.begin(), records.end());
    // Compared inside EXPECT_TRUE, so a failure names the file without printing up to 107,100
    // bytes of records.
    EXPECT_TRUE(ReadFileBytes(h.File(file)) == Records(records, length)) << file;
  }
}

// The file name is judged before the length: UTILMENU with length 0 is refused as a file. Names
// must match exactly, so ./ or lower case is refused even though the plain name is accepted, and
// the length must be the one that belongs to the file. The first message shows 14 of the 15
// characters of its name, which is all that survives the trip through the request.
TEST(RecSort, RefusesWhatTheSystemDoesNotAskForAndTouchesNothing) {
  const struct {
    std::string next;
    std::string file;
    float length;
    const char* refusal;  // the message line; the screen is blank above it
  } cases[] = {
      {"IDFIND", "../KWR28001.IDX", 13, "../KWR28001.ID IS NOT A FILE TO SORT"},
      {"IDFIND", "/etc/passwd", 13, "/etc/passwd IS NOT A FILE TO SORT"},
      {"IDFIND", "KWR28001.DAT", 510, "KWR28001.DAT IS NOT A FILE TO SORT"},
      {"IDFIND", "./KWR28001.IDX", 13, "./KWR28001.IDX IS NOT A FILE TO SORT"},
      {"IDFIND", "kwr28001.idx", 13, "kwr28001.idx IS NOT A FILE TO SORT"},
      {"IDFIND", "KWR28001.IDX", 33, "RECORD LENGTH 33 IS WRONG FOR KWR28001.IDX"},
      {"IDFIND", "KWR28001.ADX", 13, "RECORD LENGTH 13 IS WRONG FOR KWR28001.ADX"},
      {"IDFIND", "WORKDETL.DAT", 0, "RECORD LENGTH 0 IS WRONG FOR WORKDETL.DAT"},
      {"IDFIND", "UTILMENU", 0, "UTILMENU IS NOT A FILE TO SORT"},
      {"IDFIND", "KWR28001.IDX", 13.5f, "RECORD LENGTH 13.5 IS WRONG FOR KWR28001.IDX"},
      {"/bin/sh", "KWR28001.IDX", 13, "/bin/sh IS NOT A PROGRAM TO START"},
      {"FORMAT", "KWR28001.IDX", 13, "FORMAT IS NOT A PROGRAM TO START"},
      {"RECSORT", "KWR28001.IDX", 13, "RECSORT IS NOT A PROGRAM TO START"},
      {"idfind", "KWR28001.IDX", 13, "idfind IS NOT A PROGRAM TO START"},
  };
  for (const auto& c : cases) {
    test::Harness h;
    for (const char* name : {"KWR28001.IDX", "KWR28001.ADX", "WORKDETL.DAT", "KWR28001.DAT"}) {
      // All four files exist and are out of order, so a refusal cannot come from a missing file,
      // and a sort by 13 would show as a change.
      WriteFileBytes(h.File(name), Records({"ZZZZ", "AAAA"}, 13));
    }
    RequestSort(h.session.dir, {c.next, '1', c.file, c.length});
    // Taken after the request is written, so KWSORTK.DAT is part of what must stay unchanged.
    const auto before = Snapshot(h.Dir());
    // One key answers PRESS ANY KEY; the KeysLeft check below shows that the refusal waited for
    // it.
    h.console.AddKeys("x");
    EXPECT_EQ(RunRecSort(h.session).program, "UTILMENU") << c.next << " " << c.file;
    EXPECT_EQ(Snapshot(h.Dir()), before) << c.file;
    test::ExpectScreen(
        h.console, test::WithMessage(test::BlankScreen, std::string("SORT REFUSED: ") + c.refusal +
                                                            " - PRESS ANY KEY"));
    EXPECT_EQ(h.console.KeysLeft(), 0u);
  }
}

TEST(RecSort, NoRequestOrNoFileIsRefused) {
  test::Harness h;
  h.console.AddKeys("xy");
  EXPECT_EQ(RunRecSort(h.session).program, "UTILMENU");
  test::ExpectScreen(h.console, R"(























SORT REFUSED: THERE IS NO SORT REQUEST IN KWSORTK.DAT - PRESS ANY KEY

)");
  EXPECT_TRUE(std::filesystem::is_empty(h.Dir()));
  RequestSort(h.session.dir, {"IDFIND", '1', "WORKDETL.DAT", 35});
  EXPECT_EQ(RunRecSort(h.session).program, "UTILMENU");
  test::ExpectScreen(h.console, R"(























SORT REFUSED: WORKDETL.DAT IS NOT ON THE DISK - PRESS ANY KEY

)");
  EXPECT_FALSE(std::filesystem::exists(h.File("WORKDETL.DAT")));
}

// The directory holds one six-character entry for each of 94 characters from the blank on: the
// character, then the five-digit place of the first name beginning with it, or 00000. S gets 00005
// although a second SMITH stands sixth. The 94 entries take 564 bytes, and six blanks bring the
// file to 570.
TEST(SortNext, RebuildsTheNameDirectoryFromTheSortedNameIndex) {
  test::Harness h;
  const std::vector<std::string> names = {"ADAMS", "ALLEN", "BAKER", "O'BRIEN",
                                          "SMITH", "SMITH", "YOUNG"};
  std::string index;
  for (std::size_t i = 0; i < names.size(); ++i) {
    index +=
        PackNameIndexEntry({names[i], IdKey(static_cast<float>(i + 1)), static_cast<int>(i + 1)}) +
        "  ";
  }
  WriteFileBytes(h.File("KWR28001.ADX"), index);
  // Old contents of the full size, so stale bytes left in place would spoil the comparison.
  WriteFileBytes(h.File("ALF28001.DAT"), std::string(570, '#'));
  EXPECT_EQ(RunSortNext(h.session).program, "UTILMENU");
  std::string expected;
  for (int i = 0; i < 94; ++i) {
    const char c = static_cast<char>(' ' + i);
    const std::map<char, int> starts = {{'A', 1}, {'B', 3}, {'O', 4}, {'S', 5}, {'Y', 7}};
    expected +=
        std::string(1, c) + ZeroFill(static_cast<float>(starts.count(c) ? starts.at(c) : 0), 5);
  }
  EXPECT_EQ(ReadFileBytes(h.File("ALF28001.DAT")), expected + "      ");
  EXPECT_FALSE(std::filesystem::exists(h.File("ALF28001.TMP")));
}

TEST(SortNext, TheSortRoundTripOfThePurgeEndsAtTheMenu) {
  test::Harness h;
  // BAKER stands second here and carries the number 2, yet its directory entry must read 00001:
  // what counts is the place after the sort, not the number inside the entry.
  WriteFileBytes(h.File("KWR28001.ADX"), Records({PackNameIndexEntry({"ZIMMER", IdKey(2), 1}),
                                                  PackNameIndexEntry({"BAKER", IdKey(9), 2})},
                                                 33));
  RequestSort(h.session.dir, {"SORTNEXT", 'X', "KWR28001.ADX", 33});
  const RunResult run = h.Run("RECSORT");
  // Stops the test before the indexing below, which would read past the end of a shorter list.
  ASSERT_GE(run.started.size(), 3u) << run.message;
  EXPECT_EQ(run.started[0], "RECSORT");
  EXPECT_EQ(run.started[1], "SORTNEXT");
  EXPECT_EQ(run.started[2], "UTILMENU");
  const std::string directory = ReadFileBytes(h.File("ALF28001.DAT"));
  // An entry's offset is six times its character's distance from the blank: B is 34 on, so its
  // entry starts at 204.
  EXPECT_EQ(directory.substr(6 * ('B' - ' '), 6), "B00001");
  EXPECT_EQ(directory.substr(6 * ('Z' - ' '), 6), "Z00002");
}

}  // namespace
}  // namespace ft
