// The terminal key decoder, row by row.
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <gtest/gtest.h>

#include "console/keys.h"
#include "console/terminal_console.h"

namespace ft {
namespace {

// The flag decides how a number is read, because curses key codes overlap characters:
// KEY_BACKSPACE is 263, which as a character is U+0107. The codes are not the key numbers: F5
// gives 6 and F6 gives 14.
TEST(TerminalKeys, EveryRowOfTheTable) {
  const struct {
    int value;
    bool functionKey;
    int code;
  } rows[] = {
      {KEY_F(1), true, 1},
      {KEY_F(2), true, 2},
      {KEY_F(3), true, 3},
      {KEY_F(4), true, 4},
      {KEY_F(5), true, 6},
      {KEY_F(6), true, 14},
      {KEY_F(7), true, 15},
      {KEY_F(8), true, 17},
      {KEY_F(9), true, 20},
      {KEY_F(10), true, 21},
      {KEY_ENTER, true, 13},
      {KEY_BACKSPACE, true, 8},
      {KEY_UP, true, KeyUp},
      {KEY_NPAGE, true, KeyPageDown},
      {KEY_F(12), true, KeyOther},
      {KEY_MOUSE, true, KeyOther},
      {'\r', false, 13},
      {'\n', false, 13},
      {127, false, 8},
      {8, false, 8},
      {1, false, 1},
      {3, false, 3},
      {23, false, 23},
      {'a', false, 'a'},
      {'~', false, '~'},
      {0xE9, false, 0xE9},
      {0xDC, false, 0xDC},
      {0x85, false, KeyOther},
      {0x263A, false, KeyOutsideLatin1},
      {0x20AC, false, KeyOutsideLatin1},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(DecodeTerminalKey(row.value, row.functionKey), row.code) << row.value;
  }
  // Walks the decoder's own table, so an entry added there is checked even without a row above.
  for (const auto& key : TerminalKeyTable()) {
    EXPECT_EQ(DecodeTerminalKey(key.curses, true), key.code);
    // Codes 22 to 255 are barred to table entries: a key with code 97 could not be told from a
    // typed 'a'.
    EXPECT_TRUE(key.code <= 21 || key.code > 255) << "an extended key equals a character";
  }
}

// The status is 11 plus the position in the map, not the code: code 6 stands at index 4 and gives
// 15, code 23 at index 10 gives 21. The list of codes must therefore match the map in order and
// length.
TEST(KeyMap, FunctionKeysDeliverTheirCharacters) {
  const auto& map = DefineFunctionKeys();
  const int codes[] = {1, 2, 3, 4, 6, 14, 15, 17, 20, 21, 23};
  for (std::size_t i = 0; i < map.size(); ++i) {
    EXPECT_EQ(map[i].code, codes[i]);
    EXPECT_EQ(map[i].status, static_cast<int16_t>(11 + i));
    EXPECT_EQ(FunctionKeyStatus(codes[i]), static_cast<int16_t>(11 + i));
  }
  // Codes outside the map give 0: 5 is skipped between 4 and 6, and 13 is Enter.
  EXPECT_EQ(FunctionKeyStatus(5), 0);
  EXPECT_EQ(FunctionKeyStatus(13), 0);
}

}  // namespace
}  // namespace ft
