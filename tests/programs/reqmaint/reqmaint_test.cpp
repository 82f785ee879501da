// The maintenance of the training requirements through the dispatcher:
// the screen with the requirements set, setting, changing and removing
// one (REQUIRE.CSV and the change log), and a file it must not write over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/change_log.h"
#include "records/requirements.h"
#include "tests/support/harness.h"
#include "tests/support/screen.h"
#include "tests/tools/export/export_support.h"
#include "tests/tools/export/shortfall_department.h"

namespace ft::test {
namespace {

// Runs REQMAINT on scripted keys against a small department and checks what reaches the screen,
// the requirements file and the change log. ReqRun does the whole run in its constructor: the
// department and the requirements must be on disk before h.Run, and result, File and Logged are
// read afterwards. A run whose keys run out ends with status 3, one left by F1 with 0. The last
// test sets up its own Harness, because its leftover file must be there before the program starts.
struct ReqRun {
  Harness h;
  RunResult result;

  // std::nullopt leaves the folder without a requirements file, which is not the same as an empty
  // one.
  explicit ReqRun(std::string_view keys,
                  const std::optional<std::string>& requirements = BehindRequirements) {
    WriteCurrent(h.Dir(), BehindDepartment());
    if (requirements) WriteFileBytes(h.File(std::string(RequirementsFile)), *requirements);
    result = h.Run("REQMAINT", keys);
  }
  std::string File() const { return ReadFileBytes(h.File(std::string(RequirementsFile))); }
  // The change, old and new columns of each line of the change log.
  std::vector<std::string> Logged() const {
    std::vector<std::string> changes;
    const std::string log = ReadFileBytes(h.File(std::string(ChangeLogFile)));
    // Skips the heading line, so the first element returned is the first change.
    std::size_t at = log.find("\r\n") + 2;
    while (at < log.size()) {
      const std::size_t end = log.find("\r\n", at);
      const std::string line = log.substr(at, end - at);
      std::size_t field = 0;
      // Steps past four commas to drop the leading columns. What is left has an empty old value
      // for a requirement set anew and an empty new value for one removed.
      for (int k = 0; k < 4; ++k) field = line.find(',', field) + 1;
      changes.push_back(line.substr(field));
      at = end + 2;
    }
    return changes;
  }
};

TEST(ReqMaint, TheLevelCallsUpTheHoursSetAndTheListShowsEveryRequirement) {
  // A level is taken from one key without Enter; the 16.0 hours shown were not typed but come from
  // the file.
  ReqRun run("1{ENTER}2");
  EXPECT_EQ(run.result.exitStatus, 3);
  ExpectScreen(run.h.console, R"(
KWS20006                     TRAINING REQUIREMENTS                    F1 = MENU

                    CATEGORY    1       FIRE

                    LEVEL      2        LEVEL II

                    HOURS A YEAR   0.0

                    HOURS A MONTH 16.0

                              DATA CORRECT (Y/N) _

SET:  CATEGORY, LEVEL, HOURS A YEAR, HOURS A MONTH
 1 FIRE II      -  16.0
 1 FIRE ALL     -  16.0
 3 HAZ  I     6.0     -





HOURS IN TENTHS (TYPE 160 FOR 16.0); 0 REMOVES THE REQUIREMENT



)");
}

TEST(ReqMaint, HoursSetChangedOrRemovedAreWrittenAndLogged) {
  // Category 3 level I: 8.5 a year instead of 6.0 and 2.0 a month anew;
  // then category 1 level II: its 16.0 a month removed with 0.
  ReqRun run(
      "3{ENTER}1"
      "85{ENTER}20{ENTER}Y"
      "1{ENTER}2{ENTER}0{ENTER}Y{F1}");
  EXPECT_EQ(run.result.exitStatus, 0) << run.result.message;
  EXPECT_EQ(run.File(),
            "category,level,hours,per\r\n"
            "1,all,16.0,month\r\n"
            "3,I,8.5,year\r\n"
            "3,I,2.0,month\r\n");
  // Two confirmations give three lines: the log has one for each requirement changed, not one for
  // each Y.
  EXPECT_EQ(run.Logged(),
            (std::vector<std::string>{"requirement 3 I year,6.0,8.5", "requirement 3 I month,,2.0",
                                      "requirement 1 II month,16.0,"}));
  EXPECT_FALSE(std::filesystem::exists(run.h.File("REQUIRE.CSV.NEW")));
}

TEST(ReqMaint, AFirstRequirementMakesTheFileAndNoChangeWritesNothing) {
  ReqRun first(
      "28{ENTER}0"
      "{ENTER}160{ENTER}Y{F1}",
      std::nullopt);
  EXPECT_EQ(first.File(), "category,level,hours,per\r\n28,all,16.0,month\r\n");
  EXPECT_EQ(first.Logged(), std::vector<std::string>{"requirement 28 all month,,16.0"});

  // Enter alone keeps both hours, so the Y confirms no change and not even an empty log may
  // appear.
  ReqRun same("3{ENTER}1{ENTER}{ENTER}Y{F1}");
  EXPECT_EQ(same.File(), BehindRequirements);
  EXPECT_FALSE(std::filesystem::exists(same.h.File(std::string(ChangeLogFile))));
}

TEST(ReqMaint, AFileWithFaultsIsShownAndNeverWrittenOver) {
  const std::string faulty = "category,level,hours,per\r\n3,I,6,year\r\n3,IV,6,year\r\n";
  // 120 stands for 12.0 hours, a real change, so an unchanged file shows a refusal and not a lack
  // of anything to save.
  ReqRun run("3{ENTER}1{ENTER}120{ENTER}Y", faulty);
  EXPECT_EQ(run.result.exitStatus, 3);
  EXPECT_EQ(run.File(), faulty);
  EXPECT_EQ(run.h.console.Row(24).substr(0, RequirementsFaultMessage.size()),
            RequirementsFaultMessage);
  EXPECT_FALSE(std::filesystem::exists(run.h.File(std::string(ChangeLogFile))));
}

TEST(ReqMaint, ANewFileLeftByAStoppedRunIsRemovedAtTheStart) {
  Harness h;
  WriteCurrent(h.Dir(), BehindDepartment());
  WriteFileBytes(h.File("REQUIRE.CSV.NEW"), "category,level,hours,per\r\n9,I,1,year\r\n");
  h.Run("REQMAINT", "{F1}");
  EXPECT_FALSE(std::filesystem::exists(h.File("REQUIRE.CSV.NEW")));
  // The leftover must be dropped, not renamed into place, or its category 9 row would become a
  // requirement.
  EXPECT_FALSE(std::filesystem::exists(h.File(std::string(RequirementsFile))));
}

}  // namespace
}  // namespace ft::test
