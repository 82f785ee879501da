#pragma once
// Who is behind the training requirements: for one fire fighter, the hours
// of the current training year from the twelve records of the detail
// group, measured against each requirement over the months counted from
// July through a given month.
//
// A yearly requirement is due pro rata: hours x months counted / 12, to one
// decimal, halves up; done is the hours of the months counted, and the
// fire fighter is short by what is due less what is done. A monthly
// requirement holds in each month on its own: a month whose hours fall
// below it is short by the difference, and more in another month does not
// make up for it; due is hours x months counted. A requirement of every
// level counts the three levels' hours added.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/detail_fields.h"
#include "records/requirements.h"

namespace ft {

// Tenths of an hour by level (I..III), category (1..28) and training month
// (July first), each from 0.
using YearTenths = std::array<std::array<std::array<int, Months>, Categories>, Levels>;

// The current-year hours of a detail group: its twelve records' bytes, one
// after the other (a record shorter than its fields reads as DetailCellValue
// reads it).
YearTenths CurrentYearTenths(std::string_view group);

// The months counted through calendar month 1..12: July is 1, June is 12.
int MonthsCounted(int throughCalendarMonth);

struct Standing {
  std::int64_t required = 0;      // tenths due by the end of the months counted
  std::int64_t done = 0;          // tenths trained in them
  std::int64_t shortBy = 0;       // tenths missing; 0 when the requirement is met
  std::uint16_t monthsShort = 0;  // monthly: bit f - 1 for training month f short
  bool Met() const { return shortBy == 0; }
};

// Where one fire fighter stands with one requirement after monthsCounted
// (1..12) training months.
Standing Measure(const Requirement& requirement, const YearTenths& tenths, int monthsCounted);

// A requirement not met.
struct Shortfall {
  Requirement requirement;
  Standing standing;
};

// The requirements the fire fighter does not meet, in their order.
std::vector<Shortfall> Shortfalls(const std::vector<Requirement>& requirements,
                                  const YearTenths& tenths, int monthsCounted);

// The training months of a set, by their names: "JUL AUG JAN".
std::string MonthsText(std::uint16_t months);

// How many of those counted meet a requirement, and their share in tenths
// of a percent, halves up (0 when none are counted).
std::int64_t ShareTenthsOfPercent(std::int64_t meeting, std::int64_t counted);

}  // namespace ft
