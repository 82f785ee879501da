#include "form/entry.h"

#include <cmath>
#include <cstdio>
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

float EnterNumber(Form& form, const NumberField& field, float& previous) {
  Console& console = form.console;
  form.EntryStatus = StatusEnter;
  for (;;) {
    // Start of field.
    console.PlaceCursor(field.row, field.column, Cursor::Block);
    std::string typed;
    int position = 1;
    bool useTyped = false;
    for (;;) {
      const int key = console.ReadKey();
      const bool echoed = Echo(console, key);
      if (key >= '0' && key <= '9') {
        typed.push_back(static_cast<char>(key));
        ++position;
        if (position > field.length) {
          useTyped = true;
          break;
        }
        continue;
      }
      if (key == KeyEnter) {
        useTyped = !typed.empty();
        break;
      }
      if (key == '-') {
        form.EntryStatus = StatusMinus;
        useTyped = !typed.empty();
        break;
      }
      if (key == KeyBackspace) {
        --position;
        if (position >= 1) {
          console.PlaceCursor(field.row, field.column + position - 1, Cursor::Block);
          typed.pop_back();
          continue;
        }
        form.EntryStatus = StatusBackspace;
        useTyped = false;
        break;
      }
      if (const int16_t status = FunctionKeyStatus(key); status != 0) {
        form.EntryStatus = status;
        return previous;
      }
      (void)echoed;
      console.PlaceCursor(field.row, field.column + position - 1, Cursor::Block);
    }

    double digits = 0;
    if (useTyped) {
      // The range test applies to the number as typed, before sign and scaling.
      digits = std::stod(typed);
      if (digits < field.minimum || digits > field.maximum) continue;
    } else {
      // The previous value: its absolute value (the diskette programs keep
      // its sign), tested by its whole part.
      digits = form.disketteVariant ? previous : std::fabs(previous);
      const double whole = std::trunc(digits);
      if (whole < field.minimum || whole > field.maximum) continue;
      if (form.EntryStatus == StatusBackspace) StepBack(form);
    }

    double value = digits / std::pow(10.0, field.decimals);
    if (form.EntryStatus == StatusMinus) value = -value;
    previous = static_cast<float>(value);

    if (field.decimals > 0) {
      console.PlaceCursor(field.row, field.column - 1, Cursor::Block);
    } else {
      console.PlaceCursor(field.row, field.column, Cursor::Block);
    }
    console.Write(FormatFieldValue(previous, field.length, field.decimals));
    return previous;
  }
}

std::string EnterText(Form& form, int row, int column, int length, std::string& previous,
                      TextEcho echo) {
  Console& console = form.console;
  const bool hidden = echo == TextEcho::Hidden;
  const Cursor cursor = hidden ? Cursor::Hidden : Cursor::Block;
  const auto write = [&](const std::string& text) {
    if (hidden) {
      console.WriteInvisible(text);
    } else {
      console.Write(text);
    }
  };
  form.EntryStatus = StatusEnter;
  console.PlaceCursor(row, column, cursor);
  std::string typed;
  int position = 1;
  bool useTyped = false;
  bool full = false;
  for (;;) {
    const int key = console.ReadKey();
    if (hidden) {
      if (key >= 32 && key <= 255) console.WriteInvisible(" ");
    } else {
      Echo(console, key);
    }
    if (TextCharacter(key)) {
      typed.push_back(static_cast<char>(key));
      ++position;
      if (position > length) {
        useTyped = true;
        full = true;
        break;
      }
      continue;
    }
    if (key == KeyEnter) {
      useTyped = !typed.empty();
      break;
    }
    if (key == KeyBackspace) {
      --position;
      if (position >= 1) {
        console.PlaceCursor(row, column + position - 1, cursor);
        typed.pop_back();
        continue;
      }
      form.EntryStatus = StatusBackspace;
      StepBack(form);
      break;
    }
    if (const int16_t status = FunctionKeyStatus(key); status != 0) {
      form.EntryStatus = status;
      return previous;
    }
    console.PlaceCursor(row, column + position - 1, cursor);
  }

  console.PlaceCursor(row, column, cursor);
  if (useTyped) {
    previous = typed;
    write(typed);
    if (!full) write(std::string(static_cast<std::size_t>(length) - typed.size(), ' '));
    return previous;
  }
  // Nothing typed: the previous text is drawn as it stands (never past the field).
  write(previous.substr(0, static_cast<std::size_t>(length)));
  return previous;
}

}  // namespace ft
