#pragma once
#include <filesystem>

#include "form/form.h"
#include "form/session.h"

namespace ft {
// The program RECSORT.
HandOver RunRecSort(Session& session);

// Whether "KWSORTK.DAT" holds a request RECSORT would carry out: a sort
// asked for and not yet known to be done. The request stays until the
// program it names takes it, so one that is still there when a run starts
// was left by a run stopped during the sort or just after it; sorting a
// file in order again leaves it as it is.
bool SortToResume(const std::filesystem::path& dir);
}  // namespace ft
