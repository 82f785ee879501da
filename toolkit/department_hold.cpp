/*
 * Joins a tool's words and the holders' names into the refusal HoldDepartment throws.
 */
#include "toolkit/department_hold.h"

namespace ft {

std::string InUseText(const HoldWords& words, const FolderInUse& inUse) {
  return words.folder + " is in use by " + std::string(words.by) + " (" +
         HoldersText(inUse.Holders()) + "); " + std::string(words.then);
}

}  // namespace ft
