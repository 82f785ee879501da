#pragma once
// The program frame: the entry state a program's screens share, the field
// loop that walks a screen's input fields, and the hand-over that ends a
// program.
#include <cstdint>
#include <functional>
#include <string>

#include "console/console.h"
#include "console/keys.h"

namespace ft {

// The entry state of one program: its console, EntryStatus and CurrentField,
// shared by all of the program's screens. A program makes one at its start.
struct Form {
  explicit Form(Console& console, bool disketteVariant = false)
      : console(console), disketteVariant(disketteVariant) {}

  Console& console;
  int16_t EntryStatus = StatusEnter;  // the statuses are in console/keys.h
  int16_t CurrentField = 0;
  // The diskette programs' variant: the painter shows the cursor as a block,
  // and EnterNumber keeps the sign of a previous value (see entry.h).
  bool disketteVariant = false;
  // Set by a field handler to leave the field loop after it returns.
  bool leaveLoop = false;
};

// Steps CurrentField back as Backspace in a field's first position does:
// 1 or less becomes 0, anything greater is decreased by 2.
void StepBack(Form& form);

enum class LoopEnd {
  Done,  // every field was run
  F1,    // a field ended with StatusF1
  F2,    // a field ended with StatusF2 on a screen with an F2 action
  Left,  // a handler set form.leaveLoop
};

// Runs fields 1..fieldCount through handler(CurrentField), as the frame's
// field loop does: after each handler, StatusF1 leaves the loop (and StatusF2
// when the screen has an F2 action); then CurrentField goes up by 1. Starts
// at field 1.
LoopEnd RunFieldLoop(Form& form, int fieldCount, const std::function<void(int field)>& handler,
                     bool hasF2Action = false);

// What a program returns: the name of the program to start next. The
// dispatcher closes the program's files (they go out of scope), clears the
// screen and starts the named program.
struct HandOver {
  std::string program;
};

// Leaves the screen as a program leaves it at its hand-over: cleared, the
// cursor hidden at row 1, column 1.
void ClearForHandOver(Console& console);

}  // namespace ft
