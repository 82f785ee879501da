// The title selection of the utilities menu: screen, fields and the record written.
#include <gtest/gtest.h>

#include "tests/records/logged_changes.h"
#include "tests/support/harness.h"
#include "tests/support/screen.h"

namespace ft::test {
namespace {

// A control record: eight achievement titles, 28 category titles, MCS months
// 03 MAR and 09 SEP, and 14 bytes behind the fields that must survive.
std::string ControlBytes() {
  std::string r;
  // Eight titles of eight characters fill bytes 0 to 63; the width must stay eight, because the
  // tests address the record by fixed offsets.
  for (int i = 1; i <= 8; ++i) r += "ACHIEVE" + std::to_string(i);
  // Every category title is four characters: 9 gives "CAT9" and 10 gives "C10X". They fill bytes
  // 64 to 175, so title k starts at 64 + 4 * (k - 1), which puts title 28 at 172.
  for (int k = 1; k <= 28; ++k)
    r += (k < 10 ? "CAT" : "C") + std::to_string(k) + (k < 10 ? "" : "X");
  // Each month is two digits and a three-letter abbreviation, at offsets 176 and 181.
  r += "03MAR09SEP";
  r += "REST-OF-RECORD";
  return r;
}

// An Enter on an untouched field keeps its current value and moves on. The screen asks 38 fields
// in order, eight achievement titles, two months and 28 category titles, so Enters(38) leads to
// the Y/N answer.
std::string Enters(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "{ENTER}";
  return keys;
}

// RunTitles fills result and control; a test that calls h.Run itself leaves both empty and looks
// at the console or the files instead.
struct TitleRun {
  Harness h;
  RunResult result;
  std::string control;
};

// Starts the utilities menu, takes selection 8, types keys, then leaves by F1
// on the menu.
void RunTitles(TitleRun& run, const std::string& keys, bool withRecord = true) {
  // Without a record the file is still created, but empty: its presence is what makes the folder
  // count as a department, so the menu accepts selection 8.
  WriteFileBytes(run.h.File("KWR28000.DAT"), withRecord ? ControlBytes() : "");
  run.h.console.AddKeys("8" + keys + "{F1}");
  run.result = run.h.Run("UTILMENU");
  run.control = ReadFileBytes(run.h.File("KWR28000.DAT"));
}

// The keys end after the 8, so the title screen is still up when the run stops. RunTitles would
// not do here, since its closing F1 leaves the screen.
TEST(TitleSelection, ScreenShowsCurrentValues) {
  TitleRun run;
  WriteFileBytes(run.h.File("KWR28000.DAT"), ControlBytes());
  run.h.console.AddKeys("8");
  run.h.Run("UTILMENU");
  ExpectScreen(run.h.console, R"(
KWS30010                         TITLE SELECTION                      F1 = MENU

 DATES OF ACHIEVEMENT ON MASTER SCREEN ARE TITLED:

 ACHIEVE1  ACHIEVE2  ACHIEVE3  ACHIEVE4  ACHIEVE5  ACHIEVE6  ACHIEVE7  ACHIEVE8
 CHANGE TO:
 ________  ________  ________  ________  ________  ________  ________  ________

 MONTHS FOR MCS EVALUATION ARE:  03 = MAR    09 = SEP
 CHANGE TO:                      __ =        __ =

 REPORTS INVOLVING TRAINING CATEGORIES ARE TITLED:

            1    2    3    4    5    6    7    8    9   10   11   12   13   14
          CAT1 CAT2 CAT3 CAT4 CAT5 CAT6 CAT7 CAT8 CAT9 C10X C11X C12X C13X C14X

 CHANGE:  ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____

           15   16   17   18   19   20   21   22   23   24   25   26   27   28
          C15X C16X C17X C18X C19X C20X C21X C22X C23X C24X C25X C26X C27X C28X

 CHANGE:  ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____

                              DATA CORRECT (Y/N) _

)");
  // The cursor waits on the first achievement title.
  EXPECT_EQ(run.h.console.CursorRow(), 7);
  EXPECT_EQ(run.h.console.CursorColumn(), 2);
}

// Each case passes the fields before its own by Enter, and a field typed to its full width moves
// on without one. In CategoryFull ten Enters pass the titles and months, WXYZ fills the first
// category at offset 64, and 27 Enters pass the rest. A refused month is asked again in the same
// field, so 13 and then 4 gives 04APR.
TEST(TitleSelection, WritesOnlyWhatWasTyped) {
  const std::string original = ControlBytes();
  const struct {
    const char* name;
    std::string keys;
    std::size_t offset;
    std::string bytes;  // expected at offset; everything else unchanged
  } cases[] = {
      {"AchievementShort", "AB{ENTER}" + Enters(37) + "Y", 0, "AB      "},
      {"CategoryFull", Enters(10) + "WXYZ" + Enters(27) + "Y", 64, "WXYZ"},
      {"MonthThree", Enters(8) + "3{ENTER}" + Enters(29) + "Y", 176, "03MAR"},
      {"MonthZeroKeepsDigits", Enters(8) + "0{ENTER}" + Enters(29) + "Y", 176, "03   "},
      {"SecondMonth", Enters(9) + "12" + Enters(29) + "Y", 181, "12DEC"},
      {"MonthThirteenRefused", Enters(8) + "13" + "4{ENTER}" + Enters(29) + "Y", 176, "04APR"},
      {"NegativeMonthAskedAgain", Enters(8) + "5-" + "6{ENTER}" + Enters(29) + "Y", 176, "06JUN"},
      {"EnterEverywhere", Enters(38) + "Y", 0, ""},
      {"LowerCaseAnswerRefused", Enters(38) + "n{F1}Y", 0, ""},
      // Backspace at the answer asks it again; the answer then takes the
      // loop back to field 38 and to the answer once more.
      {"BackspaceAtAnswer", Enters(38) + "{BS}Y" + "QRST" + "Y", 172, "QRST"},
  };
  for (const auto& c : cases) {
    TitleRun run;
    RunTitles(run, c.keys);
    std::string expected = original;
    // The replacement is as long as what it replaces, so the record length and the 14 bytes at its
    // end are compared too. An empty bytes value expects the record unchanged.
    expected.replace(c.offset, c.bytes.size(), c.bytes);
    EXPECT_EQ(run.control, expected) << c.name;
    EXPECT_EQ(run.result.exitStatus, 0) << c.name << ": " << run.result.message;
  }
}

// The month typed as 3 is shown as 03 with its abbreviation while the second month still waits.
// The titles passed by Enter appear on their change line with the values they keep.
TEST(TitleSelection, MonthIsShownOnTheChangeLine) {
  TitleRun run;
  WriteFileBytes(run.h.File("KWR28000.DAT"), ControlBytes());
  run.h.console.AddKeys("8" + Enters(8) + "3{ENTER}");
  run.h.Run("UTILMENU");
  ExpectScreen(run.h.console, R"(
KWS30010                         TITLE SELECTION                      F1 = MENU

 DATES OF ACHIEVEMENT ON MASTER SCREEN ARE TITLED:

 ACHIEVE1  ACHIEVE2  ACHIEVE3  ACHIEVE4  ACHIEVE5  ACHIEVE6  ACHIEVE7  ACHIEVE8
 CHANGE TO:
 ACHIEVE1  ACHIEVE2  ACHIEVE3  ACHIEVE4  ACHIEVE5  ACHIEVE6  ACHIEVE7  ACHIEVE8

 MONTHS FOR MCS EVALUATION ARE:  03 = MAR    09 = SEP
 CHANGE TO:                      03 = MAR    __ =

 REPORTS INVOLVING TRAINING CATEGORIES ARE TITLED:

            1    2    3    4    5    6    7    8    9   10   11   12   13   14
          CAT1 CAT2 CAT3 CAT4 CAT5 CAT6 CAT7 CAT8 CAT9 C10X C11X C12X C13X C14X

 CHANGE:  ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____

           15   16   17   18   19   20   21   22   23   24   25   26   27   28
          C15X C16X C17X C18X C19X C20X C21X C22X C23X C24X C25X C26X C27X C28X

 CHANGE:  ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____

                              DATA CORRECT (Y/N) _

)");
}

TEST(TitleSelection, FieldsShowWhatTheyKeep) {
  {
    // "AB" typed over the first title, then F3: the title is kept, and the
    // field shows it again.
    TitleRun run;
    WriteFileBytes(run.h.File("KWR28000.DAT"), ControlBytes());
    // F3 leaves the field without taking the typed AB, whereas Enter would store it padded with
    // blanks.
    run.h.console.AddKeys("8AB{F3}");
    run.h.Run("UTILMENU");
    ExpectScreen(run.h.console, R"(
KWS30010                         TITLE SELECTION                      F1 = MENU

 DATES OF ACHIEVEMENT ON MASTER SCREEN ARE TITLED:

 ACHIEVE1  ACHIEVE2  ACHIEVE3  ACHIEVE4  ACHIEVE5  ACHIEVE6  ACHIEVE7  ACHIEVE8
 CHANGE TO:
 ACHIEVE1  ________  ________  ________  ________  ________  ________  ________

 MONTHS FOR MCS EVALUATION ARE:  03 = MAR    09 = SEP
 CHANGE TO:                      __ =        __ =

 REPORTS INVOLVING TRAINING CATEGORIES ARE TITLED:

            1    2    3    4    5    6    7    8    9   10   11   12   13   14
          CAT1 CAT2 CAT3 CAT4 CAT5 CAT6 CAT7 CAT8 CAT9 C10X C11X C12X C13X C14X

 CHANGE:  ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____

           15   16   17   18   19   20   21   22   23   24   25   26   27   28
          C15X C16X C17X C18X C19X C20X C21X C22X C23X C24X C25X C26X C27X C28X

 CHANGE:  ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____

                              DATA CORRECT (Y/N) _

)");
    // The cursor has moved to the second title: the first starts in column 2, is eight wide and is
    // followed by two blanks.
    EXPECT_EQ(run.h.console.CursorColumn(), 12);
  }
  {
    // Backspace at the answer: the answer is asked again where it stands.
    TitleRun run;
    WriteFileBytes(run.h.File("KWR28000.DAT"), ControlBytes());
    run.h.console.AddKeys("8" + Enters(38) + "{BS}");
    run.h.Run("UTILMENU");
    EXPECT_EQ(run.h.console.CursorRow(), 24);
    EXPECT_EQ(run.h.console.CursorColumn(), 50);
  }
}

TEST(TitleSelection, F1AndNDropTheChanges) {
  const std::string original = ControlBytes();
  {
    TitleRun run;  // F1 in a title field: back to the menu, nothing written
    RunTitles(run, "AB{ENTER}{F1}");
    EXPECT_EQ(run.control, original);
  }
  {
    TitleRun run;  // "N" starts the screen again from the record on disk
    // The second pass accepts every field as shown and saves. Had AB outlived the N, this pass
    // would write it to the record.
    RunTitles(run, "AB{ENTER}" + Enters(37) + "N" + Enters(38) + "Y");
    EXPECT_EQ(run.control, original);
  }
}

TEST(TitleSelection, ControlFileWithoutRecordShowsBlanksAndWritesRecordOne) {
  TitleRun run;
  RunTitles(run, "FIRST{ENTER}" + Enters(37) + "Y", /*withRecord=*/false);
  // The size is asserted first, because substr(8) throws on a string shorter than eight bytes.
  ASSERT_EQ(run.control.size(), 200u);
  EXPECT_EQ(run.control.substr(0, 8), "FIRST   ");
  // Months passed by Enter stay blank instead of becoming 00, and the bytes behind the fields are
  // blank as well.
  EXPECT_EQ(run.control.substr(8), std::string(192, ' '));
}

// The first F1 returns from the title screen to the menu, where Enter alone takes selection 8
// again without the digit being typed.
TEST(TitleSelection, EnterOnMenuRunsItAgain) {
  TitleRun run;
  RunTitles(run, "{F1}{ENTER}AB{ENTER}" + Enters(37) + "Y");
  EXPECT_EQ(run.control.substr(0, 8), "AB      ");
}

// A log line ends with the field's name, its old value and its new one, without trailing blanks.
// Month 2 set to 0 keeps its digits, so 09 SEP becomes 09. Lines follow the order of the fields,
// and fields passed by Enter add none.
TEST(TitleSelection, EachTitleAndMonthChangedIsLoggedOnceWritten) {
  // The first date title, month 2 set to 0 (its abbreviation goes) and the
  // first category title.
  const std::string changes =
      "AB{ENTER}" + Enters(7) + "{ENTER}0{ENTER}EMS{ENTER}" + Enters(27) + "Y";
  const struct {
    std::string keys;
    std::vector<std::string> lines;
  } cases[] = {
      {changes,
       {"UTILMENU,,date title 1,ACHIEVE1,AB", "UTILMENU,,mcs month 2,09 SEP,09",
        "UTILMENU,,category title 1,CAT1,EMS"}},
      {"{ENTER}3{ENTER}" + Enters(36) + "Y", {"UTILMENU,,date title 2,ACHIEVE2,3"}},
      {Enters(38) + "Y", {}},                // every value as it was
      {"AB{ENTER}" + Enters(37) + "N", {}},  // dropped
      {"AB{F1}", {}},                        // left without writing
  };
  for (const auto& c : cases) {
    TitleRun run;
    RunTitles(run, c.keys);
    // The whole list is compared, so an extra line fails the case as much as a lacking one.
    EXPECT_EQ(LoggedChanges(run.h.Dir()), c.lines) << c.keys;
  }
}

TEST(TitleSelection, ALogThatCannotTakeTheChangesIsToldOnTheMenu) {
  TitleRun run;
  WriteFileBytes(run.h.File("KWR28000.DAT"), ControlBytes());
  // A folder under the log's name keeps the log from being opened as a file.
  std::filesystem::create_directory(run.h.File(std::string(ChangeLogFile)));
  // No F1 follows the Y, so the menu and its message are still on the screen for the checks below.
  run.h.Run("UTILMENU", "8AB{ENTER}" + Enters(37) + "Y");
  // The record is written even though logging fails.
  EXPECT_EQ(ReadFileBytes(run.h.File("KWR28000.DAT")).substr(0, 8), "AB      ");
  const std::string message = MessageLine(run.h.console);
  // rfind from position 0 tests for a prefix; the text after it is left open.
  EXPECT_EQ(message.rfind("SAVED, NOT LOGGED: ", 0), 0U) << message;
  EXPECT_EQ(run.h.console.Row(1).substr(0, 8), "KWS30000");
}

}  // namespace
}  // namespace ft::test
