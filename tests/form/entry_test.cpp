// The numeric and text entry routines, driven key by key on a scripted screen.
#include "form/entry.h"

#include <gtest/gtest.h>

#include "console/scripted_console.h"
#include "tests/support/screen.h"

namespace ft {
namespace {

// One call of EnterNumber and everything it leaves behind. In the table the status is 0 for an
// ordinary end, -1 once minus has been pressed, 8 once Backspace came before any digit, and 10
// plus the number for a function key: F2 gives 12 and F10 gives 20.
struct NumberCase {
  const char* name;
  NumberField field;
  float previous;
  int currentField;  // CurrentField before the call
  const char* keys;  // script; the case ends when the routine returns
  float result;
  int16_t status;
  // A leading Backspace lowers CurrentField by 2, as from 5 to 3, because the field loop steps
  // forward by one before the next field. From field 1 it goes to 0, so the loop comes back to
  // field 1.
  int currentAfter;
  const char* drawn;  // the field's row afterwards, from its first column on
};

class EnterNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(EnterNumberTest, Case) {
  const NumberCase& c = GetParam();
  ScriptedConsole console;
  Form form(console);
  form.CurrentField = static_cast<int16_t>(c.currentField);
  console.AddKeys(c.keys);
  float previous = c.previous;
  const float result = EnterNumber(form, c.field, previous);
  EXPECT_FLOAT_EQ(result, c.result);
  EXPECT_EQ(form.EntryStatus, c.status);
  EXPECT_EQ(form.CurrentField, c.currentAfter);
  // A routine that returns too early leaves keys here, and one that wants more throws KeysRanOut,
  // so each script has exactly the length its entry needs.
  EXPECT_EQ(console.KeysLeft(), 0u) << "the routine returned before its last key";
  test::ExpectScreen(console, test::WithRow(test::BlankScreen, c.field.row,
                                            std::string(c.field.column - 1, ' ') + c.drawn));
  if (c.status < StatusF1) {
    EXPECT_FLOAT_EQ(previous, c.result);
  }
}

const NumberField Menu{23, 29, 1, 1, 8};
const NumberField Wide{5, 10, 5, 0, 99999};
// Hours in tenths: three digits, one implied decimal, shown from the column
// before the field ("2.5" at 10 has its blank at 9).
const NumberField Tenths{7, 10, 3, 0, 999, 1};

INSTANTIATE_TEST_SUITE_P(
    Steps, EnterNumberTest,
    testing::Values(
        // Enter alone with previous 0 below the minimum restarts; "9" restarts; "5" ends at once.
        NumberCase{"RangeRestarts", Menu, 0, 1, "{ENTER}95", 5, 0, 1, "5"},
        NumberCase{"RightAligned", Wide, 123, 1, "45{ENTER}", 45, 0, 1, "   45"},
        NumberCase{"BackspaceInside", Wide, 0, 1, "12{BS}3{ENTER}", 13, 0, 1, "   13"},
        NumberCase{"MinusNegates", Wide, 0, 1, "7-", -7, -1, 1, "   -7"},
        // Minus with a number above the maximum restarts; the next number is still negated.
        NumberCase{"MinusRestartKeepsSign", NumberField{3, 3, 3, 1, 50}, 0, 1, "99-7{ENTER}", -7,
                   -1, 1, " -7"},
        NumberCase{"MinusWithNothingTyped", Wide, 42, 1, "-", -42, -1, 1, "  -42"},
        NumberCase{"EnterKeepsAbsolute", Wide, -42, 1, "{ENTER}", 42, 0, 1, "   42"},
        NumberCase{"BackspaceFirstInRange", Wide, 123, 5, "{BS}", 123, 8, 3, "  123"},
        NumberCase{"BackspaceFirstOnField1", Wide, 123, 1, "{BS}", 123, 8, 0, "  123"},
        // Out-of-range previous: the field starts again; status 8 stays, CurrentField unchanged.
        NumberCase{"BackspaceFirstOutOfRange", Menu, 0, 5, "{BS}4", 4, 8, 5, "4"},
        NumberCase{"F2KeepsTyped", Wide, 77, 1, "4{F2}", 77, 12, 1, "4"},
        NumberCase{"CtrlAIsF1", Wide, 77, 1, "{CTRL-A}", 77, 11, 1, ""},
        NumberCase{"CtrlWIs21", Wide, 77, 1, "{CTRL-W}", 77, 21, 1, ""},
        NumberCase{"F5Is15", Wide, 77, 1, "{F5}", 77, 15, 1, ""},
        NumberCase{"F10Is20", Wide, 77, 1, "{F10}", 77, 20, 1, ""},
        NumberCase{"LettersAndCursorKeysIgnored", Wide, 0, 1, "1a{UP}{LEFT}2{ENTER}", 12, 0, 1,
                   "   12"},
        NumberCase{"LastPositionEnds", Wide, 0, 1, "12345", 12345, 0, 1, "12345"},
        NumberCase{"NonAsciiIgnored", Menu, 0, 1,
                   "\xc3\xa9"
                   "3",
                   3, 0, 1, "3"},
        // A Latin-1 letter is shown like any letter, then overwritten.
        NumberCase{"LatinLetterIgnored", Wide, 0, 1, "1\u00DC2{ENTER}", 12, 0, 1, "   12"},
        NumberCase{"TenthsTyped", Tenths, 0, 1, "25{ENTER}", 2.5f, 0, 1, "2.5"},
        // The previous value is taken back as it shows, not scaled again.
        NumberCase{"TenthsEnterKeepsPrevious", Tenths, 2.5f, 1, "{ENTER}", 2.5f, 0, 1, "2.5"},
        NumberCase{"TenthsBackspaceKeepsPrevious", Tenths, 7.5f, 5, "{BS}", 7.5f, 8, 3, "7.5"}),
    [](const testing::TestParamInfo<NumberCase>& info) { return info.param.name; });

// A letter echoes at the cursor without moving it or joining the number, so the next digit takes
// the place of the x and the result is 12.
TEST(EnterNumber, LetterIsShownUntilOverwritten) {
  ScriptedConsole console;
  Form form(console);
  float previous = 0;
  console.AddKeys("1x");
  console.AddAction([&] {
    test::ExpectScreen(console, R"(




         1x




















)");
  });
  console.AddKeys("2{ENTER}");
  EXPECT_FLOAT_EQ(EnterNumber(form, Wide, previous), 12);
}

TEST(EnterNumber, LatinLetterIsShownUntilOverwritten) {
  ScriptedConsole console;
  Form form(console);
  float previous = 0;
  console.AddKeys("1\u00E9");
  console.AddAction([&] { EXPECT_EQ(console.Row(5).substr(9, 3), "1\xE9 "); });
  console.AddKeys("2{ENTER}");
  EXPECT_FLOAT_EQ(EnterNumber(form, Wide, previous), 12);
}

TEST(EnterNumber, DisketteVariantKeepsSignOfPrevious) {
  ScriptedConsole console;
  Form form(console, true);
  float previous = -3;
  // A negative previous value fails a range that starts at 0: the field starts again.
  console.AddKeys("{ENTER}4{ENTER}");
  EXPECT_FLOAT_EQ(EnterNumber(form, Wide, previous), 4);
  // Were the sign dropped as in the ordinary form, the first Enter would return 3 and leave two
  // keys unread.
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(EnterNumber, KeysRunningOutEndsCleanly) {
  ScriptedConsole console;
  console.AddKeys("1");
  Form form(console);
  float previous = 0;
  EXPECT_THROW(EnterNumber(form, Wide, previous), KeysRanOut);
}

struct TextCase {
  const char* name;
  int length;
  const char* previous;
  int currentField;
  const char* keys;
  const char* result;
  int16_t status;
  int currentAfter;
  const char* drawn;  // row 7 afterwards, from the field's first column on
};

class EnterTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(EnterTextTest, Case) {
  const TextCase& c = GetParam();
  ScriptedConsole console;
  Form form(console);
  console.PlaceCursor(7, 2, Cursor::Hidden);
  // Underscores mark the empty field, so the final row shows which cells EnterText wrote: a kept
  // XY leaves six of them standing, while a typed AB ended by Enter blanks them.
  console.Write(std::string(static_cast<std::size_t>(c.length), '_'));
  form.CurrentField = static_cast<int16_t>(c.currentField);
  console.AddKeys(c.keys);
  std::string previous = c.previous;
  const std::string result = EnterText(form, 7, 2, c.length, previous);
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(form.EntryStatus, c.status);
  EXPECT_EQ(form.CurrentField, c.currentAfter);
  EXPECT_EQ(console.KeysLeft(), 0u);
  test::ExpectScreen(console, test::WithRow(test::BlankScreen, 7, std::string(" ") + c.drawn));
  // After F1 or a leading Backspace the result is the old text, even with AB typed over it, so the
  // write-back is checked for completed entries only.
  if (c.status == 0) {
    EXPECT_EQ(previous, c.result);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, EnterTextTest,
    testing::Values(
        TextCase{"ShortEntryBlanksRest", 8, "ABCDEFGH", 1, "AB{ENTER}", "AB", 0, 1, "AB      "},
        TextCase{"FullFieldEnds", 8, "", 1, "12345678", "12345678", 0, 1, "12345678"},
        TextCase{"EnterKeepsPrevious", 8, "XY", 1, "{ENTER}", "XY", 0, 1, "XY______"},
        TextCase{"YesNoEmpty", 1, "", 1, "{ENTER}", "", 0, 1, "_"},
        TextCase{"LowerCaseKept", 1, "", 1, "y", "y", 0, 1, "y"},
        TextCase{"BracesNeverKept", 4, "", 1, "{{}|}~A{ENTER}", "A", 0, 1, "A   "},
        TextCase{"F1AfterTyping", 8, "OLD", 1, "AB{F1}", "OLD", 11, 1, "AB______"},
        TextCase{"BackspaceFirstField1", 8, "OLD", 1, "{BS}", "OLD", 8, 0, "OLD_____"},
        TextCase{"BackspaceFirstField39", 1, "", 39, "{BS}", "", 8, 37, "_"},
        TextCase{"BackspaceInside", 8, "", 1, "ABC{BS}{BS}D{ENTER}", "AD", 0, 1, "AD      "},
        TextCase{"MinusIsOrdinary", 4, "", 1, "-5{ENTER}", "-5", 0, 1, "-5  "},
        TextCase{"CursorKeysIgnored", 4, "", 1, "A{RIGHT}B{ENTER}", "AB", 0, 1, "AB  "},
        // The letters of Western Europe are kept as the files' Latin-1 bytes.
        TextCase{"LatinLettersKept", 8, "", 1, "GR\u00DCN{ENTER}", "GR\xDCN", 0, 1, "GR\xDCN    "},
        TextCase{"LatinLettersFillTheField", 4, "", 1, "\u00C4\u00F6\u00DF\u00FF",
                 "\xC4\xF6\xDF\xFF", 0, 1, "\xC4\xF6\xDF\xFF"},
        // A character Latin-1 cannot hold, and a C1 control, answer nothing.
        TextCase{"OutsideLatin1AsIfNotPressed", 4, "", 1, "A\u20AC\u0141B{ENTER}", "AB", 0, 1,
                 "AB  "},
        TextCase{"C1ControlIgnored", 4, "", 1, "A\u0085B{ENTER}", "AB", 0, 1, "AB  "}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// A character the files cannot hold: the message line says so while the
// field waits at the same position, and the field goes on without it.
TEST(EnterText, CharacterOutsideLatin1IsRefusedOnTheMessageLine) {
  ScriptedConsole console;
  Form form(console);
  console.PlaceCursor(24, 1, Cursor::Hidden);
  console.Write("INVALID ID NO");
  console.AddKeys("GR\u20AC");
  console.AddAction([&] {
    test::ExpectScreen(console,
                       test::WithMessage(test::WithRow(test::BlankScreen, 7, " GR"),
                                         "THAT CHARACTER CANNOT BE STORED - USE LETTERS OF "
                                         "WESTERN EUROPE ONLY"));
  });
  console.AddKeys("\u00DC{ENTER}");
  std::string previous;
  EXPECT_EQ(EnterText(form, 7, 2, 5, previous), "GR\xDC");
  EXPECT_EQ(form.EntryStatus, StatusEnter);
  test::ExpectScreen(console, test::WithMessage(test::WithRow(test::BlankScreen, 7, " GR\xDC  "),
                                                "INVALID ID NO"));
}

}  // namespace
}  // namespace ft
