/*
 * Paints screens from a small layout table onto a scripted console and compares the whole display
 * with the expected text, blanks included. The prompt tests use the same kind of console and form;
 * the yes/no test queues its keys before each call, since the prompt reads them while it runs. The
 * last test needs no console and checks how a key script becomes key codes.
 */
#include <gtest/gtest.h>

#include "console/scripted_console.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "tests/support/screen.h"

namespace ft {
namespace {

// The number that opens each screen is what PaintScreen returns for it. Screens are counted from
// 1, so asking for 3 is out of range.
const LayoutTable& Table() {
  static const LayoutTable table{
      {1, {{1, 1, "SCREEN01"}, {1, 71, "F1 = MENU"}, {23, 29, "_ - SELECT"}}},
      {0, {{1, 1, "SCREEN02"}, {5, 10, "ABCDEF"}, {5, 12, "xy"}}},
  };
  return table;
}

TEST(PaintScreen, DrawsItemsInOrderAndClearsTheOther) {
  ScriptedConsole console;
  Form form(console);
  EXPECT_EQ(PaintScreen(form, Table(), 1), 1);
  test::ExpectScreen(console, R"(
SCREEN01                                                              F1 = MENU





















                            _ - SELECT


)");
  EXPECT_EQ(PaintScreen(form, Table(), 2), 0);
  // A later item overwrites an earlier one where they overlap.
  test::ExpectScreen(console, R"(
SCREEN02



         ABxyEF




















)");
  EXPECT_EQ(console.CursorShape(), Cursor::Hidden);
  PaintScreen(form, Table(), 1);
  test::ExpectScreen(console, R"(
SCREEN01                                                              F1 = MENU





















                            _ - SELECT


)");
  EXPECT_THROW(PaintScreen(form, Table(), 3), std::out_of_range);
}

TEST(PaintScreen, DisketteVariantShowsBlockCursor) {
  ScriptedConsole console;
  Form form(console, true);
  PaintScreen(form, Table(), 1);
  EXPECT_EQ(console.CursorShape(), Cursor::Block);
}

// ShowMessage does not clear the row: the 13 characters of the second text leave MBER of the first
// standing.
TEST(Prompts, MessageLeavesTailOfLongerOne) {
  ScriptedConsole console;
  Form form(console);
  ShowMessage(form, "INVALID ID NUMBER");
  ShowMessage(form, "INVALID ID NO");
  test::ExpectScreen(console, test::WithMessage(test::BlankScreen, "INVALID ID NOMBER"));
}

TEST(Prompts, YesNoAsksUntilUpperCaseAnswer) {
  ScriptedConsole console;
  Form form(console);
  // F1, Enter, n, y and x are all turned down; the prompt ends with the last key, N.
  console.AddKeys("{F1}{ENTER}nyxN");
  EXPECT_EQ(AskYesNo(form, 24, 50), "N");
  EXPECT_EQ(console.KeysLeft(), 0u);
  // Backspace steps the field loop back and the answer is asked again.
  form.CurrentField = 39;
  console.AddKeys("{BS}Y");
  EXPECT_EQ(AskYesNo(form, 24, 50), "Y");
  EXPECT_EQ(form.CurrentField, 37);
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(Prompts, WaitNotice) {
  ScriptedConsole console;
  Form form(console);
  console.Write("old");
  ShowWaitNotice(form);
  test::ExpectScreen(console, R"(











                                   PLEASE WAIT













)");
}

TEST(KeyScript, NamesAndErrors) {
  // The newline gives no key, a key name may be in lower case, and {{} yields a plain opening
  // brace.
  EXPECT_EQ(ParseKeyScript("a{F1}{enter}\n{CTRL-W}{{}{PGDN}"),
            (std::vector<int>{'a', 1, 13, 23, '{', 0x108}));
  EXPECT_THROW(ParseKeyScript("{F11}"), std::invalid_argument);
  EXPECT_THROW(ParseKeyScript("{F1"), std::invalid_argument);
}

}  // namespace
}  // namespace ft
