#include "form/entry.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "console/keys.h"

namespace ft {

namespace {

// Echo of a key of code 32 or more: a character as its byte, which the
// console shows in one cell (a byte it cannot show as "?"); extended keys
// (cursor keys and the like) are never echoed.
bool Echo(Console& console, int key) {
  if (key >= 32 && key <= 255) {
    console.Write(std::string(1, static_cast<char>(key)));
    return true;
  }
  return false;
}

// The characters a text field takes: blank to "z", and the letters and
// signs of Western Europe that the files' Latin-1 holds (0xA0..0xFF).
bool TextCharacter(int key) { return (key >= 32 && key <= 122) || (key >= 0xA0 && key <= 0xFF); }

// The accepted value written right-aligned in its columns, rounded as the
// field's mask rounds. A value wider than its columns keeps its last digits.
std::string FormatFieldValue(float value, int length, int decimals) {
  char buffer[64];
  const int width = decimals > 0 ? length + 1 : length;
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, static_cast<double>(value));
  std::string text = buffer;
  if (static_cast<int>(text.size()) > width) text = text.substr(text.size() - width);
  return text;
}

}  // namespace

namespace {

// How the keys of one pass through a field ended.
struct Typed {
  std::string text;          // the characters typed and kept
  bool useTyped = false;     // the typed text is the field's value
  bool functionKey = false;  // a function key ended the field: EntryStatus says which
};

// The keys of a number field from its first position until the field ends:
// digits up to its length, Enter, minus, Backspace (before the first
// position: the field before) or a function key; every other key is echoed
// and the cursor goes back where it was.
Typed ReadDigits(Form& form, const NumberField& field) {
  Console& console = form.console;
  console.PlaceCursor(field.row, field.column, Cursor::Block);
  Typed typed;
  int position = 1;
  for (;;) {
    const int key = console.ReadKey();
    Echo(console, key);
    if (key >= '0' && key <= '9') {
      typed.text.push_back(static_cast<char>(key));
      if (++position > field.length) {
        typed.useTyped = true;
        return typed;
      }
      continue;
    }
    if (key == KeyEnter || key == '-') {
      if (key == '-') form.EntryStatus = StatusMinus;
      typed.useTyped = !typed.text.empty();
      return typed;
    }
    if (key == KeyBackspace) {
      if (--position >= 1) {
        console.PlaceCursor(field.row, field.column + position - 1, Cursor::Block);
        typed.text.pop_back();
        continue;
      }
      form.EntryStatus = StatusBackspace;
      return typed;
    }
    if (const int16_t status = FunctionKeyStatus(key); status != 0) {
      form.EntryStatus = status;
      typed.functionKey = true;
      return typed;
    }
    console.PlaceCursor(field.row, field.column + position - 1, Cursor::Block);
  }
}

// The digits the field takes: those typed, or the previous value; std::nullopt
// when they are out of the field's range (the field starts again).
std::optional<double> DigitsTaken(Form& form, const NumberField& field, const Typed& typed,
                                  float previous) {
  if (typed.useTyped) {
    // The range test applies to the number as typed, before sign and scaling.
    const double digits = std::stod(typed.text);
    if (digits < field.minimum || digits > field.maximum) return std::nullopt;
    return digits;
  }
  // The previous value: its absolute value (the diskette programs keep
  // its sign), tested by its whole part. A field with implied decimals
  // takes it back as the digits that show it (2.5 in a field of one
  // decimal is "25"), tested as typed digits are.
  const double value = form.disketteVariant ? previous : std::fabs(previous);
  const double digits =
      field.decimals > 0 ? std::round(value * std::pow(10.0, field.decimals)) : value;
  const double whole = std::trunc(digits);
  if (whole < field.minimum || whole > field.maximum) return std::nullopt;
  if (form.EntryStatus == StatusBackspace) StepBack(form);
  return digits;
}

}  // namespace

float EnterNumber(Form& form, const NumberField& field, float& previous) {
  Console& console = form.console;
  form.EntryStatus = StatusEnter;
  for (;;) {
    const Typed typed = ReadDigits(form, field);
    if (typed.functionKey) return previous;
    const std::optional<double> digits = DigitsTaken(form, field, typed, previous);
    if (!digits) continue;  // start of field again

    double value = *digits / std::pow(10.0, field.decimals);
    if (form.EntryStatus == StatusMinus) value = -value;
    previous = static_cast<float>(value);
    console.PlaceCursor(field.row, field.decimals > 0 ? field.column - 1 : field.column,
                        Cursor::Block);
    console.Write(FormatFieldValue(previous, field.length, field.decimals));
    return previous;
  }
}

namespace {

// The keys of a text field until it ends: characters up to its length,
// Enter, Backspace (before the first position: the field before) or a
// function key; a hidden field echoes a blank for each character.
Typed ReadText(Form& form, int row, int column, int length, TextEcho echo) {
  Console& console = form.console;
  const bool hidden = echo == TextEcho::Hidden;
  const Cursor cursor = hidden ? Cursor::Hidden : Cursor::Block;
  console.PlaceCursor(row, column, cursor);
  Typed typed;
  int position = 1;
  for (;;) {
    const int key = console.ReadKey();
    if (hidden) {
      if (key >= 32 && key <= 255) console.WriteInvisible(" ");
    } else {
      Echo(console, key);
    }
    if (TextCharacter(key)) {
      typed.text.push_back(static_cast<char>(key));
      if (++position > length) {
        typed.useTyped = true;
        return typed;
      }
      continue;
    }
    if (key == KeyEnter) {
      typed.useTyped = !typed.text.empty();
      return typed;
    }
    if (key == KeyBackspace) {
      if (--position >= 1) {
        console.PlaceCursor(row, column + position - 1, cursor);
        typed.text.pop_back();
        continue;
      }
      form.EntryStatus = StatusBackspace;
      StepBack(form);
      return typed;
    }
    if (const int16_t status = FunctionKeyStatus(key); status != 0) {
      form.EntryStatus = status;
      typed.functionKey = true;
      return typed;
    }
    console.PlaceCursor(row, column + position - 1, cursor);
  }
}

}  // namespace

std::string EnterText(Form& form, int row, int column, int length, std::string& previous,
                      TextEcho echo) {
  Console& console = form.console;
  const bool hidden = echo == TextEcho::Hidden;
  const auto write = [&](const std::string& text) {
    if (hidden) {
      console.WriteInvisible(text);
    } else {
      console.Write(text);
    }
  };
  form.EntryStatus = StatusEnter;
  const Typed typed = ReadText(form, row, column, length, echo);
  if (typed.functionKey) return previous;

  console.PlaceCursor(row, column, hidden ? Cursor::Hidden : Cursor::Block);
  if (typed.useTyped) {
    previous = typed.text;
    write(typed.text);
    const auto size = static_cast<std::size_t>(length);
    if (typed.text.size() < size) write(std::string(size - typed.text.size(), ' '));
    return previous;
  }
  // Nothing typed: the previous text is drawn as it stands (never past the field).
  write(previous.substr(0, static_cast<std::size_t>(length)));
  return previous;
}

std::optional<float> EnterIdNumber(Form& form, int row, int column, int field, float previous) {
  const NumberField id{row, column, 5, 1, 99999};
  for (;;) {
    float value = previous;
    const float typed = EnterNumber(form, id, value);
    if (form.EntryStatus == StatusF1) return std::nullopt;
    if (form.EntryStatus == StatusEnter) return typed;
    form.CurrentField = field;
  }
}

}  // namespace ft
