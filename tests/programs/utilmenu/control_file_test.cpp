// The title selection on control files that are damaged or cut short.
#include <gtest/gtest.h>

#include "tests/support/harness.h"
#include "tests/support/screen.h"

namespace ft::test {
namespace {

// An Enter passes one field, and the title screen takes 38 of them before the answer: eight
// achievement titles, two months, then 28 category titles.
std::string Enters(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "{ENTER}";
  return keys;
}

// The 150 bytes fall short of the 200-byte record, so none of them is shown, and none may survive
// the write.
TEST(TitleSelectionFile, APartlyWrittenControlRecordShowsBlanksAndIsReplacedOnY) {
  Harness h;
  WriteFileBytes(h.File("KWR28000.DAT"), std::string(150, 'Q'));
  h.console.AddKeys("8");
  h.Run("UTILMENU");
  ExpectScreen(h.console, R"(
KWS30010                         TITLE SELECTION                      F1 = MENU

 DATES OF ACHIEVEMENT ON MASTER SCREEN ARE TITLED:


 CHANGE TO:
 ________  ________  ________  ________  ________  ________  ________  ________

 MONTHS FOR MCS EVALUATION ARE:     =           =
 CHANGE TO:                      __ =        __ =

 REPORTS INVOLVING TRAINING CATEGORIES ARE TITLED:

            1    2    3    4    5    6    7    8    9   10   11   12   13   14


 CHANGE:  ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____

           15   16   17   18   19   20   21   22   23   24   25   26   27   28


 CHANGE:  ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____

                              DATA CORRECT (Y/N) _

)");

  // The first run stops on the open screen when its keys run out, so the write needs a harness of
  // its own.
  Harness again;
  WriteFileBytes(again.File("KWR28000.DAT"), std::string(150, 'Q'));
  // Eight Enters reach month 1, which takes 7, and 29 more pass month 2 and the 28 categories.
  again.console.AddKeys("8" + Enters(8) + "7{ENTER}" + Enters(29) + "Y{F1}");
  EXPECT_EQ(again.Run("UTILMENU").exitStatus, 0);
  const std::string bytes = ReadFileBytes(again.File("KWR28000.DAT"));
  ASSERT_EQ(bytes.size(), 200u);
  // The first 176 bytes are the titles (8 x 8 + 28 x 4), and the last 19 are the blank second
  // month (5) and the 14 bytes behind the fields.
  EXPECT_EQ(bytes, std::string(176, ' ') + "07JUL" + std::string(19, ' '));
}

TEST(TitleSelectionFile, ABlankMonthFieldReadsAsZeroAndLettersStayAsStored) {
  Harness h;
  std::string record =
      std::string(64, 'a') + std::string(112, '~') + "  JUNXYABC" + "TAIL-UNCHANGED";
  WriteFileBytes(h.File("KWR28000.DAT"), record);
  // Enter on month 1: its previous value is 0 (blanks), which the field takes,
  // so only the abbreviation is cleared; month 2 ("XY") reads as 0 too.
  h.console.AddKeys("8" + Enters(38) + "Y{F1}");
  EXPECT_EQ(h.Run("UTILMENU").exitStatus, 0);
  // Month 1 starts at 176 and month 2 at 181, each two digits and three letters, so 178 and 183
  // are the abbreviations. The digits, "  " and "XY", stay.
  record.replace(178, 3, "   ").replace(183, 3, "   ");
  EXPECT_EQ(ReadFileBytes(h.File("KWR28000.DAT")), record);
}

}  // namespace
}  // namespace ft::test
