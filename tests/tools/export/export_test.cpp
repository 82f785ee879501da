// The CSV of hand-worked departments, byte for byte: both sets in one
// folder, both years, both forms.
#include <gtest/gtest.h>

#include "records/rates.h"
#include "tests/tools/export/export_support.h"

namespace ft {
namespace {

using test::Export;
using test::Fighter;
using test::RatesAll;

// The current set, in master order:
//   1  205  O"NEIL, PAT  rates 10.25, March 12.3456
//   2  150  COOK PAT     deleted
//   3   42  MÜLLER ANN   rates 0.0007 (stored as 007E-04), the name in Latin-1
//   4    7  BIG "Z" ZERO no hours at all; a quote and no comma in the name
// so the ID index runs 7, 42, 150, 205. Category 3 is titled "H,Z", 15 blank.
test::Department CurrentFighters() {
  std::array<float, 12> oneil = RatesAll(10.25f);
  oneil[static_cast<std::size_t>(TrainingMonth(3) - 1)] = 12.3456f;
  // Hours as {level, category, calendar month, tenths, prior year}.
  Fighter a{.id = 205, .name = "O\"NEIL, PAT", .current = oneil};
  a.hours = {{3, 15, 7, 999}, {1, 3, 10, 15}, {1, 20, 10, 7},
             {2, 1, 10, 10},  {2, 28, 3, 25}, {1, 3, 10, 40, true}};
  Fighter b{.id = 150,
            .name = "COOK PAT",
            .deleted = true,
            .current = RatesAll(10.00f),
            .hours = {{1, 1, 10, 50}, {1, 1, 10, 60, true}}};
  Fighter c{.id = 42,
            .name =
                "M\xDC"
                "LLER ANN",
            .current = RatesAll(0.0007f),
            .hours = {{1, 1, 1, 123}, {2, 14, 6, 5}, {3, 20, 12, 10, true}}};
  Fighter d{.id = 7, .name = "BIG \"Z\" ZERO", .current = RatesAll(8.50f)};
  return {.fighters = {a, b, c, d}};
}

// The history set beside it: one live fire fighter and one deleted.
test::Department HistoryFighters() {
  return {.fighters = {{.id = 9,
                        .name = "HIST ONE",
                        .current = RatesAll(20.00f),
                        .hours = {{1, 5, 8, 30}, {1, 5, 8, 11, true}}},
                       {.id = 3,
                        .name = "HIST GONE",
                        .deleted = true,
                        .current = RatesAll(20.00f),
                        .hours = {{1, 5, 8, 30}}}}};
}

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteCurrent(dir.path(), CurrentFighters());
    test::SetCategoryTitle(dir.path() / CurrentSet.control, 3, "H,Z ");
    test::SetCategoryTitle(dir.path() / CurrentSet.control, 15, "    ");
    HistoryFighters().WriteHistory(dir.path());
  }
  std::string Dir() const { return dir.path().string(); }
  test::TempDir dir;
};

// A --wide row: the hours of the categories named, 0.0 for the others.
std::string WideRow(const std::string& idAndName, const std::map<int, std::string>& hours,
                    const std::string& total, const std::string& amount) {
  std::string row = idAndName;
  for (int c = 1; c <= 28; ++c) {
    const auto it = hours.find(c);
    row += "," + (it == hours.end() ? std::string("0.0") : it->second);
  }
  return row + "," + total + "," + amount + "\r\n";
}

const std::string CellHeader = "id,name,month,level,category,title,hours,rate,amount\r\n";
const std::string Muller =
    "42,M\xC3\x9C"
    "LLER ANN";
const std::string Oneil = "205,\"O\"\"NEIL, PAT\"";

TEST_F(ExportTest, TheFixtureHoldsWhatTheCasesAreAbout) {
  // The rate of 0.0007 is stored in its exponent form, the name in Latin-1.
  const std::string rates = test::ReadFileBytes(dir.path() / CurrentSet.rates);
  EXPECT_EQ(rates.substr(2 * 200 + 5, 7), "007E-04");
  const std::string masters = test::ReadFileBytes(dir.path() / CurrentSet.master);
  EXPECT_EQ(masters.substr(2 * 510 + 5, 20), "M\xDCLLER ANN          ");
}

TEST_F(ExportTest, EveryFormOfBothSetsAndBothYears) {
  // Month by month from July, then level, then category; amounts rounded
  // half up to cents: 99.9 x 10.25 = 1023.975, 1.5 x 10.25 = 15.375,
  // 0.7 x 10.25 = 7.175, 2.5 x 12.3456 = 30.864, 12.3 x 0.0007 = 0.00861.
  const std::string currentCells =
      CellHeader +                                   //
      Muller + ",1,I,1,FIRE,12.3,0.0007,0.01\r\n" +  //
      Muller + ",6,II,14,OVHL,0.5,0.0007,0.00\r\n" + Oneil + ",7,III,15,,99.9,10.2500,1023.98\r\n" +
      Oneil + ",10,I,3,\"H,Z\",1.5,10.2500,15.38\r\n" + Oneil +
      ",10,I,20,RADO,0.7,10.2500,7.18\r\n" + Oneil + ",10,II,1,FIRE,1.0,10.2500,10.25\r\n" + Oneil +
      ",3,II,28,MISC,2.5,12.3456,30.86\r\n";
  const std::string wideHeader =
      "id,name,1 FIRE,2 EMS,\"3 H,Z\",4 RESC,5 PUMP,6 LADR,7 DRIV,8 SCBA,9 VENT,10 ROPE,"
      "11 WATR,12 FORC,13 SALV,14 OVHL,15,16 PREV,17 INVS,18 CMND,19 SAFE,20 RADO,21 HOSE,"
      "22 MEDC,23 CPR,24 TRNS,25 PHYS,26 WILD,27 TECH,28 MISC,hours,amount\r\n";
  const std::string historyWideHeader =
      "id,name,1 FIRE,2 EMS,3 HAZ,4 RESC,5 PUMP,6 LADR,7 DRIV,8 SCBA,9 VENT,10 ROPE,"
      "11 WATR,12 FORC,13 SALV,14 OVHL,15 INSP,16 PREV,17 INVS,18 CMND,19 SAFE,20 RADO,"
      "21 HOSE,22 MEDC,23 CPR,24 TRNS,25 PHYS,26 WILD,27 TECH,28 MISC,hours,amount\r\n";
  const struct {
    std::vector<std::string> options;
    std::string csv;
  } cases[] = {
      // The prior year at the prior rates (99.99 in every month).
      {{"--year", "prior"},
       CellHeader + Muller + ",12,III,20,RADO,1.0,99.9900,99.99\r\n" + Oneil +
           ",10,I,3,\"H,Z\",4.0,99.9900,399.96\r\n"},
      // Every live fire fighter, the one without hours too; the amount is
      // the sum of the cells' rounded cents (1087.65, not 1087.64).
      {{"--wide"},
       wideHeader + WideRow("7,\"BIG \"\"Z\"\" ZERO\"", {}, "0.0", "0.00") +
           WideRow(Muller, {{1, "12.3"}, {14, "0.5"}}, "12.8", "0.01") +
           WideRow(Oneil, {{1, "1.0"}, {3, "1.5"}, {15, "99.9"}, {20, "0.7"}, {28, "2.5"}}, "105.6",
                   "1087.65")},
      {{"--wide", "--year", "prior"},
       wideHeader + WideRow("7,\"BIG \"\"Z\"\" ZERO\"", {}, "0.0", "0.00") +
           WideRow(Muller, {{20, "1.0"}}, "1.0", "99.99") +
           WideRow(Oneil, {{3, "4.0"}}, "4.0", "399.96")},
      {{}, currentCells},
      {{"--set", "current", "--year", "current"}, currentCells},
      // The byte-order mark once, in front of the header, in either form.
      {{"--bom"}, "\xEF\xBB\xBF" + currentCells},
      {{"--set", "history", "--wide", "--bom"},
       "\xEF\xBB\xBF" + historyWideHeader + WideRow("9,HIST ONE", {{5, "3.0"}}, "3.0", "60.00")},
      // The history set: its own fire fighters, titles and rates.
      {{"--set", "history"}, CellHeader + "9,HIST ONE,8,I,5,PUMP,3.0,20.0000,60.00\r\n"},
      {{"--set", "history", "--year", "prior"},
       CellHeader + "9,HIST ONE,8,I,5,PUMP,1.1,99.9900,109.99\r\n"},
      {{"--set", "history", "--wide"},
       historyWideHeader + WideRow("9,HIST ONE", {{5, "3.0"}}, "3.0", "60.00")},
      {{"--wide", "--set", "history", "--year", "prior"},
       historyWideHeader + WideRow("9,HIST ONE", {{5, "1.1"}}, "1.1", "109.99")},
  };
  const auto before = test::FolderBytes(dir.path());
  for (const auto& c : cases) {
    std::vector<std::string> args = c.options;
    args.push_back(Dir());
    const test::ExportRun run = Export(args);
    std::string shown;
    for (const std::string& o : c.options) shown += o + " ";
    EXPECT_EQ(run.status, 0) << shown << run.err;
    EXPECT_EQ(run.err, "") << shown;
    EXPECT_EQ(run.out, c.csv) << shown;
  }
  // Nothing read is changed, and nothing is added.
  EXPECT_EQ(test::FolderBytes(dir.path()), before);
}

// Cells whose texts the data-entry programs never write: each read as the
// reports read it, 1E5 as 10000.0 hours (more than the walk keeps for a
// cell, so its record is read again), -01 as -0.1, .4 and 9E9 as none.
TEST_F(ExportTest, CellsOfOtherTextsAsTheReportsReadThem) {
  std::string detail = test::ReadFileBytes(dir.path() / CurrentSet.detail);
  detail.replace(7, 12, "1E5-01.4 9E9");  // O"NEIL's July, level I, categories 1 to 4
  test::WriteFileBytes(dir.path() / CurrentSet.detail, detail);
  const test::ExportRun cells = Export({Dir()});
  EXPECT_EQ(cells.status, 0) << cells.err;
  EXPECT_NE(cells.out.find(Oneil + ",7,I,1,FIRE,10000.0,10.2500,102500.00\r\n" + Oneil + ",7,I,2,"),
            std::string::npos)
      << cells.out;
  EXPECT_NE(cells.out.find(",-0.1,10.2500,-1.02\r\n" + Oneil + ",7,III,15,,99.9,"),
            std::string::npos)
      << cells.out;
  const test::ExportRun wide = Export({"--wide", Dir()});
  EXPECT_EQ(wide.status, 0) << wide.err;
  // Category 1 adds level II's 1.0 in October.
  EXPECT_NE(wide.out.find(Oneil + ",10001.0,-0.1,1.5,"), std::string::npos) << wide.out;
}

TEST_F(ExportTest, OnlyTheFirstCounterOneEntriesOfTheIndex) {
  // Counter 1 of 2 leaves BIG "Z" ZERO (7) and MÜLLER (42) in, O"NEIL (205) out.
  test::TempDir other;
  test::HistoryOptions options;
  options.counter1 = 2;
  test::WriteCurrent(other.path(), CurrentFighters(), options);
  const test::ExportRun run = Export({"--wide", other.path().string()});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string out = run.out.substr(run.out.find("\r\n") + 2);
  EXPECT_EQ(out, WideRow("7,\"BIG \"\"Z\"\" ZERO\"", {}, "0.0", "0.00") +
                     WideRow(Muller, {{1, "12.3"}, {14, "0.5"}}, "12.8", "0.01"));
}

}  // namespace
}  // namespace ft
