// CSV as people and spreadsheets write it: quoted fields, a byte-order
// mark, CR LF or LF line ends, blank lines at the end, blanks around the
// values, columns in any order, the export's own columns, UTF-8 names.
#include <gtest/gtest.h>

#include "records/format.h"
#include "tests/tools/import/import_support.h"

namespace ft {
namespace {

// One file and the single cell it must come to. Each case gives one fire fighter, ID 205, and
// hours in one cell, because the test below expects exactly one master and adds up the hours to
// see that there are no others.
struct CsvCase {
  const char* label;
  std::string csv;
  std::string name;  // as stored, Latin-1, before its padding to 20
  // The month is the calendar month as the file has it; tenths is the hours times ten, so 1.5 in
  // the file is 15 here.
  int level, category, month, tenths;
  std::int64_t rate;  // of the month, in ten-thousandths; -1: no rate given
};

// In the wide form the category comes from the heading: 4.5 under 3 HAZM with month 10 and level
// II is category 3 with 45 tenths, and the rate 12 is 120000.
const std::vector<CsvCase>& Cases() {
  static const std::vector<CsvCase> cases{
      {"a spreadsheet's file: byte-order mark, CR LF, a quoted name with a comma",
       "\xEF\xBB\xBFid,name,month,level,category,hours,rate\r\n"
       "205,\"BAKER, MARY\",7,I,3,1.5,18.25\r\n",
       "BAKER, MARY", 1, 3, 7, 15, 182500},
      {"every field quoted, the header as well",
       "\"id\",\"name\",\"month\",\"level\",\"category\",\"hours\",\"rate\"\r\n"
       "\"205\",\"BAKER MARY\",\"12\",\"III\",\"28\",\"99.9\",\"99.9999\"\r\n",
       "BAKER MARY", 3, 28, 12, 999, 999999},
      {"written by hand: LF, blanks after the commas, blank lines at the end",
       "id, name ,month, level,category, hours\n205,BAKER MARY, 1, II , 15 , 0.5\n\n\n",
       "BAKER MARY", 2, 15, 1, 5, -1},
      {"no line end after the last row",
       "name,id,month,level,category,hours\r\nBAKER MARY,205,6,I,1,8", "BAKER MARY", 1, 1, 6, 80,
       -1},
      {"columns in another order, blank rows between",
       "hours,category,level,month,name,id\r\n\r\n,,,,,\r\n2.5,14,II,9,BAKER MARY,205\r\n\r\n",
       "BAKER MARY", 2, 14, 9, 25, -1},
      {"the export's own columns, title and amount not read",
       "id,name,month,level,category,title,hours,rate,amount\r\n"
       "205,BAKER MARY,7,I,3,\"HAZ,M\",1.5,18.2500,27.38\r\n",
       "BAKER MARY", 1, 3, 7, 15, 182500},
      {"a doubled quote, blanks around a quoted field",
       "id,name,month,level,category,hours\r\n205 , \"O\"\"BRIEN PAT\" ,7,I,3, \"1.5\"\r\n",
       "O\"BRIEN PAT", 1, 3, 7, 15, -1},
      {"UTF-8 names in Latin-1, trailing blanks dropped",
       "id,name,month,level,category,hours\r\n205,M\xC3\x9CLLER J\xC3\x96RG   ,7,I,3,1.5\r\n",
       "M\xDCLLER J\xD6RG", 1, 3, 7, 15, -1},
      {"leading zeros, trailing zero decimals",
       "id,name,month,level,category,hours,rate\r\n00205,BAKER MARY,07,I,03,1.50,18.250000\r\n",
       "BAKER MARY", 1, 3, 7, 15, 182500},
      {"the wide form with a month and a level, empty cells giving nothing",
       "id,name,month,level,1 FIRE,3 HAZM,5,rate\r\n205,BAKER MARY,10,II,,4.5,,12\r\n",
       "BAKER MARY", 2, 3, 10, 45, 120000},
      {"the wide form without a level column: level I, its total not read",
       "id,name,3 HAZM,hours,amount,month\r\n205,BAKER MARY,4.5,999.9,12.00,10\r\n", "BAKER MARY",
       1, 3, 10, 45, -1},
      {"a quoted field over two lines in a column that is not read",
       "id,name,title,month,level,category,hours\r\n205,BAKER MARY,\"TWO\r\nLINES\",7,I,3,1.5\r\n",
       "BAKER MARY", 1, 3, 7, 15, -1},
      {"the header in capitals, an empty heading over empty fields",
       "ID,Name,Month,LEVEL,Category,Hours,\r\n205,BAKER MARY,7,I,3,1.5,\r\n", "BAKER MARY", 1, 3,
       7, 15, -1},
      {"a name given in the roster, the hours in the same file without it",
       "id,name,month,level,category,hours\r\n205,BAKER MARY,,,,\r\n205,,7,I,3,1.5\r\n",
       "BAKER MARY", 1, 3, 7, 15, -1},
  };
  return cases;
}

TEST(ImportCsv, FilesAsPeopleAndSpreadsheetsWriteThemAreRead) {
  for (const CsvCase& c : Cases()) {
    SCOPED_TRACE(c.label);
    test::TempDir temp;
    // The folder is not there yet: the import makes it, so the set read back holds only what this
    // file gave.
    const std::filesystem::path dir = temp.path() / "dept";
    const test::ImportRun run =
        test::Import({dir.string(), test::Csv(temp.path() / "f.csv", c.csv)});
    // ASSERT leaves the whole test, so the cases after a failed one are not run.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const verify::RawSet set = test::CurrentRaw(dir);
    ASSERT_EQ(set.masters.size(), 1u);
    EXPECT_EQ(set.masters[0].id, 205);
    // The comparison is by Latin-1 bytes: the two bytes C3 9C of a UTF-8 name must have become the
    // one byte DC.
    EXPECT_EQ(set.masters[0].name, PadText(c.name, 20));
    EXPECT_EQ(test::CellOf(set, 1, c.level, c.category, c.month), c.tenths);
    // Nothing else: the hours of the one cell are all the year's hours.
    std::int64_t all = 0;
    // Hours that landed in a second cell as well would make the sum larger than the cell checked
    // above. Records and cells are both counted from 1.
    for (std::int64_t r = 1; r <= 12; ++r) {
      for (int k = 1; k <= 168; ++k) all += set.Cell(r, k);
    }
    EXPECT_EQ(all, c.tenths);
    // Rates are asked for by the month's place in the training year, hours by the calendar month,
    // so only the rate needs this conversion.
    const int m = verify::TrainingYearMonth(c.month);
    // The -1 of a case without a rate turns into the 0 such a month has in a new department.
    EXPECT_EQ(set.CurrentRate(1, m), c.rate < 0 ? 0 : c.rate);
    EXPECT_EQ(set.PriorRate(1, m), 0);
  }
}

TEST(ImportCsv, PriorYearHoursAndRatesGoIntoThePriorYearRecords) {
  test::TempDir temp;
  const std::filesystem::path dir = temp.path() / "dept";
  const std::string csv =
      "id,name,month,level,category,hours,rate\r\n205,BAKER MARY,3,II,20,7.5,21.125\r\n";
  const test::ImportRun run =
      test::Import({"--year", "prior", dir.string(), test::Csv(temp.path() / "f.csv", csv)});
  ASSERT_EQ(run.status, 0) << run.err;
  const verify::RawSet set = test::CurrentRaw(dir);
  // 7.5 hours are 75 tenths. The last argument picks the prior year; the same cell of the current
  // year must stay at 0, or the hours went into both.
  EXPECT_EQ(test::CellOf(set, 1, 2, 20, 3, true), 75);
  EXPECT_EQ(test::CellOf(set, 1, 2, 20, 3, false), 0);
  // 21.125 is 211250 ten-thousandths, so its third decimal must survive.
  EXPECT_EQ(set.PriorRate(1, verify::TrainingYearMonth(3)), 211250);
  EXPECT_EQ(set.CurrentRate(1, verify::TrainingYearMonth(3)), 0);
}

}  // namespace
}  // namespace ft
