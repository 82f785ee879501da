#pragma once
// Reports 3, 4, 7 and 8: the hours of the whole department, added over the
// fire fighters whose masters are not deleted, by level and category, for
// one month or the whole training year; reports 4 and 8 add the cost, each
// fire fighter's hours at that fire fighter's own rates. One page.
#include <array>
#include <cstdint>

#include "reportframe/frame.h"

namespace ft {

// Hours S(L, c) in tenths and amounts M(L, c) in cents, level L = 1..3 and
// category c = 1..28 at [L - 1][c - 1].
struct CategoryTables {
  std::array<std::array<std::int64_t, 28>, 3> hours{};
  std::array<std::array<std::int64_t, 28>, 3> amounts{};
};

// The program body: reports 3, 4 select a month and may print again and
// again; reports 7, 8 add and print at once.
void RunCategoryReport(ReportFrame& frame);

// Walks the detail file group by group and adds the current-year records of
// every fire fighter whose master is not deleted. calendarMonth 0 adds the
// whole year. Throws ReportStop when a group's ID is not in the index.
void AddDetailFile(ReportFrame& frame, int calendarMonth, CategoryTables& tables);

// The one page of the tables.
void PrintCategoryPage(ReportFrame& frame, int calendarMonth, const CategoryTables& tables);

}  // namespace ft
