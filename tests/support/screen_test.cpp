// The check of a whole screen: exact, though rows leave out their trailing
// blanks, and on a failure it names the rows that differ.
#include "tests/support/screen.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace ft::test {
namespace {

ScriptedConsole Painted() {
  ScriptedConsole console;
  console.PlaceCursor(1, 1, Cursor::Hidden);
  console.Write("KWS30003");
  console.PlaceCursor(13, 29, Cursor::Hidden);
  console.Write("_ - SELECT FUNCTION");
  console.PlaceCursor(24, 1, Cursor::Hidden);
  console.Write("INVALID ID NO");
  console.PlaceCursor(25, 75, Cursor::Hidden);
  console.WriteInvisible("HIDE");
  return console;
}

constexpr std::string_view Expected = R"(
KWS30003











                            _ - SELECT FUNCTION










INVALID ID NO

)";

TEST(ExpectScreen, TakesRowsWithoutTheirTrailingBlanksAndInvisibleCellsAsBlanks) {
  const ScriptedConsole console = Painted();
  ExpectScreen(console, Expected);
  // The same rows filled with blanks to column 80 check the same.
  std::string filled = "\n";
  for (int r = 1; r <= 25; ++r) filled += console.Row(r) + "\n";
  ExpectScreen(console, filled);
  ExpectScreen(console.ScreenText(), Expected);
  // As a terminal capture gives it: every row ended by a line break.
  ExpectScreen(ScreenAsText(console.ScreenText()).substr(1), Expected);
  EXPECT_EQ(ScreenAsText(console.ScreenText()), Expected);
  EXPECT_EQ(MessageLine(console), "INVALID ID NO");
  ExpectScreen(ScriptedConsole(), BlankScreen);
}

TEST(ExpectScreen, NamesEveryRowThatDiffersWithItsFirstColumn) {
  const ScriptedConsole console = Painted();
  std::string expected(Expected);
  expected.replace(expected.find("SELECT"), 6, "CHOOSE");
  expected.replace(expected.find("INVALID ID NO"), 13, "VALID");
  EXPECT_NONFATAL_FAILURE(ExpectScreen(console, expected),
                          "differs from the one expected in 2 rows:\n"
                          "row 13, from column 33:\n"
                          "  expected |                            _ - CHOOSE FUNCTION|\n"
                          "  shown    |                            _ - SELECT FUNCTION|\n"
                          "row 24, from column 1:\n"
                          "  expected |VALID|\n"
                          "  shown    |INVALID ID NO|\n");
  // A blank where the screen shows text, and text where it is blank.
  expected = Expected;
  expected.replace(1, 8, "");
  expected.replace(expected.size() - 1, 0, "X");
  EXPECT_NONFATAL_FAILURE(ExpectScreen(console, expected), "row  1, from column 1:");
  EXPECT_NONFATAL_FAILURE(ExpectScreen(console, expected), "row 25, from column 1:");
  // The whole screen shown follows, written as an expected screen.
  EXPECT_NONFATAL_FAILURE(ExpectScreen(console, expected),
                          "The screen shown:\nR\"(" + std::string(Expected) + ")\"");
}

TEST(ExpectScreen, ARowOfTheExpectedScreenIsReplacedWhole) {
  const ScriptedConsole console = Painted();
  std::string blank(Expected);
  blank.replace(blank.find("INVALID ID NO"), 13, "");
  ExpectScreen(console, WithMessage(blank, "INVALID ID NO"));
  ExpectScreen(console, WithRow(WithRow(Expected, 1, "anything"), 1, "KWS30003"));
  EXPECT_NONFATAL_FAILURE(ExpectScreen(console, WithMessage(Expected, "VALID")), "row 24");
  // A row that is not on the screen gives no screen at all.
  EXPECT_NONFATAL_FAILURE(ExpectScreen(console, WithRow(Expected, 26, "")),
                          "opens with a line break");
}

TEST(ExpectScreen, RefusesATextThatIsNoScreen) {
  const ScriptedConsole console = Painted();
  EXPECT_NONFATAL_FAILURE(ExpectScreen(console, Expected.substr(0, Expected.size() - 1)),
                          "the expected screen has 24 rows, a screen has 25");
  EXPECT_NONFATAL_FAILURE(ExpectScreen(console, std::string(Expected) + "\n"),
                          "the expected screen has 26 rows");
  EXPECT_NONFATAL_FAILURE(ExpectScreen(console, Expected.substr(1)), "opens with a line break");
  EXPECT_NONFATAL_FAILURE(ExpectScreen(console, ""), "opens with a line break");
  // Nor is a screen shown that has other than 25 rows.
  EXPECT_NONFATAL_FAILURE(ExpectScreen(console.ScreenText() + "\nmore", Expected),
                          "the screen shown has 26 rows");
  std::string wide(Expected);
  wide.insert(1, 73, ' ');
  EXPECT_NONFATAL_FAILURE(ExpectScreen(console, wide),
                          "row 1 of the expected screen has 81 characters, a row has 80");
}

}  // namespace
}  // namespace ft::test
