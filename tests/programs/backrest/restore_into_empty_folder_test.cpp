// A department brought into an empty folder by restoring its back-up from
// the utilities menu, which says at first that the folder holds none.
#include <gtest/gtest.h>

#include <map>

#include "records/control.h"
#include "records/department.h"
#include "tests/diskette/diskette_support.h"
#include "tests/records/name_directory_support.h"
#include "tests/support/screen.h"
#include "tests/tools/check/check_support.h"
#include "tools/sample/sample.h"

namespace ft {
namespace {

TEST(WrongFolder, RestoringABackUpIntoAnEmptyFolderMakesTheDepartment) {
  test::DisketteHarness h;
  MakeSampleDepartment(h.Dir(), {12, 1, 5, false});
  const char* const restored[] = {"KWR28001.DAT", "KWR28001.IDX", "KWR28001.ADX", "KWR28002.DAT",
                                  "KWR28003.DAT", "KWR28004.DAT", "KWR28005.DAT", "EOD28.DAT"};
  std::map<std::string, std::string> before;
  for (const char* name : restored) before[name] = test::ReadFileBytes(h.File(name));
  before["ALF28001.DAT"] = test::ReadFileBytes(h.File("ALF28001.DAT"));

  // The back-up; then the folder is emptied of the department.
  h.console.AddKeys("1A362{ENTER}{ENTER}120586Y{ENTER}");
  h.user.On("DISKETTE FULL.", [&h] {
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  h.user.On("BACK-UP COMPLETE - LOG RECORD COUNT", "{ENTER}");
  h.user.On("ALL FILES SUCCESSFULLY BACKED UP.", "{ENTER}");
  h.user.Start();
  h.Run("BACKREST");
  for (const auto& entry : std::filesystem::directory_iterator(h.Dir())) {
    if (entry.is_regular_file()) std::filesystem::remove(entry.path());
  }

  // The menu says what to do; the user does it: 1, then 2.
  const std::string_view menu = R"(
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
  h.shelf.Insert("1");
  test::ScreenUser user(h.console);
  std::string first;
  user.On(std::string(NoDepartmentMenuMessage), [&] {
    first = h.Screen();
    return std::string("12A{ENTER}{ENTER}");
  });
  user.On("IS THIS THE CORRECT DISKETTE? (Y/N)", "Y");
  user.On("END OF DISKETTE.", [&h] {
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  user.On("RESTORE COMPLETE - CHECK RECORD COUNT", "{ENTER}");
  std::string closing;
  user.On("ALL FILES SUCCESSFULLY RESTORED.", [&] {
    closing = h.Screen();
    return std::string("{ENTER}");
  });
  user.Start();
  const RunResult result = h.Run("UTILMENU");
  EXPECT_EQ(result.started, (std::vector<std::string>{"UTILMENU", "BACKREST", "RECSORT", "BACKREST",
                                                      "RECSORT", "BACKREST", "UTILMENU"}))
      << result.message;
  test::ExpectScreen(first, test::WithMessage(menu, NoDepartmentMenuMessage));
  EXPECT_EQ(user.Count(std::string(NoDepartmentMenuMessage)), 1);
  // The menu at the end has its department: nothing stands on row 24.
  EXPECT_EQ(h.console.ScreenId(), "KWS30000");
  test::ExpectScreen(h.console, menu);
  for (const char* name : restored) {
    EXPECT_EQ(test::ReadFileBytes(h.File(name)), before[name]) << name;
  }
  // The back-up holds no control record: the department gets the blank one,
  // and the closing screen said so. The name directory is the one of the
  // restored name index, and the check finds the department sound.
  EXPECT_EQ(test::ReadFileBytes(h.File("KWR28000.DAT")), std::string(200, ' '));
  EXPECT_NE(closing.find(BlankTitlesMessage), std::string::npos) << closing;
  EXPECT_EQ(test::DirectoryOutOfStep(h.Dir()), "");
  EXPECT_EQ(test::ReadFileBytes(h.File("ALF28001.DAT")), before["ALF28001.DAT"]);
  const test::CheckRun check = test::Check({h.Dir().string()});
  EXPECT_EQ(check.status, 0) << check.out << check.err;
  EXPECT_EQ(check.out, "");
}

}  // namespace
}  // namespace ft
