// What the fire fighter maintenance writes: a new fire fighter in every
// file of the set (also in a folder without a department), a new name with
// both indexes in order, the mark alone in its master's bytes, and nothing
// at all where nothing changed or the entry was left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "records/counters.h"
#include "records/detail.h"
#include "records/fighter_set.h"
#include "records/indexes.h"
#include "records/leftovers.h"
#include "records/master.h"
#include "records/rates.h"
#include "records/replacements.h"
#include "storage/record_file.h"
#include "tests/programs/ffmaint/ffmaint_support.h"
#include "tests/tools/check/check_support.h"

namespace ft::test {
namespace {

// Record numbers count from 1. A failed read is reported but doesn't stop the test, so the caller
// goes on to unpack whatever texts came back.
RecordTexts Read(const FighterRun& run, std::string_view file, const RecordKind& kind,
                 std::int64_t n) {
  RecordFile f = RecordFile::Open(run.h.Dir() / file, kind.length);
  RecordTexts texts;
  EXPECT_EQ(ReadRecordAt(f, kind, n, texts), 0) << file << " record " << n;
  return texts;
}

// The names of the name index in its order, and where the directory says
// each initial starts.
std::vector<std::string> IndexedNames(const FighterRun& run) {
  // The names stay in file order and are not sorted here, so comparing the result with a list also
  // tests the order of the index. The loop bound leaves out an incomplete entry at the end.
  const std::string bytes = run.Bytes(CurrentSet.nameIndex);
  std::vector<std::string> names;
  for (std::size_t at = 0; at + NameIndexLength <= bytes.size(); at += NameIndexLength) {
    names.push_back(UnpackNameIndexEntry(bytes.substr(at, NameIndexLength)).name);
  }
  return names;
}
// The directory is a single record, number 1. The result is a position in the name index counted
// from 1, so 'M' gives 4 when the first M name is the fourth entry.
int DirectoryStart(const FighterRun& run, char c) {
  return NameDirectoryStart(UnpackNameDirectory(Read(run, NameDirectoryFile, NameDirectoryKind, 1)),
                            c);
}
// The caller says how many index entries to search. The result is the master's record number, or
// empty when the ID is not found, which then fails the comparison with a number.
std::optional<int> Found(const FighterRun& run, float id, int entries) {
  RecordFile index = RecordFile::Open(run.h.Dir() / CurrentSet.idIndex, IdIndexLength);
  return FindById(index, entries, IdKey(id));
}

// Every field of a master as a new one holds it: the ID and the name, every
// other number field zeros, every text field blanks.
void ExpectNewMaster(const std::string& record, const std::string& id, const std::string& name) {
  // The length comes first because the checks below cut fields at fixed positions. A failure here
  // leaves only this helper; the calling test continues.
  ASSERT_EQ(record.size(), static_cast<std::size_t>(MasterLength));
  EXPECT_EQ(MasterIdNumber.In(record), id);
  EXPECT_EQ(MasterFighterName.In(record), PadText(name, 20));
  // Starts at 2 because the first two fields, the ID and the name, were compared above.
  for (std::size_t f = 2; f < MasterFields.size(); ++f) {
    const RecordField& field = MasterFields[f];
    const char fill = field.encoding == FieldEncoding::ZeroFilled ? '0' : ' ';
    EXPECT_EQ(field.In(record), std::string(field.Width(), fill)) << "field " << f + 1;
  }
  EXPECT_EQ(record.substr(MasterUsed), std::string(MasterLength - MasterUsed, ' '));
}

TEST(FfMaintFiles, ANewFireFighterIsAddedToEveryFileAndFoundByIdAndName) {
  // After the name, the first letter answers for the deleted mark and the second confirms the
  // entry; F1 then leaves the program.
  FighterRun run("9001{ENTER}MULLER HANS{ENTER}NY{F1}");
  // The records before are as they were, the new ones follow.
  for (const auto& [file, length] : {std::pair{CurrentSet.master, MasterLength},
                                     {CurrentSet.summary, SummaryLength},
                                     {CurrentSet.rates, RatesLength},
                                     {CurrentSet.detail, DetailLength}}) {
    const std::string before = run.before.at(std::string(file));
    const std::string after = run.Bytes(file);
    // A fire fighter has twelve detail records but one record in each of the other three files.
    const int added = file == CurrentSet.detail ? 12 : 1;
    EXPECT_EQ(after.size(), before.size() + static_cast<std::size_t>(added * length)) << file;
    EXPECT_EQ(after.substr(0, before.size()), before) << file;
  }
  ExpectNewMaster(RecordOf(run.Bytes(CurrentSet.master), MasterLength, 4), "09001", "MULLER HANS");
  // A new summary record is all blanks, not zeros as in the number fields of the master.
  EXPECT_EQ(RecordOf(run.Bytes(CurrentSet.summary), SummaryLength, 4),
            std::string(SummaryLength, ' '));
  const PayRateRecord rates = UnpackRates(Read(run, CurrentSet.rates, RatesKind, 4));
  EXPECT_EQ(rates.IdNumber, 9001);
  for (int m = 0; m < 12; ++m) EXPECT_EQ(rates.CurrentRate[m] + rates.PriorRate[m], 0);
  for (int r = 1; r <= 12; ++r) {
    // The three earlier fire fighters hold detail records 1 to 36, so the new one has 37 to 48.
    const DetailRecord detail =
        UnpackDetailRecord(Read(run, CurrentSet.detail, DetailKind, 36 + r));
    EXPECT_EQ(detail.IdNumber, 9001);
    EXPECT_EQ(detail.RecordCode, r);
    for (int cell : detail.cells) EXPECT_EQ(cell, 0);
  }
  RecordFile countersFile = RecordFile::Open(run.h.Dir() / CurrentSet.counters, CountersLength);
  const EndOfDataCounters counters = ReadCounters(countersFile);
  // The second counter is 48: four fire fighters with 12 detail records each.
  EXPECT_EQ(std::vector<float>(counters.counter.begin(), counters.counter.end()),
            (std::vector<float>{4, 48, 4, 3, 4, 6, 7, 8, 9, 10}));
  EXPECT_EQ(counters.tail, std::string(35, 'e'));

  EXPECT_EQ(Found(run, 9001, 4), 4);
  // An ID from before must still be found once the new entry is in the index.
  EXPECT_EQ(Found(run, 101, 4), 1);
  EXPECT_EQ(IndexedNames(run),
            (std::vector<std::string>{PadText("FIGHTER 01", 20), PadText("FIGHTER 02", 20),
                                      PadText("FIGHTER 03", 20), PadText("MULLER HANS", 20)}));
  EXPECT_EQ(DirectoryStart(run, 'M'), 4);
  const CheckRun check = Check({run.h.Dir().string()});
  EXPECT_EQ(check.status, 0) << check.out << check.err;
}

TEST(FfMaintFiles, TheFirstFireFighterOfAnEmptyFolderMakesTheDepartment) {
  // The last argument starts the run without a department. Answering Y to the first question
  // creates the fire fighter already marked "D".
  FighterRun run("7{ENTER}ADAMS JO{ENTER}YY{F1}", {}, false);
  EXPECT_EQ(run.result.exitStatus, 0);
  std::vector<std::string> names;
  for (const auto& [name, bytes] : run.After()) names.push_back(name);
  // The names come out of the map sorted, so this list must stay in alphabetical order.
  EXPECT_EQ(names, (std::vector<std::string>{"ALF28001.DAT", "CHANGES.CSV", "EOD28.DAT",
                                             "KWR28000.DAT", "KWR28001.ADX", "KWR28001.DAT",
                                             "KWR28001.IDX", "KWR28002.DAT", "KWR28003.DAT",
                                             "KWR28004.DAT", "KWR28005.DAT"}));
  const std::string master = run.Bytes(CurrentSet.master);
  EXPECT_EQ(MasterDeletedMark.In(master), "D");
  // The custom file is created, but with no records.
  EXPECT_EQ(run.Bytes(CurrentSet.custom), "");
  EXPECT_EQ(run.Bytes(CurrentSet.detail).size(), 12u * DetailLength);
  EXPECT_EQ(Found(run, 7, 1), 1);
  const CheckRun check = Check({run.h.Dir().string()});
  EXPECT_EQ(check.status, 0) << check.out << check.err;
}

TEST(FfMaintFiles, ANewNameRewritesTheMasterAndBothIndexesInOrder) {
  FighterRun run("101{ENTER}ZIMMER ANNA{ENTER}NY");
  // The expected master is the old one with only the 20 bytes of the name replaced, so a change to
  // any other byte fails the test.
  std::string master = run.before.at(std::string(CurrentSet.master));
  master.replace(MasterFighterName.At(), 20, PadText("ZIMMER ANNA", 20));
  EXPECT_EQ(run.Bytes(CurrentSet.master), master);
  // The renamed fire fighter moves from first to last in the name index, while the ID still leads
  // to master record 1.
  EXPECT_EQ(IndexedNames(run),
            (std::vector<std::string>{PadText("FIGHTER 02", 20), PadText("FIGHTER 03", 20),
                                      PadText("ZIMMER ANNA", 20)}));
  EXPECT_EQ(DirectoryStart(run, 'F'), 1);
  EXPECT_EQ(DirectoryStart(run, 'Z'), 3);
  EXPECT_EQ(Found(run, 101, 3), 1);
  for (std::string_view file :
       {CurrentSet.detail, CurrentSet.summary, CurrentSet.rates, CurrentSet.counters}) {
    EXPECT_EQ(run.Bytes(file), run.before.at(std::string(file))) << file;
  }
  const CheckRun check = Check({run.h.Dir().string()});
  EXPECT_EQ(check.status, 0) << check.out << check.err;
}

TEST(FfMaintFiles, TheMarkAloneChangesOnlyItsByteInTheMaster) {
  const struct {
    const char* keys;
    int record;
    // ENTER alone keeps the stored name. Fire fighter 101 starts unmarked and gains the mark; 102
    // starts marked and loses it.
    char mark;
  } cases[] = {{"101{ENTER}{ENTER}YY", 1, 'D'}, {"102{ENTER}{ENTER}NY", 2, ' '}};
  for (const auto& c : cases) {
    FighterRun run(c.keys);
    std::map<std::string, std::string> expected = run.before;
    std::string& master = expected.at(std::string(CurrentSet.master));
    // For record 2 the offset is one MasterLength plus the position of the mark within the record.
    master[static_cast<std::size_t>(c.record - 1) * MasterLength + MasterDeletedMark.At()] = c.mark;
    std::map<std::string, std::string> after = run.After();
    // The run also writes CHANGES.CSV, which the files from before don't hold, so it is taken out
    // before comparing.
    after.erase("CHANGES.CSV");
    EXPECT_EQ(after, expected) << c.keys;
  }
}

TEST(FfMaintFiles, NothingChangedOrTheEntryLeftWritesNothing) {
  // The first two entries confirm what is already stored, 102 being marked already; the other two
  // are left with F1 before the confirmation, one of them for a new ID.
  for (const char* keys : {"101{ENTER}{ENTER}NY", "102{ENTER}FIGHTER 02{ENTER}YY",
                           "101{ENTER}ZIMMER{ENTER}Y{F1}", "9001{ENTER}NEW{ENTER}N{F1}{F1}"}) {
    FighterRun run(keys);
    // CHANGES.CSV is not taken out here, so an entry without effect must not log a change either.
    EXPECT_EQ(run.After(), run.before) << keys;
  }
}

// A run stopped dead leaves only files that the next start puts in place
// (its journal being one the system obeys) or removes.
TEST(FfMaintFiles, EveryFileWrittenBesideIsOneTheNextStartCompletesOrRemoves) {
  const std::vector<std::string>& leftovers = StoppedRunLeftovers();
  const std::vector<Replacement>& allowed = SystemReplacements();
  for (const std::string& name : FighterSetNewFiles()) {
    EXPECT_NE(std::find(leftovers.begin(), leftovers.end(), name), leftovers.end()) << name;
    // The target is the name without its suffix, since each new file is written beside the one it
    // replaces.
    const std::string target = name.substr(0, name.size() - BesideSuffix.size());
    // Source and target must match in the same pair; a permitted move of this file to another name
    // would not count.
    EXPECT_TRUE(std::any_of(allowed.begin(), allowed.end(), [&](const Replacement& r) {
      return r.from == name && r.to == target;
    })) << name;
  }
}

}  // namespace
}  // namespace ft::test
