#pragma once
// The end-of-data counters: counters 1 to 5, the record counts the programs
// keep, each a whole number of records in its MBF single and equal to the
// length of its file (counter 1 to the masters and to the entries of each
// index). Counters 6 to 10 are never interpreted and are not looked at.
#include "tools/check/report.h"
#include "tools/check/set_files.h"

namespace ft::checker {

void CheckCounters(OpenedSet& set, Report& report);

}  // namespace ft::checker
