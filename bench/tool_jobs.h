#pragma once
// The jobs of the command-line tools the bench times beside their floors:
// the export (long and wide), the import (into an empty folder, and a merge
// into the set), the check of both sets; and report 1 for all personnel
// printed as a PDF.
#include <vector>

#include "bench/jobs.h"

namespace ft::bench {

std::vector<Job> ToolJobs(const Place& place);

// The report job printing to a PDF file instead of PRINTER.TXT.
Job AsPdf(Job report, const Place& place);

}  // namespace ft::bench
