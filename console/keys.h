#pragma once
// The key map: the function keys arrive as the control characters every
// program's field routines test, typed characters as their bytes in the
// files' Latin-1, and the extended keys (cursor keys and the like) as codes
// above 255 that no routine accepts. The one table of
// entry statuses stands here too, beside the keys that give them.
#include <array>
#include <cstdint>

namespace ft {

inline constexpr int KeyF1 = 1;
inline constexpr int KeyF2 = 2;
inline constexpr int KeyF3 = 3;
inline constexpr int KeyF4 = 4;
inline constexpr int KeyF5 = 6;
inline constexpr int KeyF6 = 14;
inline constexpr int KeyF7 = 15;
inline constexpr int KeyF8 = 17;
inline constexpr int KeyF9 = 20;
inline constexpr int KeyF10 = 21;
inline constexpr int KeyCtrlW = 23;
inline constexpr int KeyBackspace = 8;
inline constexpr int KeyEnter = 13;
inline constexpr int KeyEscape = 27;

// Extended keys: never equal to a character a routine accepts.
inline constexpr int KeyUp = 0x101;
inline constexpr int KeyDown = 0x102;
inline constexpr int KeyLeft = 0x103;
inline constexpr int KeyRight = 0x104;
inline constexpr int KeyHome = 0x105;
inline constexpr int KeyEnd = 0x106;
inline constexpr int KeyPageUp = 0x107;
inline constexpr int KeyPageDown = 0x108;
inline constexpr int KeyOther = 0x1FF;  // any other extended key
// A typed character that no Latin-1 byte holds. The consoles refuse it with
// a message and read the next key: it never reaches a program. (The
// characters Latin-1 holds arrive as their bytes, 0xA0..0xFF.)
inline constexpr int KeyOutsideLatin1 = 0x200;

// The entry statuses: the value of EntryStatus a field ends with, by the key
// that ended it. Enter ends a field with 0, the minus key with -1, Backspace
// in the field's first position with 8, and each function key with its own
// status from 11 on.
inline constexpr int16_t StatusEnter = 0;
inline constexpr int16_t StatusMinus = -1;
inline constexpr int16_t StatusBackspace = 8;
inline constexpr int16_t StatusF1 = 11;
inline constexpr int16_t StatusF2 = 12;
inline constexpr int16_t StatusF3 = 13;
inline constexpr int16_t StatusF4 = 14;
inline constexpr int16_t StatusF5 = 15;
inline constexpr int16_t StatusF6 = 16;
inline constexpr int16_t StatusF7 = 17;
inline constexpr int16_t StatusF8 = 18;
inline constexpr int16_t StatusF9 = 19;
inline constexpr int16_t StatusF10 = 20;
inline constexpr int16_t StatusCtrlW = 21;

// One row of the key map: function key number, code delivered, entry status.
struct FunctionKey {
  int number;
  int code;
  int16_t status;
};

// The binding of F1..F10 (and Ctrl+W) to their codes and entry statuses.
// The terminal layer delivers these codes itself; every program still calls
// this first, as the frame requires, and may read the table it returns.
const std::array<FunctionKey, 11>& DefineFunctionKeys();

// The entry status a key code ends a field with, or 0 when it is not one of
// the function-key codes.
int16_t FunctionKeyStatus(int code);

}  // namespace ft
