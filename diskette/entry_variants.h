#pragma once
// The console routines of the diskette programs where they differ from the
// shared ones: the hidden entry that serves every "press Enter" wait, the
// wait itself, and ZeroFill of negative numbers. (The block cursor of the
// painter and the signed previous value of EnterNumber come with
// Form(console, /*disketteVariant=*/true).)
#include <string>

#include "form/form.h"

namespace ft {

// EnterText with the cursor hidden in every placement and every echo and
// redraw written invisibly, so that nothing typed shows.
std::string EnterHidden(Form& form, int row, int column, int length, std::string& previous);

// EnterHidden of length 1 with an empty previous text, again and again, until
// it ends with Enter alone. When honourF1 is set, F1 also ends the wait (the
// result is then false); every other key just leads to the next call.
bool WaitForEnter(Form& form, bool honourF1 = false, int row = 24, int column = 1);

// The same wait with what is typed shown: EnterText at (row, column),
// length 1, until Enter alone (the history restore's wrong-diskette waits).
bool WaitForEnterShown(Form& form, int row, int column, bool honourF1 = false);

namespace diskette {

// ZeroFill of the diskette programs: a negative number zero-fills its
// absolute value and then has its first character replaced by "-" (-5 in 3
// gives "-05"); 0 and above as the shared ZeroFill.
std::string ZeroFill(float number, int width);

}  // namespace diskette
}  // namespace ft
