// The scripted console: where it says a program waited, and a key script
// that long work never drops.
#include "console/scripted_console.h"

#include <gtest/gtest.h>

#include "console/keys.h"

namespace ft {
namespace {

struct Text {
  int row;
  int column;
  const char* text;
};

TEST(ScriptedConsole, NamesTheScreenByItsIdentifierOrItsPrompt) {
  const struct {
    std::vector<Text> screen;
    int cursorRow;
    int cursorColumn;
    const char* id;
    const char* prompt;
  } cases[] = {
      {{{1, 1, "KWS30000"}, {1, 32, "TRAINING UTILITIES"}, {23, 29, "_ - SELECT FUNCTION"}},
       23,
       29,
       "KWS30000",
       "- SELECT FUNCTION"},
      {{{1, 2, "KWS30009"}, {3, 25, "ENTER REPORT NO  _  DATE __/__/__"}},
       3,
       42,
       "KWS30009",
       "ENTER REPORT NO"},
      {{{12, 31, "PRINT ANOTHER REPORT (Y/N) _"}}, 12, 58, "", "PRINT ANOTHER REPORT (Y/N)"},
      {{{11, 28, "ENTER REPORT DATE 10/__/__"}}, 11, 49, "", "ENTER REPORT DATE 10/"},
      // A first word that is no identifier; a field at the start of its row.
      {{{1, 1, "T R A I N I N G"}, {5, 1, "____ HOURS"}}, 5, 1, "", "HOURS"},
      {{{24, 1, "INVALID ID NO"}}, 12, 40, "", ""},
      // The cursor hidden on a blank row: the lowest text above the message
      // line.
      {{{12, 21, "ALL FILES SUCCESSFULLY COPIED.  THANK YOU."},
        {14, 29, "PRESS ENTER TO CONTINUE"},
        {24, 1, "DISKETTE 1 OF 1"}},
       23,
       1,
       "",
       "PRESS ENTER TO CONTINUE"},
  };
  for (const auto& c : cases) {
    ScriptedConsole console;
    for (const Text& t : c.screen) {
      console.PlaceCursor(t.row, t.column, Cursor::Hidden);
      console.Write(t.text);
    }
    console.PlaceCursor(c.cursorRow, c.cursorColumn, Cursor::Block);
    EXPECT_EQ(console.ScreenId(), c.id) << c.screen.front().text;
    EXPECT_EQ(console.Prompt(), c.prompt) << c.screen.front().text;
    try {
      console.ReadKey();
      ADD_FAILURE() << "a key with none left";
    } catch (const KeysRanOut& e) {
      EXPECT_EQ(e.Screen(), c.id);
      EXPECT_EQ(e.Prompt(), c.prompt);
    }
  }
}

TEST(ScriptedConsole, KeysAfterLongWorkAreAllTaken) {
  // A script was not typed during the work: Refresh drops nothing of it.
  ScriptedConsole console;
  console.AddKeys("1{ENTER}2");
  console.Refresh();
  EXPECT_EQ(console.ReadKey(), '1');
  console.Refresh();
  console.Refresh();
  EXPECT_EQ(console.ReadKey(), 13);
  console.Refresh();
  EXPECT_EQ(console.ReadKey(), '2');
  EXPECT_EQ(console.KeysLeft(), 0u);
}

TEST(ScriptedConsole, ScriptsAreReadAsUtf8) {
  const struct {
    const char* script;
    std::vector<int> keys;
  } cases[] = {
      {"M\u00DCLLER", {'M', 0xDC, 'L', 'L', 'E', 'R'}},
      {"\u00A0\u00FF{ENTER}", {0xA0, 0xFF, KeyEnter}},
      {"\u20AC\U0001F600\u0141", {KeyOutsideLatin1, KeyOutsideLatin1, KeyOutsideLatin1}},
      {"\u0085", {KeyOther}},
      // Bytes that are not UTF-8 (a script saved in Latin-1): one key each.
      {"\xDCL\xE9", {KeyOutsideLatin1, 'L', KeyOutsideLatin1}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseKeyScript(c.script), c.keys) << c.script;
}

// A character the files cannot hold is not delivered; the message line says
// so until the next key, which brings back what the line held.
TEST(ScriptedConsole, CharacterOutsideLatin1IsRefusedUntilTheNextKey) {
  ScriptedConsole console;
  console.PlaceCursor(24, 1, Cursor::Hidden);
  console.Write("INVALID ID NO");
  console.PlaceCursor(3, 10, Cursor::Block);
  const std::string refusal =
      "THAT CHARACTER CANNOT BE STORED - USE LETTERS OF WESTERN EUROPE ONLY            ";
  console.AddKeys("\u20AC\u20AC");
  console.AddAction([&] { EXPECT_EQ(console.Row(24), refusal); });
  console.AddKeys("\u00DC");
  EXPECT_EQ(console.ReadKey(), 0xDC);
  EXPECT_EQ(console.Row(24), "INVALID ID NO" + std::string(67, ' '));
  EXPECT_EQ(console.CursorRow(), 3);
  EXPECT_EQ(console.CursorColumn(), 10);
  // Keys that run out after a refusal leave it on the screen.
  console.AddKeys("\u20AC");
  EXPECT_THROW(console.ReadKey(), KeysRanOut);
  EXPECT_EQ(console.Row(24), refusal);
}

}  // namespace
}  // namespace ft
