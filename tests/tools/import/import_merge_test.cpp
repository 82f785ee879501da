// A merge into a department changes the bytes of what the files name and
// nothing else; new fire fighters are added as new masters are; --replace
// makes the set anew; a dry run tells and writes nothing; a department
// that cannot take a merge, or a run at work, keeps the import out.
#include <gtest/gtest.h>
#include <unistd.h>

#include "records/detail.h"
#include "records/files.h"
#include "records/format.h"
#include "records/master.h"
#include "storage/department_lock.h"
#include "storage/folder_lock.h"
#include "storage/replace.h"
#include "tests/records/logged_changes.h"
#include "tests/support/department.h"
#include "tests/tools/export/export_support.h"
#include "tests/tools/import/import_support.h"

namespace ft {
namespace {

using test::Department;
using test::RecordOf;

const std::string ControlBytes = PadText("CONTROL RECORD", 186) + std::string(14, 'c');
const std::string CustomBytes =
    std::string(215, 'x') + std::string(215, 'y') + std::string(215, 'z');

// Fire fighters 101 to 105 with every file of the current set.
struct Folder {
  test::TempDir temp;
  Department department = Department::Numbered(5);
  std::filesystem::path dir = temp.path() / "dept";

  Folder() {
    std::filesystem::create_directory(dir);
    department.Write(dir);
    test::WriteFileBytes(dir / CurrentSet.control, ControlBytes);
    test::WriteFileBytes(dir / CurrentSet.custom, CustomBytes);
  }
  std::string File(std::string_view name) const { return test::ReadFileBytes(dir / name); }
  std::string Csv(const std::string& bytes) const {
    return test::Csv(temp.path() / "changes.csv", bytes);
  }
};

// A new master's bytes: the ID and the name, every other field empty (a
// zero-filled number 0, a text blank), the two bytes behind them blank.
std::string NewMaster(const std::string& id, const std::string& name) {
  std::string bytes = id + PadText(name, 20);
  for (int field = 3; field <= MasterFieldCount; ++field) {
    bytes += std::string(static_cast<std::size_t>(MasterFieldWidth(field)),
                         MasterFieldIsNumber(field) ? '0' : ' ');
  }
  return bytes + "  ";
}

// A rename, a cell changed, a rate changed beside a cell given as it
// stands, and a new fire fighter.
const std::string Changes =
    "id,name,month,level,category,hours,rate\r\n"
    "102,RENAMED TWO,,,,,\r\n"
    "104,FIGHTER 04,1,II,20,12.3,\r\n"
    "101,FIGHTER 01,7,I,1,2.0,19.5\r\n"
    "205,BAKER MARY,3,III,2,4.0,22.75\r\n";

std::string Replaced(std::string bytes, std::size_t at, const std::string& with) {
  return bytes.replace(at, with.size(), with);
}

TEST(ImportMerge, OnlyTheBytesOfWhatTheFilesNameChangeAndNewFireFightersFollow) {
  Folder f;
  const Department& d = f.department;
  const test::ImportRun run = test::Import({f.dir.string(), f.Csv(Changes)});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "firetrain-import: " + f.dir.string() +
                         ": added 1 fire fighter; changed 1 name, 2 hours cells and 2 rates\n");
  EXPECT_EQ(run.err, "");

  // Masters: the name of 102 (bytes 6-25), then the new one.
  const std::string masters = f.File(CurrentSet.master);
  std::string expected = d.MasterBytes();
  expected = Replaced(expected, 510 + 5, PadText("RENAMED TWO", 20));
  expected += NewMaster("00205", "BAKER MARY");
  EXPECT_EQ(masters, expected);

  // Summaries as they were, a blank one for the new fire fighter.
  EXPECT_EQ(f.File(CurrentSet.summary), d.SummaryBytes() + std::string(220, ' '));

  // Pay rates: 101's July rate; the new one's March rate, zeros elsewhere.
  std::string rates = d.RatesBytes();
  rates = Replaced(rates, 5, "00019.5");
  std::string fresh = "00205";
  for (int m = 1; m <= 24; ++m) fresh += m == 9 ? "0022.75" : "0000000";
  rates += fresh + std::string(21 + 6, ' ');
  EXPECT_EQ(f.File(CurrentSet.rates), rates);

  // Detail: 104's level II January cell of category 20 (record 6 of its
  // group, January the seventh month, category 20 the sixth of 15-28);
  // the new one's twelve records, its level III March cell of category 2.
  std::string detail = d.DetailBytes();
  detail = Replaced(detail, 515 * (12 * 3 + 5) + 7 + 3 * (14 * 6 + 5), "123");
  for (int k = 1; k <= 12; ++k) {
    std::string record = "00205" + ZeroFill(static_cast<float>(k), 2) + std::string(504, '0');
    if (k == 9) record = Replaced(record, 7 + 3 * (14 * 8 + 1), "040");
    detail += record + "    ";
  }
  EXPECT_EQ(f.File(CurrentSet.detail), detail);

  // Both indexes in order, the name directory from the name index.
  Department now = d;
  now.fighters[1].name = "RENAMED TWO";
  test::Fighter baker;
  baker.id = 205;
  baker.name = "BAKER MARY";
  now.fighters.push_back(baker);
  EXPECT_EQ(f.File(CurrentSet.idIndex), now.IdIndexBytes());
  EXPECT_EQ(f.File(CurrentSet.nameIndex), now.NameIndexBytes());
  const std::string directory = Department::DirectoryBytes(now.NameIndexBytes());
  EXPECT_EQ(f.File(NameDirectoryFile), directory.substr(0, 564) + std::string(6, ' '));

  // Counters 1, 2, 3 and 5 count the six; the rest as they were.
  std::string counters = d.CounterBytes(5);
  counters = Replaced(counters, 0, test::Mbf(6) + test::Mbf(72) + test::Mbf(6));
  counters = Replaced(counters, 16, test::Mbf(6));
  EXPECT_EQ(f.File(CurrentSet.counters), counters);

  // The control record and the custom titles are not the import's.
  EXPECT_EQ(f.File(CurrentSet.control), ControlBytes);
  EXPECT_EQ(f.File(CurrentSet.custom), CustomBytes);
  // The set and the log of changes; no copy or journal left.
  EXPECT_EQ(test::FolderBytes(f.dir).size(), 11u);
}

// A detail record with hours given whose fields are not all digits (a
// blank or a decimal cell, an ID with blanks) is packed the general way
// when a cell changes, and left as it stands when none does.
TEST(ImportMerge, ADetailRecordNotAllDigitsIsPackedTheGeneralWay) {
  // 104's level II record of categories 15-28, and its January cell of 20.
  const std::size_t record = 515 * (12 * 3 + 5);
  const std::size_t cell = record + 7 + 3 * (14 * 6 + 5);
  const struct {
    std::size_t at;
    const char* stored;
    const char* hours;  // given for the cell, which holds "050"
  } cases[] = {{record + 7, "   ", "12.3"},  {record + 10, ".4 ", "12.3"},
               {record + 13, "9E9", "12.3"}, {record, "  104", "12.3"},
               {record + 7, "   ", "5.0"},   {cell + 3, "0.5", "12.3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " " + c.hours);
    Folder f;
    std::string detail = f.File(CurrentSet.detail);
    detail = Replaced(Replaced(detail, cell, "050"), c.at, c.stored);
    test::WriteFileBytes(f.dir / CurrentSet.detail, detail);
    const std::string csv = "id,month,level,category,hours\r\n104,1,II,20," + std::string(c.hours) +
                            "\r\n" + "101,7,I,1,2.0\r\n";
    const test::ImportRun run = test::Import({"--merge", f.dir.string(), f.Csv(csv)});
    ASSERT_EQ(run.status, 0) << run.err;
    std::string expected = detail;
    if (std::string(c.hours) != "5.0") {
      DetailRecord general = UnpackDetailBytes(std::string_view(detail).substr(record, 515));
      general.cells[14 * 6 + 5] = 123;
      expected = Replaced(expected, record, PackDetailBytes(general));
    }
    // 101's July cell of category 1, in a record of digits.
    expected = Replaced(expected, 7, "020");
    EXPECT_EQ(f.File(CurrentSet.detail), expected);
  }
}

// Fire fighters named as they stand before the one the files change: the
// merge is written, and it changes that one alone.
TEST(ImportMerge, AChangeBehindFireFightersAsTheyStandIsWritten) {
  Folder f;
  const std::string detail = f.File(CurrentSet.detail);
  // The July cell of level I, category 1 of master m, and its hours.
  const auto at = [](int m) { return static_cast<std::size_t>(515 * 12 * (m - 1) + 7); };
  const auto hours = [](const std::string& digits) {
    return digits.substr(0, 2) + "." + digits.substr(2);
  };
  const std::string other = detail.substr(at(5), 3) == "999" ? "998" : "999";
  const std::string csv =
      "id,name,month,level,category,hours\r\n"
      "101,FIGHTER 01,7,I,1," +
      hours(detail.substr(at(1), 3)) + "\r\n" + "102,FIGHTER 02,7,I,1," +
      hours(detail.substr(at(2), 3)) + "\r\n" + "105,FIGHTER 05,7,I,1," + hours(other) + "\r\n";
  const test::ImportRun run = test::Import({"--merge", f.dir.string(), f.Csv(csv)});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "firetrain-import: " + f.dir.string() +
                         ": added 0 fire fighters; changed 0 names, 1 hours cell and 0 rates\n");
  EXPECT_EQ(f.File(CurrentSet.detail), Replaced(detail, at(5), other));
}

TEST(ImportMerge, ADryRunTellsWhatWouldChangeAndWritesNothing) {
  Folder f;
  const auto before = test::FolderBytes(f.dir);
  const test::ImportRun run = test::Import({"--dry-run", f.dir.string(), f.Csv(Changes)});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "  ID 101 FIGHTER 01: 1 rate\n"
            "  ID 102 FIGHTER 02: name to RENAMED TWO\n"
            "  ID 104 FIGHTER 04: 1 hours cell\n"
            "  ID 205 BAKER MARY: new, 1 hours cell, 1 rate\n"
            "firetrain-import: " +
                f.dir.string() +
                ": would add 1 fire fighter; would change 1 name, 2 hours cells and 2 "
                "rates (a dry run: nothing was written)\n");
  EXPECT_EQ(test::FolderBytes(f.dir), before);
  // Into a folder that is not there yet: all new, and the folder not made.
  const std::filesystem::path none = f.temp.path() / "none";
  const test::ImportRun fresh = test::Import({"--dry-run", none.string(), f.Csv(Changes)});
  EXPECT_EQ(fresh.status, 0) << fresh.err;
  EXPECT_NE(fresh.out.find("would add 4 fire fighters; would change 0 names, 3 hours cells and 2 "
                           "rates"),
            std::string::npos)
      << fresh.out;
  EXPECT_FALSE(std::filesystem::exists(none));
}

TEST(ImportMerge, ReplaceMakesTheSetOfTheFilesKeepingTheControlRecordCustomTitlesAndCounters) {
  Folder f;
  const Department& d = f.department;
  // A damaged set is no matter: it is not read.
  test::WriteFileBytes(f.dir / CurrentSet.summary, d.SummaryBytes().substr(0, 220 * 2));
  const std::string csv =
      f.Csv("id,name,month,level,category,hours\r\n205,BAKER MARY,7,I,1,1.0\r\n102,KEPT,,,,\r\n");
  const test::ImportRun run = test::Import({"--replace", f.dir.string(), csv});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "firetrain-import: " + f.dir.string() +
                         ": made the set anew: 2 fire fighters (it held 5), 1 hours cell and 0 "
                         "rates\n");
  const verify::RawSet set = test::CurrentRaw(f.dir);
  ASSERT_EQ(set.masters.size(), 2u);
  EXPECT_EQ(set.masters[0].id, 102);
  EXPECT_EQ(set.masters[0].name, PadText("KEPT", 20));
  EXPECT_EQ(RecordOf(f.File(CurrentSet.master), 510, 1), NewMaster("00102", "KEPT"));
  EXPECT_EQ(set.masters[1].id, 205);
  EXPECT_EQ(test::CellOf(set, 2, 1, 1, 7), 10);
  EXPECT_EQ(f.File(CurrentSet.summary), std::string(440, ' '));
  std::string counters = d.CounterBytes(5);
  counters = Replaced(counters, 0, test::Mbf(2) + test::Mbf(24) + test::Mbf(2));
  counters = Replaced(counters, 16, test::Mbf(2));
  EXPECT_EQ(f.File(CurrentSet.counters), counters);
  EXPECT_EQ(f.File(CurrentSet.control), ControlBytes);
  EXPECT_EQ(f.File(CurrentSet.custom), CustomBytes);
}

TEST(ImportMerge, ADepartmentThatCannotTakeAMergeIsToldAndLeftAsItIs) {
  const std::string hint =
      "; nothing was written (firetrain-check tells what is wrong, and --replace makes the set "
      "anew from the files)\n";
  struct Damage {
    std::string_view file;
    std::int64_t keep;  // bytes kept, or -1 to add a record, -2 to remove the file
    std::string told;
  };
  const std::vector<Damage> damages{
      {CurrentSet.summary, 4 * 220,
       "KWR28003.DAT holds 4 summary records, but master 5 (ID 105) "
       "needs record 5"},
      {CurrentSet.rates, 0,
       "KWR28005.DAT holds 0 pay-rate records, but master 1 (ID 101) needs "
       "record 1"},
      {CurrentSet.detail, 515 * 59 + 100,
       "KWR28002.DAT holds 59 detail records, but master 5 (ID 105) needs record 60"},
      {CurrentSet.detail, -1,
       "KWR28002.DAT holds 61 detail records, 1 more than its 5 masters own"},
      {CurrentSet.counters, -2, "EOD28.DAT is missing or empty beside the masters of KWR28001.DAT"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.told);
    Folder f;
    const std::filesystem::path file = f.dir / damage.file;
    std::string bytes = test::ReadFileBytes(file);
    if (damage.keep == -2) {
      std::filesystem::remove(file);
    } else {
      test::WriteFileBytes(file, damage.keep == -1
                                     ? bytes + RecordOf(bytes, 515, 1)
                                     : bytes.substr(0, static_cast<std::size_t>(damage.keep)));
    }
    const auto before = test::FolderBytes(f.dir);
    const test::ImportRun run = test::Import({f.dir.string(), f.Csv(Changes)});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "firetrain-import: " + damage.told + hint);
    EXPECT_EQ(test::FolderBytes(f.dir), before);
  }
}

TEST(ImportMerge, ARunAtWorkKeepsTheImportOutAndAReaderKeepsOutOnlyAWritingImport) {
  Folder f;
  const auto before = test::FolderBytes(f.dir);
  const std::string csv = f.Csv(Changes);
  const std::string told = "firetrain-import: " + f.dir.string() +
                           " is in use by another run (process " + std::to_string(::getpid()) +
                           "); nothing was written, import the files when that run has ended\n";
  {
    const DepartmentLock run = LockDepartment(f.dir, LockMode::Exclusive);
    for (const bool dry : {false, true}) {
      const test::ImportRun refused = dry ? test::Import({"--dry-run", f.dir.string(), csv})
                                          : test::Import({f.dir.string(), csv});
      EXPECT_EQ(refused.status, 1);
      EXPECT_EQ(refused.err, told);
    }
  }
  {
    const DepartmentLock reader = LockDepartment(f.dir, LockMode::Shared);
    const test::ImportRun refused = test::Import({f.dir.string(), csv});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, told);
    const test::ImportRun dry = test::Import({"--dry-run", f.dir.string(), csv});
    EXPECT_EQ(dry.status, 0) << dry.err;
  }
  EXPECT_EQ(test::FolderBytes(f.dir), before);
}

TEST(ImportMerge, AReplacementAStoppedRunLeftIsCompletedFirstAndADryRunSaysSo) {
  Folder f;
  // A restore stopped after its journal: its new pay-rate file goes in.
  const std::string restored = std::string(200 * 5, '7');
  test::WriteFileBytes(f.dir / "KWR28005.DAT.NEW", restored);
  test::WriteFileBytes(f.dir / ReplaceJournalFile,
                       "FIRETRAIN REPLACE 1\nKWR28005.DAT.NEW\tKWR28005.DAT\nEND\n");
  const std::string csv = f.Csv("id,name\r\n205,BAKER MARY\r\n");
  const test::ImportRun dry = test::Import({"--dry-run", f.dir.string(), csv});
  EXPECT_EQ(dry.status, 1);
  EXPECT_EQ(dry.err, "firetrain-import: " + f.dir.string() +
                         ": a replacement of its files was interrupted (REPLACE.JNL); start "
                         "firetrain there once, or import without --dry-run, to complete it\n");
  const test::ImportRun run = test::Import({f.dir.string(), csv});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "firetrain-import: " + f.dir.string() +
                         ": a replacement of its files that a stopped run left half done was "
                         "completed first\n");
  EXPECT_EQ(f.File(CurrentSet.rates).substr(0, restored.size()), restored);
  EXPECT_FALSE(std::filesystem::exists(f.dir / ReplaceJournalFile));
}

TEST(ImportMerge, EachFireFighterChangedOrAddedIsLoggedWithWhatTheImportTells) {
  Folder f;
  const test::ImportRun run = test::Import({f.dir.string(), f.Csv(Changes)});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> merged{
      "firetrain-import,101,import,FIGHTER 01,1 rate",
      "firetrain-import,102,import,FIGHTER 02,name to RENAMED TWO",
      "firetrain-import,104,import,FIGHTER 04,1 hours cell",
      "firetrain-import,205,import,,\"new, 1 hours cell, 1 rate\""};
  EXPECT_EQ(test::LoggedChanges(f.dir), merged);
  // A dry run, the same files again (nothing to change) and files with a
  // fault write nothing, and log nothing.
  const std::string faulty = "id,month,level,category,hours\r\n101,7,I,1,2.0\r\n101,7,IV,1,x\r\n";
  const struct {
    std::vector<std::string> args;
    int status;
  } nothing[] = {{{"--dry-run", f.dir.string(), f.Csv(Changes)}, 0},
                 {{f.dir.string(), f.Csv(Changes)}, 0},
                 {{f.dir.string(), test::Csv(f.temp.path() / "faulty.csv", faulty)}, 1}};
  for (const auto& c : nothing) {
    EXPECT_EQ(test::Import(c.args).status, c.status) << c.args[0];
    EXPECT_EQ(test::LoggedChanges(f.dir), merged) << c.args[0];
  }
  // A name with a letter beyond ASCII is written in UTF-8, once.
  ASSERT_EQ(test::Import({f.dir.string(), test::Csv(f.temp.path() / "renamed.csv",
                                                    "id,name\r\n103,M\xC3\x9CLLER ANN\r\n")})
                .status,
            0);
  EXPECT_EQ(test::LoggedChanges(f.dir).back(),
            "firetrain-import,103,import,FIGHTER 03,name to M\xC3\x9CLLER ANN");
  // --replace makes every fire fighter of the files anew.
  Folder anew;
  ASSERT_EQ(test::Import({"--replace", anew.dir.string(), anew.Csv(Changes)}).status, 0);
  EXPECT_EQ(
      test::LoggedChanges(anew.dir),
      (std::vector<std::string>{"firetrain-import,101,import,,\"new, 1 hours cell, 1 rate\"",
                                "firetrain-import,102,import,,new",
                                "firetrain-import,104,import,,\"new, 1 hours cell\"",
                                "firetrain-import,205,import,,\"new, 1 hours cell, 1 rate\""}));
}

TEST(ImportMerge, ALogThatCannotTakeTheChangesFailsTheRunWithTheDataChanged) {
  Folder f;
  std::filesystem::create_directory(f.dir / ChangeLogFile);
  const test::ImportRun run = test::Import({f.dir.string(), f.Csv(Changes)});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "firetrain-import: " + f.dir.string() +
                         ": added 1 fire fighter; changed 1 name, 2 hours cells and 2 rates\n");
  EXPECT_EQ(run.err, "firetrain-import: " + f.dir.string() +
                         ": the files are imported, but the log of changes lacks them: cannot "
                         "open CHANGES.CSV: Is a directory\n");
  EXPECT_EQ(RecordOf(f.File(CurrentSet.master), 510, 2).substr(5, 20), PadText("RENAMED TWO", 20));
}

}  // namespace
}  // namespace ft
