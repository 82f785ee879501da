// The diskette set format and the small routines the diskette programs
// share: capacity, date stamps, headers, file names, the calendar test and
// the console variants.
#include <gtest/gtest.h>

#include "console/scripted_console.h"
#include "diskette/diskette_set.h"
#include "diskette/entry_variants.h"
#include "diskette/run_state.h"
#include "diskette/screens.h"
#include "tests/diskette/diskette_support.h"
#include "tests/support/screen.h"

namespace ft {
namespace {

TEST(DisketteFormat, UsableCapacityKeepsOnePercentBack) {
  EXPECT_EQ(UsableCapacity(362), 358380.0f);
  EXPECT_EQ(UsableCapacity(1), 990.0f);
  EXPECT_EQ(UsableCapacity(1200), 1188000.0f);
}

TEST(DisketteFormat, DateStampIsMonthDayYearAsOneNumber) {
  EXPECT_EQ(MakeDateStamp(12, 5, 86), 120586.0f);
  EXPECT_EQ(MakeDateStamp(1, 15, 87), 11587.0f);
  EXPECT_EQ(MakeDateStamp(2, 29, 0), 22900.0f);
  // The lost leading zero comes back when the stamp is shown.
  EXPECT_EQ(DateStampText(11587), "011587");
  EXPECT_EQ(DateStampShown(11587, '/'), "01/15/87");
  EXPECT_EQ(DateStampShown(120586, '-'), "12-05-86");
}

TEST(DisketteFormat, SignedZeroFill) {
  EXPECT_EQ(diskette::ZeroFill(-5, 3), "-05");
  EXPECT_EQ(diskette::ZeroFill(5, 3), "005");
  EXPECT_EQ(diskette::ZeroFill(0, 2), "00");
  EXPECT_EQ(diskette::ZeroFill(-120586, 6), "-20586");
}

TEST(DisketteFormat, HeaderIsThreeMbfSinglesThenFill) {
  const std::string record = PackDisketteHeader({120586, 2, -1}, 13);
  ASSERT_EQ(record.size(), 13u);
  EXPECT_EQ(record.substr(0, 4), test::Mbf(120586));
  EXPECT_EQ(record.substr(4, 4), std::string("\x00\x00\x00\x82", 4));
  EXPECT_EQ(record.substr(8, 4), std::string("\x00\x00\x80\x81", 4));
  const DisketteHeader back = UnpackDisketteHeader(record);
  EXPECT_EQ(back.SetDate, 120586.0f);
  EXPECT_EQ(back.DisketteNumber, 2.0f);
  EXPECT_EQ(back.LastDisketteFlag, -1.0f);
  // Bytes behind the twelfth are not significant.
  EXPECT_EQ(UnpackDisketteHeader(record.substr(0, 12) + "xyz").DisketteNumber, 2.0f);
}

TEST(DisketteFormat, FileNamesOnTheDiskettes) {
  EXPECT_EQ(BackupFileName("KWR28001.DAT"), "KWR28001.BUP");
  EXPECT_EQ(BackupFileName("KWR28005.DAT"), "KWR28005.BUP");
  EXPECT_EQ(HistoryFileName("KWR28001.IDX"), "HST28001.IDX");
  EXPECT_EQ(HistoryFileName("KWR28000.DAT"), "HST28000.DAT");
  EXPECT_EQ(DisketteFileLabel('A', "KWR28001.BUP"), "A:\\KWR28001.BUP");
}

TEST(DisketteFormat, StandardNumberFormAndCountMask) {
  EXPECT_EQ(StandardNumberForm(2), " 2 ");
  EXPECT_EQ(StandardNumberForm(-3), "-3 ");
  EXPECT_EQ(CountInMask(7, 5), "    7");
  EXPECT_EQ(CountInMask(99999, 5), "99999");
  // A department's detail can hold more records than the mask; all digits show.
  EXPECT_EQ(CountInMask(393204, 5), "393204");
}

TEST(DisketteFormat, ValidDate) {
  struct Case {
    int month, day, year;
    bool valid;
  };
  const Case cases[] = {
      {2, 29, 88, true},  {2, 29, 87, false}, {2, 29, 0, true},   {2, 28, 87, true},
      {2, 30, 88, false}, {4, 31, 87, false}, {4, 30, 87, true},  {1, 31, 87, true},
      {12, 31, 99, true}, {6, 31, 87, false}, {9, 30, 0, true},   {11, 31, 1, false},
      {0, 5, 87, false},  {5, 0, 87, false},  {13, 1, 87, false}, {-7, 5, 87, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValidDate(c.month, c.day, c.year), c.valid)
        << c.month << "/" << c.day << "/" << c.year;
  }
}

TEST(DisketteEntry, EnterHiddenShowsNothingOfWhatIsTyped) {
  ScriptedConsole console;
  Form form(console, true);
  console.AddKeys("AB{ENTER}");
  std::string previous;
  EXPECT_EQ(EnterHidden(form, 24, 1, 3, previous), "AB");
  EXPECT_EQ(form.EntryStatus, 0);
  test::ExpectScreen(console, R"(

























)");
  EXPECT_EQ(console.CursorShape(), Cursor::Hidden);
}

TEST(DisketteEntry, WaitForEnterTakesEnterAloneOnly) {
  ScriptedConsole console;
  Form form(console, true);
  // Letters, F1, F3 and Backspace lead to the next call; only Enter alone ends.
  console.AddKeys("x{F1}{F3}{BS}{CTRL-W}{ENTER}");
  EXPECT_TRUE(WaitForEnter(form));
  EXPECT_EQ(console.KeysLeft(), 0u);
  // Where the step honours F1, F1 ends the wait too.
  console.AddKeys("q{F1}");
  EXPECT_FALSE(WaitForEnter(form, /*honourF1=*/true));
}

}  // namespace
}  // namespace ft
