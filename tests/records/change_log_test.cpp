/*
 * Checks the change log from its smallest pieces up to the file on disk: the wording of values,
 * the CSV line made of one entry, and the appending of lines under a single header. Line texts are
 * compared with a fixed time and login, while lines written through LogChanges carry real ones and
 * are matched by pattern. The last cases make the write fail and look at which bytes remain.
 */
#include "records/change_log.h"

#include <gtest/gtest.h>

#include <regex>

#include "storage/fault.h"
#include "tests/support/folder.h"
#include "tests/support/full_disk.h"

namespace ft {
namespace {

// An id of 0 leaves its column empty. A comma, a quote or leading blanks put a value in quotes,
// with inner quotes doubled, but a blank between words does not. The single byte DC comes out as
// the UTF-8 letter.
TEST(ChangeLog, LinesQuoteWhatNeedsItAndWriteLettersInUtf8) {
  const struct {
    ChangeEntry entry;
    const char* line;
  } cases[] = {
      {{9001, "name", "MULLER HANS", "M\xdcLLER HANS"},
       "T,ann,FFMAINT,9001,name,MULLER HANS,MÜLLER HANS"},
      {{9001, HoursChange(7, 1, 3), "0.0", "2.5"}, "T,ann,FFMAINT,9001,hours 7/1/3,0.0,2.5"},
      {{0, TitleChange("category title", 3), "SMITH, \"J\"", "  EMS"},
       "T,ann,FFMAINT,,category title 3,\"SMITH, \"\"J\"\"\",\"  EMS\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChangeLine("T", "ann", "FFMAINT", c.entry), c.line);
  }
  // Hours are counted in tenths, so 25 reads 2.5.
  EXPECT_EQ(HoursValue(25), "2.5");
  EXPECT_EQ(HoursValue(999), "99.9");
  EXPECT_EQ(RateChange(false, 12), "prior rate 12");
}

// Text keeps its leading blanks and loses the trailing ones, whereas numbers lose the leading
// ones.
TEST(ChangeLog, ValuesLoseOnlyTheBlanksThatPadThem) {
  EXPECT_EQ(LoggedText("  EMS  "), "  EMS");
  EXPECT_EQ(LoggedText("    "), "");
  EXPECT_EQ(LoggedNumber(" 0.0007"), "0.0007");
  EXPECT_EQ(LoggedNumber("       "), "");
}

TEST(ChangeLog, HeaderOnceThenLinesStampedWithTimeAndLogin) {
  test::TempDir dir;
  LogChanges(dir.path(), "HRSENTRY", {{5, HoursChange(1, 2, 3), "0.0", "1.0"}});
  LogChanges(dir.path(), "FFMAINT", {{5, "name", "A", "B"}, {5, "deleted mark", "", "D"}});
  // An empty list must add nothing; the whole-file match below would fail on a further line.
  LogChanges(dir.path(), "FFMAINT", {});
  const std::string log = test::ReadFileBytes(dir.path() / ChangeLogFile);
  const std::regex stamp(R"((\r\n|^)\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d,[^,]+,)");
  const std::regex lines(
      "time,login,program,id,change,old,new\r\n"
      "[^,]+,[^,]+,HRSENTRY,5,hours 1/2/3,0.0,1.0\r\n"
      "[^,]+,[^,]+,FFMAINT,5,name,A,B\r\n"
      "[^,]+,[^,]+,FFMAINT,5,deleted mark,,D\r\n");
  EXPECT_TRUE(std::regex_match(log, lines)) << log;
  EXPECT_TRUE(std::regex_search(log, stamp)) << log;
}

TEST(ChangeLog, AFullDiskLeavesTheLogWithWholeLinesOnly) {
  test::TempDir dir;
  LogChanges(dir.path(), "FFMAINT", {{5, "name", "A", "B"}});
  const std::string before = test::ReadFileBytes(dir.path() / ChangeLogFile);
  const test::Report report = test::OnFullDisk([&](test::Report& r) {
    // Room for 10 more bytes is less than the 40 letters of the new value alone, so the line
    // cannot fit.
    test::LimitFileSize(before.size() + 10);
    try {
      LogChanges(dir.path(), "FFMAINT", {{5, "name", "B", std::string(40, 'C')}});
      r["logged"] = "yes";
    } catch (const FileFault& e) {
      r["fault"] = e.what();
    }
  });
  EXPECT_EQ(report.count("logged"), 0U);
  EXPECT_NE(report.count("fault"), 0U);
  EXPECT_EQ(test::ReadFileBytes(dir.path() / ChangeLogFile), before);
}

TEST(ChangeLog, ALinkAtTheLogIsRefused) {
  test::TempDir dir;
  test::WriteFileBytes(dir.path() / "elsewhere", "kept");
  std::filesystem::create_symlink(dir.path() / "elsewhere", dir.path() / ChangeLogFile);
  EXPECT_THROW(LogChanges(dir.path(), "FFMAINT", {{5, "name", "A", "B"}}), FileFault);
  EXPECT_EQ(test::ReadFileBytes(dir.path() / "elsewhere"), "kept");
  const std::string said = LogChangesOrSay(dir.path(), "FFMAINT", {{5, "name", "A", "B"}});
  // Finding the text at position 0 makes this a prefix check.
  EXPECT_EQ(said.rfind("SAVED, NOT LOGGED: ", 0), 0U) << said;
  EXPECT_NE(said.find("CHANGES.CSV"), std::string::npos) << said;
  // With no entries the answer is empty even though the link still stands in the way.
  EXPECT_EQ(LogChangesOrSay(dir.path(), "FFMAINT", {}), "");
}

}  // namespace
}  // namespace ft
