#pragma once
// The renames a replacement journal may ask for: those this system's sets
// are replaced by, each a file beside its own final name into that name. A
// journal asking for any other is not obeyed.
#include <vector>

#include "storage/replace.h"

namespace ft {

// Every "X.NEW" into X of the current set and of the history set,
// "ALF28001.DAT.NEW" into the name directory, and the purge's copies into
// the files they replace; and the removal, with a department replaced as a
// whole, of any of those files and of the hand-off files its runs leave.
const std::vector<Replacement>& SystemReplacements();

}  // namespace ft
