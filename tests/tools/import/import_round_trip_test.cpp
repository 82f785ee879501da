// A department exported and imported into an empty folder: the same hours,
// rates and names, the same printouts of the eight reports; and an import
// of the same files again changes nothing.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tests/support/harness.h"
#include "tests/tools/export/export_support.h"
#include "tests/tools/import/import_support.h"
#include "tests/verify/page_tables.h"
#include "tests/verify/verify_support.h"
#include "tools/check/check.h"
#include "tools/sample/sample.h"

namespace ft {
namespace {

using test::Export;
using test::Import;

// Each line of a CSV without quoted fields, with only the columns kept.
std::string Columns(const std::string& csv, std::size_t count) {
  std::vector<std::string> lines = test::CsvLines(csv);
  for (std::string& line : lines) {
    std::size_t at = 0;
    for (std::size_t k = 0; k < count && at != std::string::npos; ++k) {
      at = line.find(',', at == 0 && k == 0 ? 0 : at + 1);
    }
    if (at != std::string::npos) line.resize(at);
  }
  return test::JoinedCsv(lines);
}

// The wide form with the month it is read into, as a last column.
std::string WithMonth(const std::string& csv, int month) {
  std::vector<std::string> lines = test::CsvLines(csv);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i] += i == 0 ? ",month" : "," + std::to_string(month);
  }
  return test::JoinedCsv(lines);
}

// A report run from the report menu, with the keys the report takes: all
// personnel for a month, then one fire fighter (after an ID no one has)
// for another; the report by category for two months.
struct ReportRun {
  RunResult result;
  verify::Lines printed;
};

ReportRun RunReport(const std::filesystem::path& dir, int number, std::int64_t live,
                    std::int64_t unknown) {
  const verify::ReportKind& report = verify::Report(number);
  const verify::ReportDate date{"06", "30", "91"};
  const std::string single = verify::IdKeys(unknown) + verify::IdKeys(live) + "N";
  std::string keys;
  if (report.byIndividual) {
    keys = report.monthly ? "08YN03N" + single + "{F1}" : "YNN" + single + "N{F1}";
  } else {
    keys = report.monthly ? "08YN03N{F1}" : "YN";
  }
  test::Harness h(dir);
  const RunResult result = h.Run("RPTMENU", verify::MenuKeys(number, date) + keys);
  return {result, h.printer.lines};
}

// What firetrain-check finds wrong with the department: nothing, when it
// is sound.
std::string CheckFinds(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"firetrain-check"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out;
  std::ostringstream err;
  const int status = checker::RunCheck(static_cast<int>(argv.size()), argv.data(), out, err);
  return "status " + std::to_string(status) + ": " + out.str() + err.str();
}

class ImportRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    SampleOptions options;
    options.fighters = 260;
    options.deleted = 17;
    options.seed = 29;
    MakeSampleDepartment(original(), options);
    // One fire fighter without hours this year, whom only the roster names.
    const std::filesystem::path detail = original() / CurrentSet.detail;
    std::string bytes = test::ReadFileBytes(detail);
    idle = test::CurrentRaw(original()).masters[9];
    ASSERT_FALSE(idle.deleted);
    for (const int r : {1, 2, 5, 6, 9, 10}) {
      bytes.replace(static_cast<std::size_t>((12 * 9 + r - 1) * 515 + 7), 504, 504, '0');
    }
    test::WriteFileBytes(detail, bytes);
    for (const std::string year : {"current", "prior"}) {
      const test::ExportRun cells = Export({"--year", year, original().string()});
      const test::ExportRun wide = Export({"--year", year, "--wide", original().string()});
      ASSERT_EQ(cells.status, 0) << cells.err;
      ASSERT_EQ(wide.status, 0) << wide.err;
      // The sample's names hold no comma and no quote: its lines split at commas.
      ASSERT_EQ(wide.out.find('"'), std::string::npos);
      exported[year] = cells.out;
      exportedWide[year] = wide.out;
    }
  }

  std::filesystem::path original() const { return temp.path() / "original"; }
  std::string File(const std::string& name, const std::string& bytes) const {
    return test::Csv(temp.path() / name, bytes);
  }

  test::TempDir temp;
  verify::RawMaster idle;  // master 10, with no hours in the current year
  std::map<std::string, std::string> exported;
  std::map<std::string, std::string> exportedWide;
};

TEST_F(ImportRoundTrip, TheHoursRatesNamesAndReportsComeBackAndASecondImportChangesNothing) {
  const std::filesystem::path copy = temp.path() / "copy";
  // The roster: the wide form's id and name of every fire fighter, with
  // hours or without; then the hours of each year with their rates.
  const std::string roster = File("roster.csv", Columns(exportedWide["current"], 2));
  const std::string current = File("current.csv", exported["current"]);
  const std::string prior = File("prior.csv", exported["prior"]);
  const test::ImportRun first = Import({copy.string(), roster, current});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err, "");
  const test::ImportRun second = Import({"--year", "prior", copy.string(), prior});
  ASSERT_EQ(second.status, 0) << second.err;
  // The category titles are the department's own, which an import leaves
  // as they are (a new folder gets a blank control record): the copy takes
  // the original's.
  std::filesystem::copy_file(original() / CurrentSet.control, copy / CurrentSet.control,
                             std::filesystem::copy_options::overwrite_existing);

  for (const std::string year : {"current", "prior"}) {
    EXPECT_EQ(Export({"--year", year, copy.string()}).out, exported[year]) << year;
    EXPECT_EQ(Export({"--year", year, "--wide", copy.string()}).out, exportedWide[year]) << year;
  }
  // The masters are the live ones, under their IDs and names.
  const verify::RawSet was = test::CurrentRaw(original());
  const verify::RawSet now = test::CurrentRaw(copy);
  std::size_t live = 0;
  for (const verify::RawMaster& m : was.masters) {
    const std::int64_t n = test::MasterOf(now, m.id);
    if (m.deleted) {
      EXPECT_EQ(n, 0) << m.id;
      continue;
    }
    ++live;
    ASSERT_NE(n, 0) << m.id;
    EXPECT_EQ(now.masters[static_cast<std::size_t>(n - 1)].name, m.name);
    EXPECT_FALSE(now.masters[static_cast<std::size_t>(n - 1)].deleted);
  }
  EXPECT_EQ(now.masters.size(), live);
  EXPECT_EQ(exported["current"].find("\r\n" + std::to_string(idle.id) + ","), std::string::npos);
  EXPECT_NE(test::MasterOf(now, idle.id), 0);
  EXPECT_EQ(now.counter1, static_cast<std::int64_t>(live));

  // The eight reports print the same pages from either department.
  test::CopyCurrentToHistory(original());
  test::CopyCurrentToHistory(copy);
  EXPECT_EQ(CheckFinds({copy.string()}), "status 0: ");
  const std::int64_t someone = now.masters[live / 2].id;
  const std::int64_t noone = verify::UnknownId(was);
  for (int number = 1; number <= 8; ++number) {
    SCOPED_TRACE("report " + std::to_string(number));
    const ReportRun a = RunReport(original(), number, someone, noone);
    const ReportRun b = RunReport(copy, number, someone, noone);
    const std::vector<std::string> started{"RPTMENU", std::string(verify::Report(number).program),
                                           "RPTMENU"};
    EXPECT_EQ(a.result.started, started) << a.result.message;
    EXPECT_EQ(b.result.started, started) << b.result.message;
    EXPECT_GT(a.printed.size(), 60u);
    EXPECT_EQ(verify::FirstDifference(b.printed, a.printed), "");
  }

  // The same files again: nothing to change, not a byte written.
  const auto before = test::FolderBytes(copy);
  for (const auto& args : std::vector<std::vector<std::string>>{
           {copy.string(), roster, current},
           {"--merge", "--year", "prior", copy.string(), prior}}) {
    const test::ImportRun again = Import(args);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("holds what the files give already; nothing was written"),
              std::string::npos)
        << again.out;
  }
  EXPECT_EQ(test::FolderBytes(copy), before);

  // Merged into the department it came from, with a new fire fighter and a
  // new name, the department stays sound.
  const std::string more = File(
      "more.csv", "id,name,month,level,category,hours,rate\r\n" + std::to_string(noone) +
                      ",NEW HAND,7,I,1,2.5,20\r\n" + std::to_string(someone) + ",RENAMED,,,,,\r\n");
  const test::ImportRun merged = Import({original().string(), more});
  EXPECT_EQ(merged.status, 0) << merged.err;
  EXPECT_NE(merged.out.find("added 1 fire fighter; changed 1 name, 1 hours cell and 1 rate"),
            std::string::npos)
      << merged.out;
  EXPECT_EQ(CheckFinds({"--set", "current", original().string()}), "status 0: ");
}

TEST_F(ImportRoundTrip, TheWideFormBringsBackEachCategorysHoursOfTheYearInTheMonthItNames) {
  const std::filesystem::path copy = temp.path() / "wide";
  for (const std::string year : {"current", "prior"}) {
    const std::string file = File(year + ".csv", WithMonth(exportedWide[year], 9));
    const test::ImportRun run = Import({"--year", year, copy.string(), file});
    ASSERT_EQ(run.status, 0) << run.err;
  }
  std::filesystem::copy_file(original() / CurrentSet.control, copy / CurrentSet.control,
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(CheckFinds({"--set", "current", copy.string()}), "status 0: ");
  // The wide form carries no rates: everything but the amounts comes back.
  for (const std::string year : {"current", "prior"}) {
    const std::string back = Export({"--year", year, "--wide", copy.string()}).out;
    EXPECT_EQ(Columns(back, 31), Columns(exportedWide[year], 31)) << year;
  }
  // Every hour is in September, at level I.
  const verify::RawSet now = test::CurrentRaw(copy);
  const std::string cells = Export({copy.string()}).out;
  for (const std::string& line : test::CsvLines(cells)) {
    if (line.starts_with("id,")) continue;
    EXPECT_NE(line.find(",9,I,"), std::string::npos) << line;
  }
  // Each fire fighter's category total of the year in one cell.
  const verify::RawSet was = test::CurrentRaw(original());
  std::int64_t from = 1;
  while (was.masters[static_cast<std::size_t>(from - 1)].deleted) ++from;
  const verify::RawMaster& m = was.masters[static_cast<std::size_t>(from - 1)];
  const std::int64_t to = test::MasterOf(now, m.id);
  ASSERT_NE(to, 0);
  for (int category = 1; category <= 28; ++category) {
    int total = 0;
    for (int level = 1; level <= 3; ++level) {
      for (int month = 1; month <= 12; ++month) {
        total += test::CellOf(was, from, level, category, month);
      }
    }
    EXPECT_EQ(test::CellOf(now, to, 1, category, 9), total) << category;
  }
}

}  // namespace
}  // namespace ft
