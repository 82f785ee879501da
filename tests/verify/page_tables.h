#pragma once
// The printed output checked against the page tables: pages split at the
// form-feed lines, each page line by line of the kind its table gives, no
// line wider than 80 print positions unless a number overflowed its mask,
// and the list of ID numbers with 51 names to a page.
#include <string>
#include <vector>

#include "tests/verify/printout_model.h"

namespace ft::verify {

// The pages between the form-feed lines; the output must end with one.
// Problems are added to problems.
std::vector<Lines> SplitPages(const Lines& printed, std::vector<std::string>& problems);

// Every problem of one report page against its table.
std::vector<std::string> CheckReportPage(const Lines& page, const ReportKind& report);
// Every problem of the list of ID numbers by name against its layout.
std::vector<std::string> CheckIdListPages(const Lines& printed, std::size_t names);

// The first difference between two printouts, with where it is; "" when equal.
std::string FirstDifference(const Lines& printed, const Lines& expected);

}  // namespace ft::verify
