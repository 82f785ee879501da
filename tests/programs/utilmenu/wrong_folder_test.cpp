// Started in a folder that holds no department, the utilities say so and
// create nothing; a department whose end-of-data counters are gone says so
// on the screens that look IDs up, instead of finding no ID at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "records/department.h"
#include "records/files.h"
#include "tests/support/department.h"
#include "tests/support/harness.h"
#include "tests/support/screen.h"

namespace ft::test {
namespace {

std::set<std::string> FilesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The utilities menu, the rate maintenance and IDFIND's menu as they first
// show.
constexpr std::string_view MenuScreen = R"(
KWS30000                       TRAINING UTILITIES                     F1 = MENU



                            1 - BACK-UP/RESTORE DATA FILES

                            2 - TRANSFER FILES AT YEAR-END

                            3 - RATE MASTER MAINTENANCE

                            4 - FIND ID NUMBERS BY NAME

                            5 - ELIMINATE DELETED MASTERS

                            6 - RESTORE HISTORY DISKETTE TO
                                DISK FOR PRINTING REPORTS

                            7 - PRINT REPORTS FROM HISTORY

                            8 - TITLE SELECTION


                            _ - SELECT FUNCTION


)";
constexpr std::string_view RateScreen = R"(
KWS30007                     RATE MASTER MAINTENANCE                  F1 = MENU
                                                                      F2 = DUPL
                    ID NUMBER  _____                                       RATE

                                 CURRENT               PRIOR
                 JULY            _______              _______
                 AUGUST          _______              _______
                 SEPTEMBER       _______              _______
                 OCTOBER         _______              _______
                 NOVEMBER        _______              _______
                 DECEMBER        _______              _______
                 JANUARY         _______              _______
                 FEBRUARY        _______              _______
                 MARCH           _______              _______
                 APRIL           _______              _______
                 MAY             _______              _______
                 JUNE            _______              _______

                 TIME LOST     _____________________

                              DATA CORRECT (Y/N) _




)";
constexpr std::string_view IdFindMenu = R"(
KWS30003                       TRAINING UTILITIES                     F1 = MENU







                            1 - SEARCH FOR ID NUMBER

                            2 - PRINT ALL ID NUMBERS

                            _ - SELECT FUNCTION












)";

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
  ExpectScreen(h.console, WithMessage(MenuScreen, NoDepartmentMenuMessage));
  EXPECT_EQ(h.console.CursorRow(), 23);
  EXPECT_EQ(h.console.CursorColumn(), 29);

  Harness walk;
  walk.console.AddKeys("3101{ENTER}{F1}412{F1}{F1}");
  const RunResult result = walk.Run("UTILMENU");
  EXPECT_EQ(result.started, (std::vector<std::string>{"UTILMENU", "RATEMNT", "UTILMENU", "IDFIND",
                                                      "UTILMENU", "MAINMENU"}));
  EXPECT_EQ(FilesIn(walk.Dir()), std::set<std::string>{});
}

TEST(WrongFolder, ThePurgeGoesBackToTheMenuAndCreatesNothing) {
  // It has nothing to remove: the menu says why at once, and no empty
  // master file makes the folder look like a department.
  Harness h;
  h.console.AddKeys("5");
  const RunResult result = h.Run("UTILMENU");
  EXPECT_EQ(result.started, (std::vector<std::string>{"UTILMENU", "PURGEDEL", "UTILMENU"}));
  ExpectScreen(h.console, WithMessage(MenuScreen, NoDepartmentMenuMessage));
  EXPECT_EQ(FilesIn(h.Dir()), std::set<std::string>{});
}

TEST(WrongFolder, TheYearEndIsNotStartedAndNothingIsCreated) {
  // Without a department the year-end would make an empty set and write it
  // out as a history set: the menu stays, with its message.
  Harness h;
  h.console.AddKeys("2");
  const RunResult result = h.Run("UTILMENU");
  EXPECT_EQ(result.started, (std::vector<std::string>{"UTILMENU"}));
  ExpectScreen(h.console, WithMessage(MenuScreen, NoDepartmentMenuMessage));
  EXPECT_EQ(FilesIn(h.Dir()), std::set<std::string>{});
}

// Every file under the folder, with its bytes.
std::map<std::string, std::string> FolderContent(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    const std::string name = std::filesystem::relative(entry.path(), dir).string();
    files[name] = entry.is_regular_file() ? ReadFileBytes(entry.path()) : "(folder)";
  }
  return files;
}

TEST(WrongFolder, TheProgramsThatWriteADepartmentGoBackToTheMenuAndCreateNothing) {
  // Started by name or from the menu in a folder that holds no department
  // (a note and a diskette in drive A): the utilities menu says so at
  // once, and nothing is made, read from the drive or left behind.
  const struct {
    const char* program;
    const char* keys;
    std::vector<std::string> started;
  } cases[] = {
      {"YEAREND", "", {"YEAREND", "UTILMENU"}},
      {"HISTREST", "", {"HISTREST", "UTILMENU"}},
      {"PURGEDEL", "", {"PURGEDEL", "UTILMENU"}},
      {"BACKREST", "1", {"BACKREST", "UTILMENU"}},
      {"UTILMENU", "11", {"UTILMENU", "BACKREST", "UTILMENU"}},
      {"UTILMENU", "6", {"UTILMENU", "HISTREST", "UTILMENU"}},
  };
  for (const auto& c : cases) {
    Harness h;
    WriteFileBytes(h.File("NOTES.TXT"), "not a department");
    std::filesystem::create_directories(h.File("drives/A"));
    WriteFileBytes(h.File("drives/A/HST28001.DAT"), std::string(2 * 510, 'h'));
    const auto before = FolderContent(h.Dir());
    h.console.AddKeys(c.keys);
    const RunResult result = h.Run(c.program);
    SCOPED_TRACE(std::string(c.program) + " " + c.keys);
    EXPECT_EQ(result.exitStatus, 3) << result.message;
    EXPECT_EQ(result.started, c.started);
    ExpectScreen(h.console, WithMessage(MenuScreen, NoDepartmentMenuMessage));
    EXPECT_EQ(FolderContent(h.Dir()), before);
  }
}

TEST(WrongFolder, AnyOfTheThreeFilesMakesADepartment) {
  for (std::string_view name : {CurrentSet.control, CurrentSet.master, CurrentSet.counters}) {
    Harness h;
    WriteFileBytes(h.File(std::string(name)), "");
    h.Run("UTILMENU");
    SCOPED_TRACE(name);
    ExpectScreen(h.console, MenuScreen);
    // The control file is opened as before (created when it is absent).
    EXPECT_TRUE(std::filesystem::exists(h.File("KWR28000.DAT"))) << name;
  }
}

TEST(WrongFolder, RateMaintenanceWithoutADepartment) {
  Harness h;
  h.console.AddKeys("101{ENTER}");
  h.Run("RATEMNT");
  ExpectScreen(h.console, WithMessage(RateScreen, NoDepartmentMessage));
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
    SCOPED_TRACE(emptyFile ? "empty" : "removed");
    ExpectScreen(h.console, WithMessage(RateScreen, MissingCountersMessage));
    h.console.AddKeys("101{ENTER}{ENTER}");
    h.Run("RATEMNT");
    ExpectScreen(h.console, WithMessage(RateScreen, MissingCountersMessage));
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
  ExpectScreen(h.console, WithMessage(IdFindMenu, NoDepartmentMessage));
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
  ExpectScreen(h.console, WithMessage(IdFindMenu, IdListWithoutCounters));
  EXPECT_TRUE(h.printer.lines.empty());
  // The search by name needs no counters.
  h.console.AddKeys("1FIGHTER 02{ENTER}");
  h.Run("IDFIND");
  ExpectScreen(h.console, R"(
KWS30004                      SEARCH FOR ID NUMBER                    F1 = MENU

                        ENTER NAME

      ID NO   NAME                            ID NO   NAME

        102   FIGHTER 02


















)");
  EXPECT_EQ(FilesIn(h.Dir()), before);
}

}  // namespace
}  // namespace ft::test
