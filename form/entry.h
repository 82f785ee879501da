#pragma once
// The two keyboard input routines: a number field and a text field, each at
// a fixed place on the screen, reporting how the field was left through
// form.EntryStatus and stepping form.CurrentField back on Backspace in the
// first position.
#include <optional>
#include <string>

#include "form/form.h"

namespace ft {

struct NumberField {
  int row;
  int column;
  int length;  // digit positions, 1..12
  float minimum;
  float maximum;
  int decimals = 0;  // implied decimals of the typed digits; the system uses 0
};

// Takes a number in the field; previous is the field's value, in and out.
// Returns the result (the previous value when left with a function key).
// In form.disketteVariant the previous value keeps its sign when taken back.
float EnterNumber(Form& form, const NumberField& field, float& previous);

// The ID NUMBER field of the programs that call up a fire fighter: five
// digits, 1 to 99999, at (row, column), previous as its value. It is left
// only with Enter, giving the ID typed, or with F1, giving none; any other
// end takes the field again (field: its number in the field loop), so that
// the fields after it always belong to the fire fighter last looked up.
std::optional<float> EnterIdNumber(Form& form, int row, int column, int field, float previous);

// How a text field shows what is typed: echoed with a block cursor, or
// (the diskette programs' "press Enter" waits) written invisibly with the
// cursor hidden.
enum class TextEcho { Shown, Hidden };

// Takes a text of 1..length characters (blank to "z", and the Latin-1 bytes
// 0xA0..0xFF of the letters of Western Europe); previous in and out.
std::string EnterText(Form& form, int row, int column, int length, std::string& previous,
                      TextEcho echo = TextEcho::Shown);

}  // namespace ft
