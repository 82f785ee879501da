// The title selection on control files that are damaged or cut short.
#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace ft::test {
namespace {

std::string Enters(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "{ENTER}";
  return keys;
}

TEST(TitleSelectionFile, APartlyWrittenControlRecordShowsBlanksAndIsReplacedOnY) {
  Harness h;
  WriteFileBytes(h.File("KWR28000.DAT"), std::string(150, 'Q'));
  h.console.AddKeys("8");
  h.Run("UTILMENU");
  EXPECT_EQ(h.console.Row(5), std::string(80, ' '));
  EXPECT_EQ(h.console.Row(15), std::string(80, ' '));

  Harness again;
  WriteFileBytes(again.File("KWR28000.DAT"), std::string(150, 'Q'));
  again.console.AddKeys("8" + Enters(8) + "7{ENTER}" + Enters(29) + "Y{F1}");
  EXPECT_EQ(again.Run("UTILMENU").exitStatus, 0);
  const std::string bytes = ReadFileBytes(again.File("KWR28000.DAT"));
  ASSERT_EQ(bytes.size(), 200u);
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
  record.replace(178, 3, "   ").replace(183, 3, "   ");
  EXPECT_EQ(ReadFileBytes(h.File("KWR28000.DAT")), record);
}

}  // namespace
}  // namespace ft::test
