// The main system through the real binary started without a program: a new
// fire fighter, his hours of a month, a training session for a group, then
// the department sound, the export showing what was entered, the report of
// the current year printing what the history report prints of the same set
// with its one heading line, and the change log holding the three changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/year_support.h"
#include "tests/support/folder.h"

namespace ft::test {
namespace {

namespace fs = std::filesystem;
using year::CsvRecords;
using year::Ran;
using year::RunIn;

// A run of firetrain on keys, started without a program.
Ran Firetrain(const fs::path& dir, const fs::path& work, const std::string& keys,
              const std::string& options = "") {
  const fs::path keysFile = work / "run.keys";
  WriteFileBytes(keysFile, keys);
  return RunIn(dir, std::string(FT_BINARY) + " " + options + " --keys " +
                        Quote(keysFile.string()));
}

Ran Check(const fs::path& dir) { return RunIn(dir, std::string(FT_CHECK_BINARY) + " ."); }

// The rows of the export that belong to the ID, as "month,level,category,hours".
std::vector<std::string> ExportedCells(const fs::path& dir, const std::string& id,
                                       std::string& name) {
  const Ran ran = RunIn(dir, std::string(FT_EXPORT_BINARY) + " . 2>/dev/null");
  std::vector<std::string> cells;
  for (const auto& row : CsvRecords(ran.output)) {
    if (row.size() < 7 || row[0] != id) continue;
    name = row[1];
    cells.push_back(row[2] + "," + row[3] + "," + row[4] + "," + row[6]);
  }
  return cells;
}

// The printout with the current year's heading line taken out of every page,
// and how many there were.
std::string WithoutYearLine(const std::string& printout, int& taken) {
  const std::string line = std::string(10, ' ') + "CURRENT TRAINING YEAR";
  std::string out;
  std::size_t at = 0;
  while (at < printout.size()) {
    std::size_t end = printout.find('\n', at);
    end = end == std::string::npos ? printout.size() : end + 1;
    std::string text = printout.substr(at, end - at);
    const std::string bare = text.substr(0, text.find_last_not_of("\r\n") + 1);
    if (bare == line) {
      ++taken;
      text = text.substr(bare.size());
    }
    out += text;
    at = end;
  }
  return out;
}

class MainSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    const Ran made = RunIn(work.path(), std::string(FT_SAMPLE_BINARY) + " --fighters 40 " +
                                            "--deleted 3 " + Quote(dept.path().string()));
    ASSERT_EQ(made.status, 0) << made.output;
  }

  void ExpectSound(const std::string& step) {
    const Ran check = Check(dept.path());
    EXPECT_EQ(check.status, 0) << step << ":\n" << check.output;
  }

  TempDir work;
  TempDir dept;
};

TEST_F(MainSystem, ANewFireFighterHisHoursAndASessionReachEveryOutput) {
  Ran ran = Firetrain(dept.path(), work.path(), "29001{ENTER}MULLER HANS{ENTER}NY{F1}{F1}");
  ASSERT_EQ(ran.status, 0) << ran.output;
  ExpectSound("the new fire fighter");
  ran = Firetrain(dept.path(), work.path(), "39001{ENTER}7{ENTER}125{ENTER}{F3}Y{F1}{F1}{F1}");
  ASSERT_EQ(ran.status, 0) << ran.output;
  ExpectSound("his hours");
  ran = Firetrain(dept.path(), work.path(), "47{ENTER}3{ENTER}120{ENTER}Y9001{ENTER}{F1}{F1}{F1}");
  ASSERT_EQ(ran.status, 0) << ran.output;
  ExpectSound("the session");

  std::string name;
  EXPECT_EQ(ExportedCells(dept.path(), "9001", name),
            (std::vector<std::string>{"7,I,1,2.5", "7,I,3,2.0"}));
  EXPECT_EQ(name, "MULLER HANS");

  const auto log = CsvRecords(ReadFileBytes(dept.path() / "CHANGES.CSV"));
  ASSERT_EQ(log.size(), 4U) << ReadFileBytes(dept.path() / "CHANGES.CSV");
  EXPECT_EQ(log[0], (std::vector<std::string>{"time", "login", "program", "id", "change", "old",
                                              "new"}));
  const std::vector<std::vector<std::string>> changes{
      {"FFMAINT", "9001", "new fire fighter", "", "MULLER HANS"},
      {"HRSENTRY", "9001", "hours 7/1/1", "0.0", "2.5"},
      {"HRSGROUP", "9001", "hours 7/1/3", "0.0", "2.0"},
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    ASSERT_EQ(log[i + 1].size(), 7U);
    EXPECT_EQ(std::vector<std::string>(log[i + 1].begin() + 2, log[i + 1].end()), changes[i]);
  }
}

TEST_F(MainSystem, TheCurrentYearReportIsTheHistoryReportWithItsHeadingLine) {
  // The history set made the same as the current one.
  const std::vector<std::pair<std::string, std::string>> sameSet{
      {"KWR28000.DAT", "HST28000.DAT"}, {"KWR28001.DAT", "HST28001.DAT"},
      {"KWR28001.IDX", "HST28001.IDX"}, {"KWR28001.ADX", "HST28001.ADX"},
      {"KWR28002.DAT", "HST28002.DAT"}, {"KWR28003.DAT", "HST28003.DAT"},
      {"KWR28004.DAT", "HST28004.DAT"}, {"KWR28005.DAT", "HST28005.DAT"},
      {"EOD28.DAT", "EODH28.DAT"}};
  for (const auto& [current, history] : sameSet) {
    fs::copy_file(dept.path() / current, dept.path() / history,
                  fs::copy_options::overwrite_existing);
  }
  const fs::path historyOut = work.path() / "history.txt";
  const fs::path currentOut = work.path() / "current.txt";
  Ran ran = Firetrain(dept.path(), work.path(), "177070489YN{F1}{F1}{F1}",
                      "--printer " + Quote(historyOut.string()));
  ASSERT_EQ(ran.status, 0) << ran.output;
  ran = Firetrain(dept.path(), work.path(), "57070489YN{F1}{F1}",
                  "--printer " + Quote(currentOut.string()));
  ASSERT_EQ(ran.status, 0) << ran.output;
  const std::string history = ReadFileBytes(historyOut);
  ASSERT_FALSE(history.empty());
  int taken = 0;
  EXPECT_EQ(WithoutYearLine(ReadFileBytes(currentOut), taken), history);
  EXPECT_GT(taken, 0);
  int none = 0;
  WithoutYearLine(history, none);
  EXPECT_EQ(none, 0);
}

TEST_F(MainSystem, TheUtilitiesComeBackToTheMainMenuAndF1ThereEndsTheRun) {
  const fs::path screen = work.path() / "screen.txt";
  const Ran ran = Firetrain(dept.path(), work.path(), "1{F1}",
                            "--screen " + Quote(screen.string()));
  EXPECT_EQ(ran.status, 3) << ran.output;
  EXPECT_NE(ReadFileBytes(screen).find("KWS20000"), std::string::npos) << ReadFileBytes(screen);
  EXPECT_EQ(Firetrain(dept.path(), work.path(), "1{F1}{F1}").status, 0);
}

}  // namespace
}  // namespace ft::test
