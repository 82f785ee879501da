// Fixed-length record files: the end-of-file rule, chunks, and buffering.
#include "storage/record_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <fstream>

#include "records/files.h"
#include "storage/fault.h"
#include "tests/support/harness.h"

namespace ft {
namespace {

using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

// Exercises files of fixed-length records at two levels: the file object itself, which reads,
// writes and views records by number, and ReadRecordAt and WriteRecordAt, which cut a record into
// the chunks of its kind and a tail. Record numbers start at 1, and a read gives 0 when the whole
// record is there and -1 otherwise. Writes are buffered, so the tests close the file or let it go
// out of scope before they compare its raw bytes. Two tests count read system calls to hold the
// cost of walks and jumps down.
TEST(RecordFile, OpeningCreatesAMissingFileEmpty) {
  TempDir dir;
  RecordFile file = RecordFile::Open(dir.path() / "NEW.DAT", 200);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "NEW.DAT"));
  EXPECT_EQ(file.ByteLength(), 0);
  // The texts start out filled to show that a failed read leaves them as they were.
  RecordTexts texts{{"kept"}, "tail"};
  EXPECT_EQ(ReadRecordAt(file, ControlKind, 1, texts), -1);
  EXPECT_EQ(texts, (RecordTexts{{"kept"}, "tail"}));
}

// With records of 510 bytes, 1019 bytes hold one whole record and 509 bytes of a second, so only
// record 1 can be read.
TEST(RecordFile, APartlyPresentLastRecordIsNotReadable) {
  const struct {
    std::size_t bytes;
    int lastReadable;
  } cases[] = {{0, 0}, {509, 0}, {510, 1}, {1019, 1}, {1020, 2}, {1021, 2}};
  for (const auto& c : cases) {
    TempDir dir;
    WriteFileBytes(dir.path() / "M.DAT", std::string(c.bytes, 'x'));
    RecordFile file = RecordFile::Open(dir.path() / "M.DAT", 510);
    RecordTexts texts;
    for (int n = 1; n <= 3; ++n) {
      EXPECT_EQ(ReadRecordAt(file, MasterKind, n, texts), n <= c.lastReadable ? 0 : -1)
          << c.bytes << " bytes, record " << n;
    }
    EXPECT_EQ(ReadRecordAt(file, MasterKind, 0, texts), -1);
    EXPECT_EQ(ReadRecordAt(file, MasterKind, -1, texts), -1);
  }
}

// The chunks of 133, 132, 132 and 114 bytes end at byte 511 of 515, which leaves 4 bytes for the
// tail. The running alphabet makes a cut that is one byte off visible.
TEST(RecordFile, ReadCutsTheRecordIntoItsChunks) {
  TempDir dir;
  std::string record;
  for (int i = 0; i < 515; ++i) record.push_back(static_cast<char>('A' + i % 26));
  WriteFileBytes(dir.path() / "D.DAT", record + record);
  RecordFile file = RecordFile::Open(dir.path() / "D.DAT", 515);
  RecordTexts texts;
  ASSERT_EQ(ReadRecordAt(file, DetailKind, 2, texts), 0);
  ASSERT_EQ(texts.chunks.size(), 4u);
  EXPECT_EQ(texts.chunks[0], record.substr(0, 133));
  EXPECT_EQ(texts.chunks[1], record.substr(133, 132));
  EXPECT_EQ(texts.chunks[2], record.substr(265, 132));
  EXPECT_EQ(texts.chunks[3], record.substr(397, 114));
  EXPECT_EQ(texts.tail, record.substr(511));
}

// The chunk takes 186 of the 200 bytes. The other 14 travel in the tail of the texts from the read
// to the write, so a caller that changes a record must write back the texts it read.
TEST(RecordFile, WriteAfterReadKeepsTheBytesBehindTheLastChunk) {
  TempDir dir;
  const std::string old = std::string(186, 'o') + "TAIL0123456789";
  WriteFileBytes(dir.path() / "C.DAT", old);
  {
    RecordFile file = RecordFile::Open(dir.path() / "C.DAT", 200);
    RecordTexts texts;
    ASSERT_EQ(ReadRecordAt(file, ControlKind, 1, texts), 0);
    texts.chunks[0] = std::string(186, 'n');
    WriteRecordAt(file, ControlKind, 1, texts);
    file.Close();
  }
  EXPECT_EQ(ReadFileBytes(dir.path() / "C.DAT"), std::string(186, 'n') + "TAIL0123456789");
}

TEST(RecordFile, TextsArePaddedOrCutToTheirChunks) {
  TempDir dir;
  {
    RecordFile file = RecordFile::Open(dir.path() / "S.DAT", 50);
    // The chunks are 10, 1, 14 and 4 bytes wide: "ABC" is filled to 10, "XY" is cut to "X", the
    // empty text gives 14 blanks and "WXYZV" loses its last letter.
    WriteRecordAt(file, SortRequestKind, 1, {{"ABC", "XY", "", "WXYZV"}});
    // Texts left out count as blanks. The tail has room for 50 - 29 = 21 bytes, so 9 of the 30 are
    // cut.
    WriteRecordAt(file, SortRequestKind, 2, {{"A"}, std::string(30, 't')});
    WriteRecordAt(file, SortRequestKind, 3, {{}, "tt"});
    file.Close();
  }
  // Bytes 30-50 of a new record (no tail) are blanks; a tail is cut or
  // filled with blanks as a text is.
  EXPECT_EQ(ReadFileBytes(dir.path() / "S.DAT"),
            "ABC       X              WXYZ" + std::string(21, ' ') + "A" + std::string(28, ' ') +
                std::string(21, 't') + std::string(29, ' ') + "tt" + std::string(19, ' '));
}

TEST(RecordFile, ReadsSeeBufferedWritesAndAppendsGrowTheFile) {
  TempDir dir;
  RecordFile file = RecordFile::Open(dir.path() / "I.DAT", 13);
  // The 11-byte chunk leaves a tail of 2 bytes, blank here because no write passes one.
  const RecordKind kind{13, {11}};
  RecordTexts texts;
  for (int n = 1; n <= 10000; ++n) WriteRecordAt(file, kind, n, {{std::to_string(n)}});
  EXPECT_EQ(file.RecordCount(), 10000);
  ASSERT_EQ(ReadRecordAt(file, kind, 7777, texts), 0);
  EXPECT_EQ(texts.chunks[0], "7777       ");
  // Rewrite one record inside the read window and read it back at once.
  ASSERT_EQ(ReadRecordAt(file, kind, 7770, texts), 0);
  WriteRecordAt(file, kind, 7771, {{"CHANGED"}});
  ASSERT_EQ(ReadRecordAt(file, kind, 7771, texts), 0);
  EXPECT_EQ(texts.chunks[0], "CHANGED    ");
  ASSERT_EQ(ReadRecordAt(file, kind, 7772, texts), 0);
  EXPECT_EQ(texts.chunks[0], "7772       ");
  // Interleaved read and rewrite of every record, as a roll-over walk does.
  for (int n = 1; n <= 10000; ++n) {
    ASSERT_EQ(ReadRecordAt(file, kind, n, texts), 0);
    // Putting "R" in front and keeping 10 characters holds the text at 11, so "CHANGED" in record
    // 7771 becomes "RCHANGED" at byte 13 * 7770.
    WriteRecordAt(file, kind, n, {{"R" + texts.chunks[0].substr(0, 10)}});
  }
  ASSERT_EQ(ReadRecordAt(file, kind, 1, texts), 0);
  EXPECT_EQ(texts.chunks[0], "R1         ");
  file.Close();
  const std::string bytes = ReadFileBytes(dir.path() / "I.DAT");
  ASSERT_EQ(bytes.size(), 130000u);
  EXPECT_EQ(bytes.substr(13 * 7770, 13), "RCHANGED     ");
  EXPECT_EQ(bytes.substr(13 * 9999, 13), "R10000       ");
}

TEST(RecordFile, ASecondOpenSeesWhatCloseWrote) {
  TempDir dir;
  {
    RecordFile file = RecordFile::Open(dir.path() / "R.DAT", 200);
    for (int n = 1; n <= 3; ++n)
      WriteRecordAt(file, RatesKind, n, {{std::string(194, static_cast<char>('0' + n))}});
  }  // the destructor flushes
  RecordFile again = RecordFile::Open(dir.path() / "R.DAT", 200);
  EXPECT_EQ(again.RecordCount(), 3);
  RecordTexts texts;
  ASSERT_EQ(ReadRecordAt(again, RatesKind, 3, texts), 0);
  EXPECT_EQ(texts.chunks[0], std::string(194, '3'));
}

TEST(RecordFile, APartReadGivesTheBytesBeforeTheEnd) {
  TempDir dir;
  WriteFileBytes(dir.path() / "E.DAT", "ABCDEFGH");
  RecordFile file = RecordFile::Open(dir.path() / "E.DAT", 75);
  // A part read returns what there is of a record: 8 of 75 bytes for the first, nothing for one
  // that starts past the end. ReadRecord refuses the same record and leaves the string alone.
  EXPECT_EQ(file.ReadRecordPart(1), "ABCDEFGH");
  EXPECT_EQ(file.ReadRecordPart(2), "");
  std::string record = "unchanged";
  EXPECT_FALSE(file.ReadRecord(1, record));
  EXPECT_EQ(record, "unchanged");
}

TEST(RecordFile, AWriteThatFailsIsReportedByClose) {
  TempDir dir;
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  // A write past the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
  // lets the write fail with an error that can become a fault.
  auto* previous = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit is lowered, since a process may raise it again up to the hard limit. The
  // 1000 records need 515000 bytes, well past it.
  small.rlim_cur = 100000;
  setrlimit(RLIMIT_FSIZE, &small);
  bool faulted = false;
  try {
    RecordFile file = RecordFile::Open(dir.path() / "BIG.DAT", 515);
    for (int n = 1; n <= 1000; ++n) WriteRecordAt(file, DetailKind, n, {{"x"}});
    file.Close();
  } catch (const FileFault& fault) {
    faulted = true;
    EXPECT_NE(std::string(fault.what()).find("BIG.DAT"), std::string::npos) << fault.what();
  }
  // The limit and the signal are put back before the last check, because later tests in this
  // process write files too.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, previous);
  EXPECT_TRUE(faulted);
}

// The read (syscr:) or write (syscw:) system calls this process has made so far.
long IoCalls(const std::string& which) {
  std::ifstream io("/proc/self/io");
  std::string key;
  long value = 0;
  while (io >> key >> value) {
    if (key == which) return value;
  }
  return -1;
}
long ReadCalls() { return IoCalls("syscr:"); }

TEST(RecordFile, AWalkOverManyRecordsCostsAFewLargeReads) {
  // Records that do not divide the read window run over its end; the walk
  // goes on with large reads all the same.
  const struct {
    const RecordKind& kind;
    std::int64_t records;
  } cases[] = {{IdIndexKind, 400000}, {DetailKind, 24000}};
  for (const auto& c : cases) {
    TempDir dir;
    {
      RecordFile file = RecordFile::Open(dir.path() / "W.DAT", c.kind.length);
      for (std::int64_t n = 1; n <= c.records; ++n) WriteRecordAt(file, c.kind, n, {{"ABCDE"}});
      file.Close();
    }
    // The file is opened anew so that nothing buffered while writing can serve the walk.
    RecordFile file = RecordFile::Open(dir.path() / "W.DAT", c.kind.length);
    RecordTexts texts;
    std::int64_t n = 0;
    const long before = ReadCalls();
    while (ReadRecordAt(file, c.kind, n + 1, texts) == 0) ++n;
    const long reads = ReadCalls() - before;
    EXPECT_EQ(n, c.records);
    // 64 KiB a read: about 80 reads for the index, 190 for the detail.
    const long bytes = static_cast<long>(c.records) * c.kind.length;
    if (before >= 0) {
      // The bound is twice the number of 64 KiB reads plus ten: 387 for the 24000 detail records,
      // where one read a record would take 24000.
      EXPECT_LT(reads, bytes / 32768 + 10) << c.kind.length << "-byte records";
    }
  }
}

TEST(RecordFile, AViewOfWholeRecordsSeesBufferedWritesAndEndsAtTheLastWholeRecord) {
  TempDir dir;
  test::WriteFileBytes(dir.path() / "V.DAT", "AAAABBBBCCCCDD");  // a partial fourth record
  RecordFile file = RecordFile::Open(dir.path() / "V.DAT", 4);
  // The second number is the most records wanted; the view stops at the last whole one, so 12
  // asked for give 3.
  EXPECT_EQ(file.ViewRecords(1, 12), "AAAABBBBCCCC");
  EXPECT_EQ(file.ViewRecords(2, 1), "BBBB");
  EXPECT_EQ(file.ViewRecords(3, 5), "CCCC");
  EXPECT_EQ(file.ViewRecords(4, 1), "");
  EXPECT_EQ(file.ViewRecords(0, 3), "");
  EXPECT_EQ(file.ViewRecords(2, 0), "");
  file.WriteRecord(2, "XXXX");  // buffered
  EXPECT_EQ(file.ViewRecords(1, 3), "AAAAXXXXCCCC");
  // The 8 bytes replace record 3 and the two bytes "DD" after it, which brings the count to 4.
  file.WriteRecords(3, "YYYYZZZZ");  // over the partial record, which becomes whole
  EXPECT_EQ(file.ViewRecords(1, 9), "AAAAXXXXYYYYZZZZ");
  EXPECT_EQ(file.RecordCount(), 4);
  file.Close();
  EXPECT_EQ(test::ReadFileBytes(dir.path() / "V.DAT"), "AAAAXXXXYYYYZZZZ");
}

TEST(RecordFile, WholeRecordsWrittenAtOnceLandInOrderWithTheBufferedOnes) {
  TempDir dir;
  RecordFile file = RecordFile::Open(dir.path() / "W.DAT", 3);
  file.WriteRecord(1, "aaa");
  file.WriteRecords(2, std::string(3 * 40000, 'b'));
  file.WriteRecord(3, "ccc");                           // after the block, over its second record
  // Two bytes are no multiple of 3. The call throws before it changes record 1, as the next view
  // shows.
  EXPECT_THROW(file.WriteRecords(1, "dd"), FileFault);  // not whole records
  EXPECT_EQ(file.ViewRecords(1, 4), "aaabbbcccbbb");
  file.Close();
  const std::string bytes = test::ReadFileBytes(dir.path() / "W.DAT");
  ASSERT_EQ(bytes.size(), 3u * 40001);
  EXPECT_EQ(bytes.substr(0, 12), "aaabbbcccbbb");
}

TEST(RecordFile, AJumpToViewRecordsReadsOnlyThemAndAWalkReadsAhead) {
  TempDir dir;
  {
    RecordFile file = RecordFile::Open(dir.path() / "J.DAT", 515);
    file.WriteRecords(1, std::string(515 * 2000, 'j'));
    file.Close();
  }
  RecordFile file = RecordFile::Open(dir.path() / "J.DAT", 515);
  // What reading the count itself costs.
  const long first = ReadCalls();
  // Reading the counter makes read calls of its own, which the next reading includes. Two readings
  // in a row give that cost, to be taken off below.
  const long counting = ReadCalls() - first;
  const long before = ReadCalls();
  // A fire fighter's group at a time, in an order far from the file's.
  for (std::int64_t g = 150; g >= 1; g -= 7)
    ASSERT_EQ(file.ViewRecords(12 * g - 11, 12).size(), 6180u);
  const long jumps = ReadCalls() - before - counting;
  // A walk from the start, one record at a time.
  for (std::int64_t n = 1; n <= 2000; ++n) ASSERT_EQ(file.ViewRecords(n, 1).size(), 515u);
  // Two earlier readings of the counter, before and after the jumps, lie in this span, so their
  // cost comes off twice.
  const long walk = ReadCalls() - before - jumps - 2 * counting;
  if (before >= 0) {
    // The groups run from 150 down to 3 in steps of 7, which makes 22. Group 150 is records 1789
    // to 1800, 12 * 515 = 6180 bytes.
    EXPECT_EQ(jumps, 22);  // one read a group
    EXPECT_LT(walk, 515 * 2000 / 32768 + 4);
  }
}

// Records filled in place, one or a run at a time, are part of the file at
// once, land in order with the records written otherwise, and go out in
// blocks of the write-back asked for.
TEST(RecordFile, RecordsFilledInPlaceLandInOrderAndGoOutInLargeBlocks) {
  TempDir dir;
  RecordFile file = RecordFile::Open(dir.path() / "F.DAT", 4);
  file.SetWriteBack(1 << 20);
  const auto fill = [](const std::string& bytes) {
    return [bytes](char* at) { std::memcpy(at, bytes.data(), bytes.size()); };
  };
  file.WriteRecordsWith(1, 3, fill("AAAABBBBCCCC"));
  file.WriteRecord(4, "DDDD");
  file.WriteRecordsWith(2, 1, fill("XXXX"));  // over a record still buffered
  EXPECT_EQ(file.ViewRecords(1, 4), "AAAAXXXXCCCCDDDD");
  EXPECT_EQ(file.RecordCount(), 4);
  EXPECT_THROW(file.WriteRecordsWith(5, 0, fill("")), FileFault);
  EXPECT_THROW(file.WriteRecordsWith(0, 1, fill("EEEE")), FileFault);
  file.WriteRecordsWith(7, 2, fill("GGGGHHHH"));  // a jump: what was buffered goes first
  file.WriteRecordsWith(5, 2, fill("EEEEFFFF"));  // back, into the gap
  const long before = IoCalls("syscw:");
  for (std::int64_t n = 9; n <= 200000; n += 2) file.WriteRecordsWith(n, 2, fill("iiiijjjj"));
  file.Close();
  const long writes = IoCalls("syscw:") - before;
  const std::string bytes = ReadFileBytes(dir.path() / "F.DAT");
  ASSERT_EQ(bytes.size(), 4u * 200000);
  EXPECT_EQ(bytes.substr(0, 40), "AAAAXXXXCCCCDDDDEEEEFFFFGGGGHHHHiiiijjjj");
  EXPECT_EQ(bytes.substr(bytes.size() - 8), "iiiijjjj");
  // 800,000 bytes in blocks of 1 MiB: the gap's block, then the rest at once.
  // (The address sanitizer's runtime writes to a pipe of its own when it
  // looks at the stack, so under it the process's count is not the file's.)
#if !defined(__SANITIZE_ADDRESS__)
  if (before >= 0) {
    EXPECT_LE(writes, 3);
  }
#else
  static_cast<void>(writes);
#endif
}

}  // namespace
}  // namespace ft
