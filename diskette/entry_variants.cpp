#include "diskette/entry_variants.h"

#include "console/entry.h"
#include "console/format.h"
#include "console/keys.h"

namespace ft {

namespace {

// The hidden echo of a key of code 32 or more: one invisible cell.
void EchoHidden(Console& console, int key) {
  if (key >= 32 && key <= 126) {
    console.WriteInvisible(std::string(1, static_cast<char>(key)));
  } else if (key == KeyNonAscii || (key >= 127 && key <= 255)) {
    console.WriteInvisible(" ");
  }
}

}  // namespace

std::string EnterHidden(Form& form, int row, int column, int length, std::string& previous) {
  Console& console = form.console;
  form.EntryStatus = StatusEnter;
  console.PlaceCursor(row, column, Cursor::Hidden);
  std::string typed;
  int position = 1;
  bool useTyped = false;
  bool full = false;
  for (;;) {
    const int key = console.ReadKey();
    EchoHidden(console, key);
    if (key >= 32 && key <= 122) {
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
        console.PlaceCursor(row, column + position - 1, Cursor::Hidden);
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
    console.PlaceCursor(row, column + position - 1, Cursor::Hidden);
  }

  console.PlaceCursor(row, column, Cursor::Hidden);
  if (useTyped) {
    previous = typed;
    console.WriteInvisible(typed);
    if (!full) {
      console.WriteInvisible(std::string(static_cast<std::size_t>(length) - typed.size(), ' '));
    }
    return previous;
  }
  console.WriteInvisible(previous.substr(0, static_cast<std::size_t>(length)));
  return previous;
}

bool WaitForEnter(Form& form, bool honourF1, int row, int column) {
  for (;;) {
    std::string previous;
    const std::string text = EnterHidden(form, row, column, 1, previous);
    if (form.EntryStatus == StatusEnter && text.empty()) return true;
    if (honourF1 && form.EntryStatus == StatusF1) return false;
  }
}

bool WaitForEnterShown(Form& form, int row, int column, bool honourF1) {
  for (;;) {
    std::string previous;
    const std::string text = EnterText(form, row, column, 1, previous);
    if (form.EntryStatus == StatusEnter && text.empty()) return true;
    if (honourF1 && form.EntryStatus == StatusF1) return false;
  }
}

namespace diskette {

std::string ZeroFill(float number, int width) {
  if (!(number < 0)) return ft::ZeroFill(number, width);
  std::string text = ft::ZeroFill(-number, width);
  if (!text.empty()) text[0] = '-';
  return text;
}

}  // namespace diskette
}  // namespace ft
