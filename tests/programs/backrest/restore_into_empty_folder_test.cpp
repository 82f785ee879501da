// A department brought into an empty folder by restoring its back-up from
// the utilities menu, which says at first that the folder holds none.
#include <gtest/gtest.h>

#include <map>

#include "records/department.h"
#include "tests/diskette/diskette_support.h"
#include "tests/support/screen.h"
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
  user.On("ALL FILES SUCCESSFULLY RESTORED.", "{ENTER}");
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
}

}  // namespace
}  // namespace ft
