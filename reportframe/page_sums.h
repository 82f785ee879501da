#pragma once
// What the page of one fire fighter prints of the detail file, read and
// added up before the page is printed: the sums of the six current-year
// records of the fire fighter's group, by level and half.
#include <array>
#include <cstdint>
#include <exception>

#include "records/detail_fields.h"
#include "reportframe/frame.h"
#include "reportframe/selection.h"

namespace ft {

// The hours of one record's fourteen categories over the months printed,
// and their amounts at the fire fighter's rates.
struct RecordSums {
  std::array<std::int64_t, CellsPerMonth> hours{};
  std::array<std::int64_t, CellsPerMonth> amounts{};
};

struct PageSums {
  // Record 2 x (level - 1) + (1 for categories 15-28).
  std::array<RecordSums, 6> records;
  // Whether the group, as read, holds that record: a page stops at the
  // first one it lacks, where the file ends.
  std::array<bool, 6> held{};
  // Why the group could not be read: the page stops where it reads it.
  std::exception_ptr readFault;
};

// Reads the fire fighter's group (its first ten records, the current
// year's among them) and adds up its current-year records over the months
// the selection prints.
PageSums AddUpPage(ReportFrame& frame, const Selection& selection, const FireFighter& fighter);

}  // namespace ft
