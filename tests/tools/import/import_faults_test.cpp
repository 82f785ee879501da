// Files with faults: each told as FILE:LINE: column: what is wrong, all of
// them, and nothing written, with exit status 1.
#include <gtest/gtest.h>

#include "tests/support/department.h"
#include "tests/tools/export/export_support.h"
#include "tests/tools/import/import_support.h"

namespace ft {
namespace {

// Imports CSV files that hold faults and checks the exit status, the output and the lines told.
// HeaderCases, FieldCases and FileCases pair a file's bytes with the start of the fault line
// expected; Cases joins them, and the first test runs each pair against a department and against a
// folder that does not exist. The later tests compare the whole error text of dry runs over chosen
// files. Lines cuts that text at its line feeds and drops whatever follows the last one, so a line
// counts only when it is ended.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(text.substr(at, end - at));
  }
  return lines;
}

// A department of IDs 101 to 105 whose master 3 (ID 103) is marked deleted
// and whose master 5 has ID 101 as well.
test::Department FaultDepartment() {
  test::Department d = test::Department::Numbered(5);
  // Index 2 is master 3. Its ID 103 stays in the file, so a row for 103 meets a deleted master and
  // not an unknown ID.
  d.fighters[2].deleted = true;
  // Master 5 gives up ID 105 and shares 101 with master 1, which makes 101 ambiguous: the "belongs
  // to 2 masters" case.
  d.fighters[4].id = 101;
  return d;
}

// Seven columns, so a row needs six commas. A row such as 205,X,7,I,3,1.5, ends in a comma because
// its rate is empty, which is no fault.
const char* const Cells = "id,name,month,level,category,hours,rate\r\n";

std::string Row(const std::string& row) { return std::string(Cells) + row + "\r\n"; }

// Faults of the header.
std::vector<std::pair<std::string, std::string>> HeaderCases() {
  // Headings match whatever their case, and category columns match by number alone, so "5" and "05
  // PUMP" are the same column. Faults of the file as a whole, such as an absent header row, carry
  // no line number. The UTF-16 bytes need the explicit length 6, since a plain literal would end
  // at its first NUL.
  return {
      // The header.
      {"id,name,rank\r\n", "f.csv:1: rank: not a column the import reads (it reads id, name,"},
      {"id,name;month\r\n205,X;7\r\n", "f.csv:1: name;month: not a column the import reads"},
      {"id,name,NAME\r\n", "f.csv:1: NAME: a second name column (column 2 is one)"},
      {"name,month,level,category,hours\r\n", "f.csv:1: id: missing: every file names"},
      {"id,month,level,hours\r\n", "f.csv:1: category: missing: a file of hours cells"},
      {"id,name,1 FIRE,2\r\n", "f.csv:1: month: missing: a file with a column per category"},
      {"id,rate\r\n", "f.csv:1: month: missing: a rate is the rate of a month"},
      {"id,month,29 XTRA\r\n", "f.csv:1: 29 XTRA: not a category's column: categories are 1 to 28"},
      {"id,month,5,05 PUMP\r\n", "f.csv:1: 05 PUMP: a second column for category 5 (column 3"},
      {"id,month,category,5\r\n", "f.csv:1: category: a category column cannot stand beside"},
      {"\"id\",\"na\"me\"\r\n", "f.csv:1: header: text behind the closing double quote"},
      {"", "f.csv: the file holds no header row"},
      {"\r\n\r\n", "f.csv: the file holds no header row"},
      {std::string("\xFF\xFEi\0d\0", 6), "f.csv: the file is UTF-16 text; save it as CSV in UTF-8"},
  };
}

// Faults of the fields of a row.
std::vector<std::pair<std::string, std::string>> FieldCases() {
  // Each file holds exactly one fault and is otherwise valid, because the test accepts only one
  // fault line. Many values sit just past a limit: 0 and 29 for categories 1 to 28, 100 for hours
  // up to 99.9, a name of 21 letters where 20 fit. A field of blanks or a tab counts as missing,
  // but a byte that is not UTF-8 counts as given.
  return {
      // The fields of a row.
      {Row("0,X,7,I,3,1.5,"), "f.csv:2: id: \"0\" is not an ID number (a whole number from 1 to"},
      {Row("100000,X,7,I,3,1.5,"), "f.csv:2: id: \"100000\" is not an ID number"},
      {Row("12a,X,7,I,3,1.5,"), "f.csv:2: id: \"12a\" is not an ID number"},
      {Row("205.0,X,7,I,3,1.5,"), "f.csv:2: id: \"205.0\" is not an ID number"},
      {Row(",X,7,I,3,1.5,"), "f.csv:2: id: missing"},
      {Row("205,X,13,I,3,1.5,"), "f.csv:2: month: \"13\" is not a month (1 for January"},
      {Row("205,X,0,I,3,1.5,"), "f.csv:2: month: \"0\" is not a month"},
      {Row("205,X,7,IV,3,1.5,"), "f.csv:2: level: \"IV\" is not a level (I, II or III)"},
      {Row("205,X,7,i,3,1.5,"), "f.csv:2: level: \"i\" is not a level"},
      {Row("205,X,7,I,29,1.5,"), "f.csv:2: category: \"29\" is not a category (1 to 28)"},
      {Row("205,X,7,I,0,1.5,"), "f.csv:2: category: \"0\" is not a category"},
      {Row("205,X,7,I,3,100,"), "f.csv:2: hours: \"100\" is more than the 99.9 hours a cell holds"},
      {Row("205,X,7,I,3,1.25,"), "f.csv:2: hours: \"1.25\" has more than one decimal"},
      {Row("205,X,7,I,3,-1,"), "f.csv:2: hours: \"-1\" is not a number of hours"},
      {Row("205,X,7,I,3,\"1,5\","), "f.csv:2: hours: \"1,5\" is not a number of hours"},
      {Row("205,X,7,I,3,1e1,"), "f.csv:2: hours: \"1e1\" is not a number of hours"},
      {Row("205,X,7,I,3,.,"), "f.csv:2: hours: \".\" is not a number of hours"},
      {Row("205,X,7,I,3,1.5,100"), "f.csv:2: rate: \"100\" is more than 99.9999, the largest rate"},
      {Row("205,X,7,I,3,1.5,1.23456"), "f.csv:2: rate: \"1.23456\" has more than four decimals"},
      {Row("205,X,7,I,3,1.5,$12"), "f.csv:2: rate: \"$12\" is not a rate"},
      {Row("205,ABCDEFGHIJKLMNOPQRSTU,7,I,3,1.5,"),
       "f.csv:2: name: \"ABCDEFGHIJKLMNOPQRSTU\" has 21 characters, more than the 20 a name holds"},
      {Row("205,EUR \xE2\x82\xAC,7,I,3,1.5,"),
       "f.csv:2: name: \"EUR \xE2\x82\xAC\" holds the character U+20AC, which a name cannot"},
      {Row("205,M\xDCLLER,7,I,3,1.5,"), "f.csv:2: name: not UTF-8 (save the file as CSV in UTF-8)"},
      {Row("205,\"TWO\r\nLINES\",7,I,3,1.5,"),
       "f.csv:2: name: \"TWO\\r\\nLINES\" holds the control character U+000D"},
      {Row("205,A\tB,7,I,3,1.5,"), "f.csv:2: name: \"A\\tB\" holds the control character U+0009"},
      {Row("205,X,7,I,3"), "f.csv:2: hours: missing: the row has 5 fields where the header has 7"},
      {Row("205,X,7,I,3,1.5,,"), "f.csv:2: column 8: the row has 8 fields where the header has 7"},
      {Row("205,\"X,7,I,3,1.5,"), "f.csv:2: name: a field in double quotes that is never closed"},
      {Row("205,\"X\"Y,7,I,3,1.5,"), "f.csv:2: name: text behind the closing double quote"},
      {Row("205,X\"Y,7,I,3,1.5,"), "f.csv:2: name: a double quote inside a field that does not"},
      {Row("205,X\rY,7,I,3,1.5,"), "f.csv:2: name: a carriage return that does not end a line"},
      {Row("205,X,7,,3,1.5,"), "f.csv:2: level: missing"},
      {Row("205,X,7, ,3,1.5,"), "f.csv:2: level: missing"},
      {Row("205,X,7,I,\t,1.5,"), "f.csv:2: category: missing"},
      {Row("205,X,7,I,3, ,"), "f.csv:2: hours: missing"},
      {Row("205,X,7,\xFF,3,1.5,"), "f.csv:2: level: not UTF-8"},  // given, not missing
      {Row("205,X,,,,,12.5"), "f.csv:2: month: missing"},
      {"id,name,month,5\r\n205,X,,1.5\r\n", "f.csv:2: month: missing"},
      {"id,name,month,level,5\r\n205,X,7,,1.5\r\n", "f.csv:2: level: missing"},
      {"id,name,month,5 PUMP\r\n205,X,7,100\r\n", "f.csv:2: 5 PUMP: \"100\" is more than the 99.9"},
      {"id,name,\r\n205,X,Y\r\n", "f.csv:2: column 3: a value in a column without a heading"},
  };
}

// Faults across lines, values given twice, and the IDs against the department.
std::vector<std::pair<std::string, std::string>> FileCases() {
  return {
      // A field over two lines moves the lines that follow.
      {"id,name,title\r\n205,X,\"TWO\r\nLINES\"\r\n0,Y,\r\n", "f.csv:4: id: \"0\" is not an ID"},
      // A value given twice, differently.
      {Row("205,X,7,I,3,1.5,\r\n205,X,7,I,3,2,"),
       "f.csv:3: hours: ID 205, month 7, level I, category 3 is given 2.0 hours here and 1.5 at "
       "f.csv:2"},
      {Row("205,X,7,I,3,1.5,18.25\r\n205,X,7,I,4,1.5,18.5"),
       "f.csv:3: rate: ID 205, month 7 is given the rate 18.5000 here and 18.2500 at f.csv:2"},
      {"id,name\r\n205,BAKER MARY\r\n205,BAKER MARIE\r\n",
       "f.csv:3: name: ID 205 is given the name \"BAKER MARIE\" here and \"BAKER MARY\" at "
       "f.csv:2"},
      // The IDs against the department.
      {"id,month,level,category,hours\r\n999,7,I,3,1.5\r\n",
       "f.csv:2: id: ID 999 is not a fire fighter of the department; a file with a name column "
       "adds"},
      {"id,name\r\n103,X\r\n", "f.csv:2: id: ID 103 belongs to a master marked deleted"},
      {"id,name\r\n101,X\r\n", "f.csv:2: id: ID 101 belongs to 2 masters of the department"},
  };
}

// Each file's one fault: the start of the line that tells it, with "f.csv"
// for the file's name as given.
const std::vector<std::pair<std::string, std::string>>& Cases() {
  // Built once, at the first call, by a lambda called on the spot; being static, the list outlives
  // the reference returned.
  static const std::vector<std::pair<std::string, std::string>> cases = [] {
    std::vector<std::pair<std::string, std::string>> all;
    for (auto part : {HeaderCases(), FieldCases(), FileCases()}) {
      all.insert(all.end(), part.begin(), part.end());
    }
    return all;
  }();
  return cases;
}

TEST(ImportFaults, EachFaultIsToldAtItsPlaceAndNothingIsWritten) {
  test::TempDir temp;
  const std::filesystem::path dept = temp.path() / "dept";
  std::filesystem::create_directory(dept);
  FaultDepartment().Write(dept);
  // One department serves all the cases, so its bytes are taken once, before the first import, and
  // compared after each case.
  const auto before = test::FolderBytes(dept);
  // Only named here, never created: the import must leave it absent.
  const std::filesystem::path fresh = temp.path() / "fresh";
  // Faults give the file's name as it stood on the command line, so the expected text needs this
  // full path.
  const std::string file = (temp.path() / "f.csv").string();
  for (const auto& [csv, told] : Cases()) {
    SCOPED_TRACE(told);
    std::string fault;
    // Puts the real path in place of each "f.csv" in the expected text. For "f.csv:2: id: missing"
    // (20 characters) the first pass finds it at 0, adds the path and moves to 5; the second finds
    // no more, so next becomes 20, the rest is added, and at becomes 25, which ends the loop.
    for (std::size_t at = 0, next; at < told.size(); at = next + 5) {
      next = std::min(told.find("f.csv", at), told.size());
      fault += told.substr(at, next - at) + (next < told.size() ? file : "");
    }
    test::WriteFileBytes(file, csv);
    // Into the department and, but for the faults that only the department
    // makes, into a folder still to be made.
    const bool ofTheDepartment = told.find("belongs to") != std::string::npos;
    for (const std::filesystem::path& dir : {dept, fresh}) {
      // In an empty folder IDs 101 and 103 are simply new, so these files would import without a
      // fault and make the folder.
      if (dir == fresh && ofTheDepartment) continue;
      const test::ImportRun run = test::Import({dir.string(), file});
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.out, "");
      const std::vector<std::string> lines = Lines(run.err);
      // An assertion, not an expectation: the lines read below must exist. A wrong count ends the
      // whole test, and the cases after it do not run.
      ASSERT_EQ(lines.size(), 2u) << run.err;
      // Only the start is compared, so the expected texts may stop before the end of a message. A
      // line shorter than the expected text still fails.
      EXPECT_EQ(lines[0].substr(0, fault.size()), fault);
      EXPECT_EQ(lines[1], "firetrain-import: 1 fault in the files; nothing was written");
    }
    EXPECT_EQ(test::FolderBytes(dept), before);
    EXPECT_FALSE(std::filesystem::exists(fresh));
  }
}

// Every fault of every file is told, each file's in the order of its lines,
// then those of one value against another; the files that cannot be read
// among them.
TEST(ImportFaults, AllOfThemAreToldInTheOrderOfTheFiles) {
  test::TempDir temp;
  const std::string a = test::Csv(temp.path() / "a.csv",
                                  "id,name,month,level,category,hours\r\n"
                                  "205,BAKER MARY,7,I,3,1.5\r\n"
                                  "0,X,13,IV,3,1.5\r\n"
                                  "206,Y,7,I,3,1.25\r\n");
  // The columns stand in reverse order, so the fields must be found by heading. There is no name
  // column, yet ID 205 is accepted, since a.csv names it.
  const std::string b = test::Csv(temp.path() / "b.csv",
                                  "hours,category,level,month,id\r\n"
                                  "2.0,3,I,7,205\r\n");
  // Never written, so it cannot be read. Standing between the other two on the command line, it
  // must be told between them and must not stop the reading of b.csv.
  const std::string missing = (temp.path() / "none.csv").string();
  const std::filesystem::path dir = temp.path() / "dept";
  const test::ImportRun run = test::Import({"--dry-run", dir.string(), a, missing, b});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  // Four faults from a.csv, one for the absent file and one from b.csv make the six of the last
  // line.
  EXPECT_EQ(
      Lines(run.err),
      (std::vector<std::string>{
          a + ":3: id: \"0\" is not an ID number (a whole number from 1 to 99999)",
          a + ":3: month: \"13\" is not a month (1 for January to 12 for December)",
          a + ":3: level: \"IV\" is not a level (I, II or III)",
          a + ":4: hours: \"1.25\" has more than one decimal (hours are kept in tenths)",
          missing + ": no such file",
          b +
              ":2: hours: ID 205, month 7, level I, category 3 is given 2.0 hours here and 1.5 "
              "at " +
              a + ":2",
          "firetrain-import: 6 faults in the files; nothing was written"}));
  EXPECT_FALSE(std::filesystem::exists(dir));
}

// A name or a rate given on every row of a fire fighter: each row that
// gives another than the first is told, however often it repeats, and the
// rows that give the first again are not.
TEST(ImportFaults, EveryRowThatGivesAnotherValueIsTold) {
  test::TempDir temp;
  const std::string file = test::Csv(temp.path() / "f.csv",
                                     "id,name,month,level,category,hours,rate\r\n"
                                     "205,BAKER MARY,7,I,3,1.5,18.25\r\n"
                                     "205,BAKER MARY,7,I,4,1.5,18.25\r\n"
                                     "205,BAKER MARIE,7,I,5,1.5,18.5\r\n"
                                     "205,BAKER MARIE,7,I,6,1.5,18.5\r\n"
                                     "205,BAKER MARY,7,I,7,1.5,18.25\r\n");
  const test::ImportRun run = test::Import({"--dry-run", (temp.path() / "dept").string(), file});
  EXPECT_EQ(run.status, 1);
  const std::string first = " here and \"BAKER MARY\" at " + file + ":2";
  const std::string rate = " here and 18.2500 at " + file + ":2";
  // Within one line the rate is told before the name, although the name's column comes first.
  EXPECT_EQ(Lines(run.err),
            (std::vector<std::string>{
                file + ":4: rate: ID 205, month 7 is given the rate 18.5000" + rate,
                file + ":4: name: ID 205 is given the name \"BAKER MARIE\"" + first,
                file + ":5: rate: ID 205, month 7 is given the rate 18.5000" + rate,
                file + ":5: name: ID 205 is given the name \"BAKER MARIE\"" + first,
                "firetrain-import: 4 faults in the files; nothing was written"}));
}

// A department holds at most 32,767 fire fighters: the ID that would be
// one more is refused.
TEST(ImportFaults, TheFireFighterPastTheLastADepartmentHoldsIsRefused) {
  test::TempDir temp;
  std::string roster = "id,name\r\n";
  for (int id = 1; id <= 32768; ++id)
    roster += std::to_string(id) + ",F" + std::to_string(id) + "\r\n";
  const std::string file = test::Csv(temp.path() / "roster.csv", roster);
  const test::ImportRun run = test::Import({"--dry-run", (temp.path() / "dept").string(), file});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(Lines(run.err),
            (std::vector<std::string>{
                file + ":32769: id: ID 32768 would be fire fighter 32768, and a department holds "
                       "at most 32767",
                "firetrain-import: 1 fault in the files; nothing was written"}));
}

}  // namespace
}  // namespace ft
