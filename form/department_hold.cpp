#include "form/department_hold.h"

namespace ft {

WritingHold::WritingHold(Session& session) : session_(session) {
  if (session_.department == nullptr || !session_.department->Held()) return;
  if (session_.department->Access() == DepartmentAccess::Writing) return;
  try {
    session_.department->Hold(DepartmentAccess::Writing);
    held_ = true;
  } catch (const FolderInUse& e) {
    refused_ = true;
    readers_ = HoldersNamed(e.Holders());
  }
}

WritingHold::~WritingHold() {
  if (!held_) return;
  try {
    session_.department->Hold(DepartmentAccess::Reading);
  } catch (const FolderInUse&) {
    // Held for writing still: nothing is let in that could see a change.
  }
}

}  // namespace ft
