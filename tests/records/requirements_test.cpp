/*
 * Checks how the CSV text of the requirements becomes a sorted list of Requirement values or a
 * list of faults that leaves the list empty. Most cases hand text straight to ParseRequirements;
 * those about a missing or an overlong file go through ReadRequirements and a temporary folder.
 * Faults are compared as the finished lines of RequirementFaultLine, so wording, position and
 * order all count. FormatRequirements is checked by parsing its output back to the same values.
 */
#include "records/requirements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/folder.h"

namespace ft {
namespace {

using test::TempDir;
using test::WriteFileBytes;

std::vector<std::string> FaultLines(std::string_view text) {
  std::vector<std::string> lines;
  // The loop keeps the temporary result alive only because faults is a data member; an accessor
  // returning a reference could dangle here.
  for (const RequirementFault& f : ParseRequirements(text).faults) {
    lines.push_back(RequirementFaultLine("REQUIRE.CSV", f));
  }
  return lines;
}

TEST(Requirements, AFileAsASpreadsheetSavesItIsReadInTheirOrder) {
  // A byte-order mark, the columns in another order, any case, blanks,
  // quotes, a blank line and a last line without its end.
  const RequirementsRead read = ParseRequirements(
      "\xEF\xBB\xBFLevel, Category ,HOURS,per\r\n"
      "all,1,16,MONTH\r\n"
      "\r\n"
      "\"iii\",28,\"0.5\",year\r\n"
      "I,3,6.0,year\n"
      "I,3,1.5,month\n"
      " ii , 3 , 999.9 , Year");
  // The message is evaluated only on failure, so faults[0] is not touched when the list is empty.
  ASSERT_FALSE(read.Faulty()) << RequirementFaultLine("REQUIRE.CSV", read.faults[0]);
  // Hours are held in tenths, so 16 becomes 160 and 0.5 becomes 5. Level 0 stands for "all".
  // Category 28 came before 3 in the text but sorts last.
  const std::vector<Requirement> expected{
      {1, 0, 160, Per::Month}, {3, 1, 60, Per::Year}, {3, 1, 15, Per::Month},
      {3, 2, 9999, Per::Year}, {28, 3, 5, Per::Year},
  };
  EXPECT_EQ(read.requirements, expected);
  EXPECT_EQ(FormatRequirements(read.requirements),
            "category,level,hours,per\r\n"
            "1,all,16.0,month\r\n"
            "3,I,6.0,year\r\n"
            "3,I,1.5,month\r\n"
            "3,II,999.9,year\r\n"
            "28,III,0.5,year\r\n");
  // 16 was written back as 16.0, and both must parse to 160.
  EXPECT_EQ(ParseRequirements(FormatRequirements(read.requirements)).requirements, expected);
}

TEST(Requirements, NothingOrOnlyTheHeaderRequiresNothing) {
  for (const char* text : {"", "\r\n", "category,level,hours,per\r\n", "\xEF\xBB\xBF"}) {
    const RequirementsRead read = ParseRequirements(text);
    EXPECT_FALSE(read.Faulty()) << text;
    EXPECT_TRUE(read.requirements.empty()) << text;
  }
  TempDir dir;
  // Nothing was written to the folder: a missing file means no requirements, not a fault.
  const RequirementsRead missing = ReadRequirements(dir.path());
  EXPECT_FALSE(missing.Faulty());
  EXPECT_TRUE(missing.requirements.empty());
}

TEST(Requirements, EachFaultNamesItsLineAndColumnAndNoneOfTheFileIsUsed) {
  const struct {
    std::string text;
    std::vector<std::string> faults;
  } cases[] = {
      {"category,level,hours\r\n1,I,2\r\n", {"REQUIRE.CSV:1: per: the header lacks the column"}},
      {"category,level,hours,per,note\r\n",
       {"REQUIRE.CSV:1: note: not a column of the requirements (category, level, hours, per)"}},
      {"category,level,level,hours,per\r\n", {"REQUIRE.CSV:1: level: the column is named twice"}},
      {"category,level,hours,per\r\n"
       "0,I,2,year\r\n"
       "29,IV,2.25,week\r\n"
       "3,all,0,year\r\n"
       "x,I,1000,month\r\n",
       {"REQUIRE.CSV:2: category: \"0\": must be a category number 1 to 28",
        "REQUIRE.CSV:3: category: \"29\": must be a category number 1 to 28",
        "REQUIRE.CSV:3: level: \"IV\": must be I, II, III or all",
        "REQUIRE.CSV:3: hours: \"2.25\": must be hours 0.1 to 999.9, at most one decimal",
        "REQUIRE.CSV:3: per: \"week\": must be year or month",
        "REQUIRE.CSV:4: hours: \"0\": must be hours 0.1 to 999.9, at most one decimal",
        "REQUIRE.CSV:5: category: \"x\": must be a category number 1 to 28",
        "REQUIRE.CSV:5: hours: \"1000\": must be hours 0.1 to 999.9, at most one decimal"}},
      {"category,level,hours,per\r\n1,I\r\n1,I,2,year,9\r\n\"1,I,2,year\r\n",
       {"REQUIRE.CSV:2: hours: missing", "REQUIRE.CSV:2: per: missing",
        "REQUIRE.CSV:3: field 5: the header has no column here",
        "REQUIRE.CSV:4: line: a quoted value is not closed on its line"}},
      {"category,level,hours,per\r\n3,I,2,year\r\n3,I,2,month\r\n3,i,4,YEAR\r\n",
       {"REQUIRE.CSV:4: category: a second requirement of category 3, level I, per year (the "
        "first is on line 2)"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FaultLines(c.text), c.faults) << c.text;
    EXPECT_TRUE(ParseRequirements(c.text).requirements.empty()) << c.text;
  }
}

TEST(Requirements, AFileFarTooLongIsAFaultNotRead) {
  TempDir dir;
  // 26 bytes of header and 12 a row pass 65536 at row 5460, with 65546 bytes.
  std::string text = "category,level,hours,per\r\n";
  while (text.size() <= 64 * 1024) text += "1,I,2,year\r\n";
  WriteFileBytes(dir.path() / RequirementsFile, text);
  const RequirementsRead read = ReadRequirements(dir.path());
  // The rows repeat one requirement, so parsing them would give many faults; exactly one shows
  // that the length alone was judged.
  ASSERT_EQ(read.faults.size(), 1u);
  EXPECT_EQ(RequirementFaultLine("REQUIRE.CSV", read.faults[0]),
            "REQUIRE.CSV:1: file: longer than 64 KB: not a requirements file");
}

}  // namespace
}  // namespace ft
