// Exit statuses: 2 for a command line refused, 1 for a folder that is not a
// department or a file that cannot be read, each with its message on
// standard error, nothing on standard output and nothing changed or created.
#include <gtest/gtest.h>

#include <functional>

#include "storage/replace.h"
#include "tests/tools/export/export_support.h"

namespace ft {
namespace {

using test::Export;
using test::RatesAll;

// Three masters in an order unlike that of their IDs: 205 is master 1, the deleted 150 is master 2
// and 101 is master 3, so the first entry of the ID index names master 3. The fault cases count on
// this order and on the last master being live: a cut at the end of a file then hits a master that
// the export has to read.
test::Department Fighters() {
  return {
      .fighters = {
          {.id = 205, .name = "BAKER MARY", .current = RatesAll(10.0f), .hours = {{1, 3, 10, 20}}},
          {.id = 150,
           .name = "COOK PAT",
           .deleted = true,
           .current = RatesAll(10.0f),
           .hours = {{1, 1, 10, 50}}},
          {.id = 101, .name = "ADAMS JOHN", .current = RatesAll(12.0f), .hours = {{2, 8, 1, 15}}}}};
}

// Takes bytes off the end of a file, at most as many as it holds, since the subtraction is
// unsigned. The callers count in records: 13 bytes for an ID index entry, 510 for a master, 515
// for a detail record and 200 for a pay-rate record. A cut of 1 byte leaves the last record
// incomplete.
void CutFile(const std::filesystem::path& path, std::uintmax_t bytes) {
  std::filesystem::resize_file(path, std::filesystem::file_size(path) - bytes);
}

// A department that can be exported is in place for each case, so the refusal has to come from the
// arguments: a value or an option not known, an option given twice, no folder or two of them.
TEST(ExportCommandLine, RefusedOptionsEndWithStatusTwoAndSayWhy) {
  test::TempDir dir;
  test::WriteCurrent(dir.path(), Fighters());
  const std::string d = dir.path().string();
  const struct {
    std::vector<std::string> args;
    std::string said;
  } cases[] = {
      {{"--set", "backup", d}, "--set"},
      {{"--year", "history", d}, "--year"},
      {{"--year", d}, "DIR"},
      {{"--set", "history", "--set", "current", d}, "--set"},
      {{"--long", d}, "--long"},
      {{"-w", d}, "-w"},
      {{}, "DIR"},
      {{d, d}, d},
  };
  for (const auto& c : cases) {
    const test::ExportRun run = Export(c.args);
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    EXPECT_NE(run.err.find("firetrain-export: "), std::string::npos) << shown << run.err;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << shown << run.err;
    // The usage goes to standard error along with the reason; for --help the next test expects it
    // on standard output.
    EXPECT_NE(run.err.find("usage: firetrain-export"), std::string::npos) << shown << run.err;
  }
}

// Help needs no folder beside it. rfind with position 0 can match only at the start of the text,
// so the check asks that the output begin with the usage and leaves open what follows.
TEST(ExportCommandLine, HelpShowsTheUsageAndEndsWithStatusZero) {
  for (const std::string option : {"--help", "-h"}) {
    const test::ExportRun run = Export({option});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(
        run.out.rfind("usage: firetrain-export [--set current|history] [--year current|prior]\n"
                      "                        [--wide] [--bom] DIR\n",
                      0),
        0u)
        << run.out;
  }
}

TEST(ExportFaults, AFolderThatIsNoDepartmentOrAFileThatCannotBeReadEndWithStatusOne) {
  using Damage = std::function<void(const std::filesystem::path&)>;
  // Three masters make 3 index entries, 36 detail records and 3 pay-rate records, and the numbers
  // in the messages follow from that. Master 3 owns detail records 12 x 2 + 1 = 25 to 36, so a cut
  // of 515 bytes leaves 35 and its group incomplete. A cut of 1 byte turns the 600 bytes of pay
  // rates into 599, which hold 2 whole records.
  const struct {
    const char* what;
    bool department;  // start from the department, or from an empty folder
    // Null where nothing has to be damaged, as when the fault lies in the folder name or the
    // options.
    Damage damage;
    std::vector<std::string> options;
    std::string dirName;  // the folder given, relative to the one made
    // Only a part of the message, since the whole can also hold the path of the temporary folder.
    std::string said;
  } cases[] = {
      {"no such folder", false, nullptr, {}, "nowhere", "nowhere: no such folder"},
      {"a folder name that would act on the terminal",
       false,
       nullptr,
       {},
       "no\x1b]0;title\x07where\n",
       "no\\x1b]0;title\\x07where\\n: no such folder\n"},
      {"a file", true, nullptr, {}, "KWR28001.DAT", "KWR28001.DAT: not a folder"},
      {"an empty folder", false, nullptr, {}, "", "is not a department"},
      {"no history set", true, nullptr, {"--set", "history"}, "", "holds no history set"},
      {"the detail file missing",
       true,
       [](const auto& d) { std::filesystem::remove(d / "KWR28002.DAT"); },
       {},
       "",
       "KWR28002.DAT is missing"},
      {"the pay rates missing",
       true,
       [](const auto& d) { std::filesystem::remove(d / "KWR28005.DAT"); },
       {"--wide"},
       "",
       "KWR28005.DAT is missing"},
      {"the ID index missing",
       true,
       [](const auto& d) { std::filesystem::remove(d / "KWR28001.IDX"); },
       {},
       "",
       "KWR28001.IDX is missing"},
      {"a folder in place of the detail file",
       true,
       [](const auto& d) {
         // The name has to stay taken: without the folder made here, this would be the case of the
         // missing detail file again.
         std::filesystem::remove(d / "KWR28002.DAT");
         std::filesystem::create_directory(d / "KWR28002.DAT");
       },
       {},
       "",
       "KWR28002.DAT is not a plain file"},
      {"no control record",
       true,
       [](const auto& d) { std::filesystem::resize_file(d / "KWR28000.DAT", 0); },
       {},
       "",
       "KWR28000.DAT holds no control record"},
      {"the counters lost",
       true,
       [](const auto& d) { std::filesystem::resize_file(d / "EOD28.DAT", 0); },
       {},
       "",
       "EOD28.DAT holds no end-of-data counters"},
      {"counter 1 above the index",
       true,
       [](const auto& d) { CutFile(d / "KWR28001.IDX", 13); },
       {},
       "",
       "KWR28001.IDX holds 2 entries, but counter 1 of EOD28.DAT is 3"},
      {"an index entry beyond the masters",
       true,
       [](const auto& d) { CutFile(d / "KWR28001.DAT", 510); },
       {},
       "",
       "KWR28001.IDX: entry 1 names master 3, but KWR28001.DAT holds 2 masters"},
      {"the detail file cut inside the last group",
       true,
       [](const auto& d) { CutFile(d / "KWR28002.DAT", 515); },
       {"--year", "prior"},
       "",
       "KWR28002.DAT holds 35 records, but master 3 owns records 25-36"},
      {"the pay rates cut short",
       true,
       [](const auto& d) { CutFile(d / "KWR28005.DAT", 1); },
       {},
       "",
       "KWR28005.DAT holds 2 pay-rate records, but master 3 needs record 3"},
      {"an interrupted replacement",
       true,
       [](const auto& d) { test::WriteFileBytes(d / ReplaceJournalFile, "KWR28001.TMP\n"); },
       {},
       "",
       "REPLACE.JNL"},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    if (c.department) test::WriteCurrent(dir.path(), Fighters());
    if (c.damage) c.damage(dir.path());
    // Taken after the damage, so that the comparison at the end shows what the run did and not
    // what the case set up. A journal left by an interrupted replacement has to stay as it is too.
    const auto before = test::FolderBytes(dir.path());
    std::vector<std::string> args = c.options;
    args.push_back((dir.path() / c.dirName).string());
    const test::ExportRun run = Export(args);
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_EQ(run.err.rfind("firetrain-export: ", 0), 0u) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << c.what << ": " << run.err;
    EXPECT_EQ(test::FolderBytes(dir.path()), before) << c.what;
  }
}

TEST(ExportFaults, ADeletedMasterNeedsNoDetailOrRates) {
  // The last master is deleted and has lost its detail group and its pay
  // rates: the others are exported as they stand.
  test::TempDir dir;
  test::Department department = Fighters();
  // As master 4 it owns the last records of the detail and pay-rate files, so cuts from the end
  // reach no other master.
  department.fighters.push_back({.id = 300,
                                 .name = "DAVIS LEE",
                                 .deleted = true,
                                 .current = RatesAll(10.0f),
                                 .hours = {{1, 1, 10, 70}}});
  test::WriteCurrent(dir.path(), department);
  // A master has 12 detail records of 515 bytes and one pay-rate record of 200, so the two cuts
  // remove exactly what belongs to master 4. Its master record and its index entry stay.
  CutFile(dir.path() / "KWR28002.DAT", 12 * 515);
  CutFile(dir.path() / "KWR28005.DAT", 200);
  const test::ExportRun run = Export({dir.path().string()});
  EXPECT_EQ(run.status, 0) << run.err;
  // Rows come by ID and not by master: 101 is master 3 and stands first. Its 15 tenths at 12.00
  // give 1.5 x 12 = 18.00. COOK PAT, deleted with all records in place, is left out like DAVIS
  // LEE.
  EXPECT_EQ(run.out,
            "id,name,month,level,category,title,hours,rate,amount\r\n"
            "101,ADAMS JOHN,1,II,8,SCBA,1.5,12.0000,18.00\r\n"
            "205,BAKER MARY,10,I,3,HAZ,2.0,10.0000,20.00\r\n");
}

}  // namespace
}  // namespace ft
