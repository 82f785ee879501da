/*
 * Walks a screen's input fields by CurrentField, which a handler can change through StepBack to
 * redirect the loop.
 */
#include "form/form.h"

namespace ft {

void StepBack(Form& form) {
  if (form.CurrentField <= 1) {
    form.CurrentField = 0;
  } else {
    // From field 3 this gives 1, and the loop's increment then lands on 2.
    form.CurrentField = static_cast<int16_t>(form.CurrentField - 2);
  }
}

LoopEnd RunFieldLoop(Form& form, int fieldCount, const std::function<void(int field)>& handler,
                     bool hasF2Action) {
  form.leaveLoop = false;
  for (form.CurrentField = 1; form.CurrentField <= fieldCount; ++form.CurrentField) {
    handler(form.CurrentField);
    // Tested before EntryStatus, so leaveLoop wins over F1 and F2.
    if (form.leaveLoop) {
      form.leaveLoop = false;
      return LoopEnd::Left;
    }
    if (form.EntryStatus == StatusF1) return LoopEnd::F1;
    if (hasF2Action && form.EntryStatus == StatusF2) return LoopEnd::F2;
  }
  return LoopEnd::Done;
}

void ClearForHandOver(Console& console) {
  console.Clear();
  console.PlaceCursor(1, 1, Cursor::Hidden);
}

}  // namespace ft
