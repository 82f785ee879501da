// Started in a folder that holds no department, the utilities say so and
// create nothing; a department whose end-of-data counters are gone says so
// on the screens that look IDs up, instead of finding no ID at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "records/department.h"
#include "records/files.h"
#include "tests/support/department.h"
#include "tests/support/harness.h"
#include "tests/support/screen_text.h"

namespace ft::test {
namespace {

std::set<std::string> FilesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

const std::vector<Text> MenuScreen{
    {1, 1, "KWS30000                       TRAINING UTILITIES                     F1 = MENU"},
    {5, 29, "1 - BACK-UP/RESTORE DATA FILES"},
    {7, 29, "2 - TRANSFER FILES AT YEAR-END"},
    {9, 29, "3 - RATE MASTER MAINTENANCE"},
    {11, 29, "4 - FIND ID NUMBERS BY NAME"},
    {13, 29, "5 - ELIMINATE DELETED MASTERS"},
    {15, 29, "6 - RESTORE HISTORY DISKETTE TO"},
    {16, 33, "DISK FOR PRINTING REPORTS"},
    {18, 29, "7 - PRINT REPORTS FROM HISTORY"},
    {20, 29, "8 - TITLE SELECTION"},
    {23, 29, "_ - SELECT FUNCTION"},
};

const std::vector<Text> RateScreen{
    {1, 1, "KWS30007                     RATE MASTER MAINTENANCE                  F1 = MENU"},
    {2, 71, "F2 = DUPL"},
    {3, 21, "ID NUMBER  _____"},
    {3, 76, "RATE"},
    {5, 34, "CURRENT               PRIOR"},
    {6, 18, "JULY            _______              _______"},
    {7, 18, "AUGUST          _______              _______"},
    {8, 18, "SEPTEMBER       _______              _______"},
    {9, 18, "OCTOBER         _______              _______"},
    {10, 18, "NOVEMBER        _______              _______"},
    {11, 18, "DECEMBER        _______              _______"},
    {12, 18, "JANUARY         _______              _______"},
    {13, 18, "FEBRUARY        _______              _______"},
    {14, 18, "MARCH           _______              _______"},
    {15, 18, "APRIL           _______              _______"},
    {16, 18, "MAY             _______              _______"},
    {17, 18, "JUNE            _______              _______"},
    {19, 18, "TIME LOST     _____________________"},
    {21, 31, "DATA CORRECT (Y/N) _"},
};

const std::vector<Text> IdFindMenu{
    {1, 1, "KWS30003                       TRAINING UTILITIES                     F1 = MENU"},
    {9, 29, "1 - SEARCH FOR ID NUMBER"},
    {11, 29, "2 - PRINT ALL ID NUMBERS"},
    {13, 29, "_ - SELECT FUNCTION"},
};

std::vector<Text> With(std::vector<Text> base, const std::vector<Text>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

constexpr std::string_view IdListWithoutCounters =
    "EOD28.DAT IS MISSING: NO RATES FOR THE LIST - RESTORE A BACK-UP (MENU 1, THEN 2)";

TEST(WrongFolder, TheMessagesFitTheMessageLine) {
  for (std::string_view message : {NoDepartmentMenuMessage, NoDepartmentMessage,
                                   MissingCountersMessage, IdListWithoutCounters}) {
    EXPECT_LE(message.size(), 80u) << message;
  }
}

TEST(WrongFolder, TheUtilitiesMenuSaysSoAndCreatesNothing) {
  // The menu, the title selection refused (8 keeps the menu), the rate
  // maintenance and the ID menu (both of its selections refused) entered and
  // left: the folder stays empty.
  Harness h;
  h.console.AddKeys("8{ENTER}");
  h.Run("UTILMENU");
  EXPECT_EQ(h.Screen(), ScreenOf(With(MenuScreen, {{24, 1, NoDepartmentMenuMessage}})));
  EXPECT_EQ(h.console.CursorRow(), 23);
  EXPECT_EQ(h.console.CursorColumn(), 29);

  Harness walk;
  walk.console.AddKeys("3101{ENTER}{F1}412{F1}{F1}");
  const RunResult result = walk.Run("UTILMENU");
  EXPECT_EQ(result.started, (std::vector<std::string>{"UTILMENU", "RATEMNT", "UTILMENU", "IDFIND",
                                                      "UTILMENU", "MAINMENU"}));
  EXPECT_EQ(FilesIn(walk.Dir()), std::set<std::string>{});
}

TEST(WrongFolder, AnyOfTheThreeFilesMakesADepartment) {
  for (std::string_view name : {CurrentSet.control, CurrentSet.master, CurrentSet.counters}) {
    Harness h;
    WriteFileBytes(h.File(std::string(name)), "");
    h.Run("UTILMENU");
    EXPECT_EQ(h.Screen(), ScreenOf(MenuScreen)) << name;
    // The control file is opened as before (created when it is absent).
    EXPECT_TRUE(std::filesystem::exists(h.File("KWR28000.DAT"))) << name;
  }
}

TEST(WrongFolder, RateMaintenanceWithoutADepartment) {
  Harness h;
  h.console.AddKeys("101{ENTER}");
  h.Run("RATEMNT");
  EXPECT_EQ(h.Screen(), ScreenOf(With(RateScreen, {{24, 1, NoDepartmentMessage}})));
  EXPECT_EQ(FilesIn(h.Dir()), std::set<std::string>{});
}

TEST(WrongFolder, RateMaintenanceWithoutTheCounters) {
  // "EOD28.DAT" removed, or left empty by an earlier start: every ID looked
  // up is answered with what is missing, and nothing is created or written.
  for (const bool emptyFile : {false, true}) {
    Harness h;
    const Department d = Department::Numbered(3);
    d.Write(h.Dir());
    std::filesystem::remove(h.File("EOD28.DAT"));
    if (emptyFile) WriteFileBytes(h.File("EOD28.DAT"), "");
    const std::set<std::string> before = FilesIn(h.Dir());
    h.console.AddKeys("");
    h.Run("RATEMNT");
    EXPECT_EQ(h.Screen(), ScreenOf(With(RateScreen, {{24, 1, MissingCountersMessage}})))
        << emptyFile;
    h.console.AddKeys("101{ENTER}{ENTER}");
    h.Run("RATEMNT");
    EXPECT_EQ(h.Screen(), ScreenOf(With(RateScreen, {{24, 1, MissingCountersMessage}})))
        << emptyFile;
    EXPECT_EQ(h.console.CursorRow(), 3);
    EXPECT_EQ(h.console.CursorColumn(), 32);
    EXPECT_EQ(FilesIn(h.Dir()), before);
    EXPECT_EQ(ReadFileBytes(h.File("KWR28005.DAT")), d.RatesBytes());
  }
}

TEST(WrongFolder, IdFindWithoutADepartment) {
  Harness h;
  h.console.AddKeys("12");
  h.Run("IDFIND");
  EXPECT_EQ(h.Screen(), ScreenOf(With(IdFindMenu, {{24, 1, NoDepartmentMessage}})));
  EXPECT_EQ(FilesIn(h.Dir()), std::set<std::string>{});
}

TEST(WrongFolder, IdFindWithoutTheCountersSearchesButPrintsNoList) {
  Harness h;
  const Department d = Department::Numbered(3);
  d.Write(h.Dir());
  std::filesystem::remove(h.File("EOD28.DAT"));
  const std::set<std::string> before = FilesIn(h.Dir());
  h.console.AddKeys("2");
  h.Run("IDFIND");
  EXPECT_EQ(h.Screen(), ScreenOf(With(IdFindMenu, {{24, 1, IdListWithoutCounters}})));
  EXPECT_TRUE(h.printer.lines.empty());
  // The search by name needs no counters.
  h.console.AddKeys("1FIGHTER 02{ENTER}");
  h.Run("IDFIND");
  EXPECT_EQ(h.console.Row(7).substr(6, 18), "  102   FIGHTER 02");
  EXPECT_EQ(FilesIn(h.Dir()), before);
}

}  // namespace
}  // namespace ft::test
