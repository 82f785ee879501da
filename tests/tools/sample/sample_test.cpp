// The sample department: every file consistent with every other.
#include "tools/sample/sample.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <set>

#include "records/control.h"
#include "records/counters.h"
#include "records/detail.h"
#include "records/files.h"
#include "records/indexes.h"
#include "records/master.h"
#include "records/rates.h"
#include "records/replacements.h"
#include "storage/replace.h"
#include "tests/support/harness.h"

namespace ft {
namespace {

using test::ReadFileBytes;
using test::TempDir;

// Checks what the programs rely on, in a department of n masters.
void CheckDepartment(const std::filesystem::path& dir, const FileSet& set, int n, int deleted,
                     bool everything) {
  // Deleted masters keep their records, so n counts them too. A master owns twelve detail records,
  // one summary and one pay-rate record: 60 masters give counters of 60, 720, 60 and 60.
  RecordFile counterFile = RecordFile::Open(dir / set.counters, 75);
  const EndOfDataCounters counters = ReadCounters(counterFile);
  EXPECT_EQ(counters.counter[MasterCounter], n);
  EXPECT_EQ(counters.counter[DetailCounter], 12 * n);
  EXPECT_EQ(counters.counter[SummaryCounter], n);
  EXPECT_EQ(counters.counter[RatesCounter], n);

  RecordFile masters = RecordFile::Open(dir / set.master, 510);
  RecordFile idIndex = RecordFile::Open(dir / set.idIndex, 13);
  RecordFile nameIndex = RecordFile::Open(dir / set.nameIndex, 33);
  // The exact length shows that the file holds n whole records with nothing behind them. A failed
  // ASSERT ends this function but not the test that called it.
  ASSERT_EQ(masters.ByteLength(), 510LL * n);
  ASSERT_EQ(idIndex.ByteLength(), 13LL * n);
  ASSERT_EQ(nameIndex.ByteLength(), 33LL * n);

  std::vector<MasterRecord> all;
  RecordTexts texts;
  std::set<int> ids;
  int marked = 0;
  // The loop ends at the first record that cannot be read, which is the one past the end. Records
  // count from 1 and the vector from 0, so master r is all[r - 1].
  for (int r = 1; ReadRecordAt(masters, MasterKind, r, texts) == 0; ++r) {
    all.push_back(UnpackMaster(texts));
    // Every field is in its encoding: the round trip is byte exact.
    ASSERT_EQ(PackMaster(all.back()), texts) << "master " << r;
    ids.insert(static_cast<int>(all.back().IdNumber()));
    marked += all.back().IsDeleted() ? 1 : 0;
  }
  // The set drops duplicates, so a size of n shows both that n masters were read and that no two
  // share an ID.
  EXPECT_EQ(static_cast<int>(ids.size()), n);
  EXPECT_EQ(marked, deleted);
  EXPECT_GE(*ids.begin(), 1);
  EXPECT_LE(*ids.rbegin(), 99999);

  std::string previous;
  std::set<int> pointed;
  for (int e = 1; ReadRecordAt(idIndex, IdIndexKind, e, texts) == 0; ++e) {
    // The packed entries are compared as bytes and must rise strictly, so an entry given twice
    // fails as well as one out of order. The empty text that previous starts with sorts before the
    // first entry.
    EXPECT_LT(previous, texts.chunks[0]) << "ID index entry " << e;
    previous = texts.chunks[0];
    const IdIndexEntry entry = UnpackIdIndexEntry(texts.chunks[0]);
    EXPECT_EQ(PackIdIndexEntry(entry), texts.chunks[0]);
    // The range is asserted before the number is used, since the next line indexes the vector with
    // it.
    ASSERT_GE(entry.recordNumber, 1);
    ASSERT_LE(entry.recordNumber, n);
    EXPECT_EQ(entry.key, IdKey(all[static_cast<std::size_t>(entry.recordNumber - 1)].IdNumber()));
    pointed.insert(entry.recordNumber);
  }
  // The index has n entries by its length and they point into 1 to n. With n different numbers
  // among them, no master is left out and none is pointed at twice.
  EXPECT_EQ(static_cast<int>(pointed.size()), n);
  // Both are used again for the name index. A last ID entry left in previous would be compared
  // with the first name, and the old record numbers would hide a master that the name index
  // misses.
  previous.clear();
  pointed.clear();
  for (int e = 1; ReadRecordAt(nameIndex, NameIndexKind, e, texts) == 0; ++e) {
    EXPECT_LT(previous, texts.chunks[0]) << "name index entry " << e;
    previous = texts.chunks[0];
    const NameIndexEntry entry = UnpackNameIndexEntry(texts.chunks[0]);
    EXPECT_EQ(PackNameIndexEntry(entry), texts.chunks[0]);
    ASSERT_GE(entry.recordNumber, 1);
    ASSERT_LE(entry.recordNumber, n);
    const MasterRecord& master = all[static_cast<std::size_t>(entry.recordNumber - 1)];
    // The name index repeats the name and the ID key of the master it points at, so both are held
    // against that master. A renamed or renumbered master with a stale entry would fail here.
    EXPECT_EQ(entry.name, master.FighterName());
    EXPECT_EQ(entry.idKey, IdKey(master.IdNumber()));
    pointed.insert(entry.recordNumber);
  }
  EXPECT_EQ(static_cast<int>(pointed.size()), n);
  // The indexes were read from front to back above. This asks for the same entries by key, deleted
  // masters included, through the lookup function itself.
  for (const MasterRecord& m : all) {
    ASSERT_TRUE(FindById(idIndex, n, IdKey(m.IdNumber())).has_value()) << m.IdNumber();
  }
  // The largest department stops here: its 32767 masters would mean reading and unpacking 393204
  // detail records one by one.
  if (!everything) return;

  RecordFile detail = RecordFile::Open(dir / set.detail, 515);
  RecordFile rates = RecordFile::Open(dir / set.rates, 200);
  RecordFile summary = RecordFile::Open(dir / set.summary, 220);
  EXPECT_EQ(detail.ByteLength(), 515LL * 12 * n);
  EXPECT_EQ(rates.ByteLength(), 200LL * n);
  EXPECT_EQ(summary.ByteLength(), 220LL * n);
  // Sums the cells to show that the department is not all zeros, which the range checks alone
  // would let pass. At 60 masters with 168 cells of at most 999 in a record, the sum stays below
  // 121 million and fits an int.
  int hours = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto m = static_cast<std::int64_t>(i + 1);
    for (int r = 0; r < 12; ++r) {
      // Master m owns twelve records in a row from DetailGroupStart(m), with codes 1 to 12 in that
      // order. For master 2 the group starts at record 13, so r = 0 reads record 13 with code 1
      // and r = 11 reads record 24 with code 12.
      ASSERT_EQ(ReadRecordAt(detail, DetailKind, DetailGroupStart(m) + r, texts), 0);
      const DetailRecord d = UnpackDetailRecord(texts);
      EXPECT_EQ(d.IdNumber, all[i].IdNumber());
      EXPECT_EQ(d.RecordCode, r + 1);
      EXPECT_EQ(PackDetailRecord(d), texts);
      for (int cell : d.cells) {
        EXPECT_GE(cell, 0);
        EXPECT_LE(cell, 999);
        hours += cell;
      }
    }
    // Pay rates lie in the order of the masters, one record for one master, so the master's number
    // is also the record number here.
    ASSERT_EQ(ReadRecordAt(rates, RatesKind, m, texts), 0);
    const PayRateRecord p = UnpackRates(texts);
    EXPECT_EQ(p.IdNumber, all[i].IdNumber());
    EXPECT_EQ(PackRates(p), texts);
    for (float rate : p.CurrentRate) {
      EXPECT_GE(rate, 1.0f);
      EXPECT_LT(rate, 100.0f);
    }
  }
  EXPECT_GT(hours, 0);
  RecordFile control = RecordFile::Open(dir / set.control, 200);
  ASSERT_EQ(ReadRecordAt(control, ControlKind, 1, texts), 0);
  const ControlRecord c = UnpackControlRecord(texts);
  // Titles are four characters wide, so an unfilled one reads as four blanks and not as an empty
  // text.
  EXPECT_NE(c.CategoryTitle[0], "    ");
  // The control record stores a month both as a number and as an abbreviation, and the two must
  // agree. std::stoi throws when the text holds no number, which fails the test as well.
  EXPECT_EQ(c.McsMonth[0].abbreviation, MonthAbbreviation(std::stoi(c.McsMonth[0].number)));
}

TEST(Sample, AConsistentDepartmentWithItsHistory) {
  TempDir dir;
  // The options are the number of fire fighters, how many of them are deleted, the seed, and
  // whether a history set is made. The 5 deleted are among the 60, not added to them.
  MakeSampleDepartment(dir.path(), {60, 5, 7, true});
  CheckDepartment(dir.path(), CurrentSet, 60, 5, true);
  CheckDepartment(dir.path(), HistorySet, 60, 5, true);
  // The name directory: for each character the first name beginning with it.
  RecordFile names = RecordFile::Open(dir.path() / "KWR28001.ADX", 33);
  RecordFile alf = RecordFile::Open(dir.path() / "ALF28001.DAT", 570);
  EXPECT_EQ(alf.ByteLength(), 570);
  RecordTexts texts;
  ASSERT_EQ(ReadRecordAt(alf, NameDirectoryKind, 1, texts), 0);
  const NameDirectory directory = UnpackNameDirectory(texts);
  EXPECT_EQ(PackNameDirectory(directory).chunks, texts.chunks);
  // Entries follow the character codes from the blank on: entry 0 is the blank and entry 33 is
  // 'A', since 32 + 33 = 65.
  for (int i = 0; i < NameDirectoryEntries; ++i) {
    const char c = static_cast<char>(' ' + i);
    EXPECT_EQ(directory.entries[static_cast<std::size_t>(i)].character, c);
    int first = 0;
    // Finds the expected start by reading the name index from its first entry until a name begins
    // with c. When none does, first stays 0, and the directory must hold 0 for that character too.
    for (int e = 1; first == 0 && ReadRecordAt(names, NameIndexKind, e, texts) == 0; ++e) {
      if (texts.chunks[0][0] == c) first = e;
    }
    EXPECT_EQ(directory.entries[static_cast<std::size_t>(i)].start, first) << c;
  }
}

TEST(Sample, TheSameSeedGivesTheSameBytes) {
  TempDir a, b, c;
  MakeSampleDepartment(a.path(), {25, 2, 99, true});
  MakeSampleDepartment(b.path(), {25, 2, 99, true});
  MakeSampleDepartment(c.path(), {25, 2, 100, true});
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(a.path())) {
    const auto name = entry.path().filename();
    EXPECT_EQ(ReadFileBytes(entry.path()), ReadFileBytes(b.path() / name)) << name;
    ++files;
  }
  // Nine files in the current set, nine in the history set and the one name directory. The count
  // also shows that the loop above did compare files.
  EXPECT_EQ(files, 19);
  // A different seed must show in the masters, or the comparison above would also pass for a
  // generator that ignores its seed.
  EXPECT_NE(ReadFileBytes(a.path() / "KWR28001.DAT"), ReadFileBytes(c.path() / "KWR28001.DAT"));
}

TEST(Sample, MakingItAgainReplacesTheOldFiles) {
  TempDir dir;
  MakeSampleDepartment(dir.path(), {50, 0, 1, false});
  // An interrupted purge of the old department left its journal and a copy,
  // and a sort request is waiting: neither may touch the new department.
  test::WriteFileBytes(dir.path() / "KWR28001.TMP", std::string(510, 'x'));
  // The journal names a copy and the file it is to replace, parted by a tab, and END closes it.
  // Were it left in place, the next start could put the 510 bytes of x over the new master file.
  test::WriteFileBytes(dir.path() / ReplaceJournalFile,
                       "FIRETRAIN REPLACE 1\nKWR28001.TMP\tKWR28001.DAT\nEND\n");
  // The four bytes are given with their length because the first of them is zero: built from the
  // literal alone, the string would end before it began.
  test::WriteFileBytes(
      dir.path() / "KWSORTK.DAT",
      "PURGEDEL  1KWR28001.IDX  " + std::string("\x00\x00\x50\x84", 4) + std::string(21, ' '));
  MakeSampleDepartment(dir.path(), {3, 1, 1, false});
  // What the next start does.
  EXPECT_FALSE(CompleteInterruptedReplacement(dir.path(), SystemReplacements()));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "KWSORTK.DAT"));
  // The department is checked after the completion step, so a master file replaced by it would be
  // noticed. The old one had 50 masters, so any file left from it would also have the wrong
  // length.
  CheckDepartment(dir.path(), CurrentSet, 3, 1, true);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "HST28001.DAT"));
}

TEST(Sample, ReplacingADepartmentLeavesNothingOfTheOld) {
  // The old department had a history set and the leftovers of its runs;
  // the new one has no history: none of the old files is left, while what
  // is not the department's (a printout, the diskette drives) stays.
  TempDir dir;
  MakeSampleDepartment(dir.path(), {50, 2, 1, true});
  // These names belong to no finished set: work files, new copies not yet put in place, and a
  // journal under its temporary name. KWR28009.DAT is not among the files made either, yet it has
  // to go.
  const char* const leftovers[] = {
      "HDRREC.DAT",   "RPTDAT.DAT",       "WORKDETL.DAT", "DRVNAM.$$$",    "TMP28001.IDX",
      "TMP28001.ADX", "KWR28001.DAT.NEW", "REPLACE.JN$",  "EOD28.DAT.NEW", "KWR28009.DAT"};
  for (const char* name : leftovers) test::WriteFileBytes(dir.path() / name, "old");
  test::WriteFileBytes(dir.path() / "PRINTER.TXT", "printed");
  std::filesystem::create_directories(dir.path() / "drives" / "A");
  test::WriteFileBytes(dir.path() / "drives" / "A" / "KWR28001.BUP", "diskette");

  MakeSampleDepartment(dir.path(), {3, 0, 2, false});
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.insert(entry.path().filename().string());
  }
  // Comparing the whole set of names catches both an old file left behind and a foreign one
  // removed. The iterator does not enter folders, so the diskette in drives is checked on its own
  // below.
  EXPECT_EQ(names,
            (std::set<std::string>{"ALF28001.DAT", "EOD28.DAT", "KWR28000.DAT", "KWR28001.ADX",
                                   "KWR28001.DAT", "KWR28001.IDX", "KWR28002.DAT", "KWR28003.DAT",
                                   "KWR28004.DAT", "KWR28005.DAT", "PRINTER.TXT", "drives"}));
  CheckDepartment(dir.path(), CurrentSet, 3, 0, true);
  EXPECT_EQ(ReadFileBytes(dir.path() / "PRINTER.TXT"), "printed");
  EXPECT_EQ(ReadFileBytes(dir.path() / "drives" / "A" / "KWR28001.BUP"), "diskette");
}

TEST(Sample, TheDepartmentFilesOfAFolder) {
  TempDir dir;
  EXPECT_TRUE(DepartmentFilesIn(dir.path()).empty());
  EXPECT_TRUE(DepartmentFilesIn(dir.path() / "absent").empty());
  // None of these counts as a department's file: the names must match in upper case and from their
  // first character. The sort request does not count either, although making a department removes
  // it.
  for (const char* name : {"PRINTER.TXT", "KWSORTK.DAT", "kwr28001.dat", "XKWR28001.DAT"}) {
    test::WriteFileBytes(dir.path() / name, "");
  }
  std::filesystem::create_directory(dir.path() / "HST28 FOLDER");
  EXPECT_TRUE(DepartmentFilesIn(dir.path()).empty());
  // The files are made out of order, so the expected list also shows that the result is sorted.
  // EOD28.DAT comes before EODH28.DAT because the dot sorts before H. Empty files count as well.
  for (const char* name : {"KWR28005.DAT", "EODH28.DAT", "HST28001.IDX", "EOD28.DAT"}) {
    test::WriteFileBytes(dir.path() / name, "");
  }
  EXPECT_EQ(DepartmentFilesIn(dir.path()),
            (std::vector<std::string>{"EOD28.DAT", "EODH28.DAT", "HST28001.IDX", "KWR28005.DAT"}));
}

TEST(Sample, TheCommandLineReplacesADepartmentOnlyWithForce) {
  // A folder holding any file of a department is refused and left as it
  // was; --force replaces the department.
  for (const char* name : {"KWR28000.DAT", "HST28002.DAT", "EODH28.DAT"}) {
    // A new folder for each name, so that one file alone has to be enough for the refusal, be it
    // from the current set, the history set or the history counters.
    TempDir dir;
    test::WriteFileBytes(dir.path() / name, "old");
    const std::string base = std::string(FT_SAMPLE_BINARY) + " --fighters 5 ";
    // The shell makes this file inside the department's own folder before the program starts. That
    // does not disturb the test, since its name is not one of a department's.
    const std::string err = (dir.path() / "err.txt").string();
    EXPECT_NE(std::system((base + dir.path().string() + " >/dev/null 2>" + err).c_str()), 0)
        << name;
    EXPECT_NE(ReadFileBytes(err).find("already holds a department (" + std::string(name) + ")"),
              std::string::npos)
        << ReadFileBytes(err);
    EXPECT_NE(ReadFileBytes(err).find("--force"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(dir.path() / name), "old");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "KWR28001.DAT")) << name;
    // The same command with --force must now succeed in the folder it has just refused. No history
    // is asked for, so an old history file has to disappear and is not made anew.
    EXPECT_EQ(std::system((base + "--force " + dir.path().string() + " >/dev/null").c_str()), 0)
        << name;
    CheckDepartment(dir.path(), CurrentSet, 5, 0, true);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "HST28002.DAT")) << name;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "EODH28.DAT")) << name;
  }
  // Other files are no department.
  TempDir other;
  test::WriteFileBytes(other.path() / "PRINTER.TXT", "printed");
  const std::string command =
      std::string(FT_SAMPLE_BINARY) + " --fighters 5 " + other.path().string() + " >/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  CheckDepartment(other.path(), CurrentSet, 5, 0, true);
}

TEST(Sample, TheRangeMessageNamesTheRange) {
  TempDir dir;
  const std::string err = (dir.path() / "err.txt").string();
  // One value just below the range, one above it and one negative. The last must be read as the
  // value of --fighters and not as another option, or the message would differ.
  for (const char* count : {"0", "40000", "-3"}) {
    const std::string command = std::string(FT_SAMPLE_BINARY) + " --fighters " + count + " " +
                                (dir.path() / "d").string() + " 2>" + err;
    EXPECT_NE(std::system(command.c_str()), 0) << count;
    EXPECT_EQ(ReadFileBytes(err), "firetrain-sample: --fighters " + std::string(count) +
                                      ": not a number from 1 to 32767\n")
        << count;
  }
}

TEST(Sample, OptionsOutOfRangeAreRefused) {
  TempDir dir;
  // 0 and 32768 lie just outside the range of 1 to 32767, and the third call wants 6 deleted out
  // of 5. The folder must still be empty afterwards, so the options are checked before the first
  // file is written.
  EXPECT_THROW(MakeSampleDepartment(dir.path(), {0, 0, 1, false}), std::invalid_argument);
  EXPECT_THROW(MakeSampleDepartment(dir.path(), {32768, 0, 1, false}), std::invalid_argument);
  EXPECT_THROW(MakeSampleDepartment(dir.path(), {5, 6, 1, false}), std::invalid_argument);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(Sample, TheLargestDepartmentFromTheCommandLine) {
  TempDir dir;
  const std::string command = std::string(FT_SAMPLE_BINARY) +
                              " --fighters 32767 --deleted 300 --seed 3 " +
                              (dir.path() / "big").string() + " >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The short check leaves out the detail, pay-rate, summary and control files. The file size
  // below makes up for part of that: 515 bytes for each of 393204 records is 202500060 bytes.
  CheckDepartment(dir.path() / "big", CurrentSet, 32767, 300, false);
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "big" / "KWR28002.DAT"), 515ULL * 12 * 32767);
}

TEST(Sample, OptionsThatDoNotGoTogetherAreRefusedBeforeTheFolderIsMade) {
  TempDir dir;
  const std::filesystem::path folder = dir.path() / "small";
  // Both numbers are acceptable taken singly; it is 9 deleted out of 5 that cannot be. The refusal
  // therefore needs both options read, and must still come before the folder is made.
  const std::string command = std::string(FT_SAMPLE_BINARY) + " --fighters 5 --deleted 9 " +
                              folder.string() + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  // WEXITSTATUS means something only for a program that exited normally, so that is asserted
  // first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(Sample, TheCommandLineRefusesBadArguments) {
  // In turn: no folder, an option without its value, a value that is no number, one above the
  // range, an unknown option, a negative count, and two folders. Any status but 0 will do here.
  for (const char* args : {"", "--fighters", "--fighters x DIR", "--fighters 40000 DIR",
                           "--bogus DIR", "--deleted -1 DIR", "A B"}) {
    const std::string command = std::string(FT_SAMPLE_BINARY) + " " + args + " >/dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0) << args;
  }
}

}  // namespace
}  // namespace ft
