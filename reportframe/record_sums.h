#pragma once
// The hours of one current-year detail record added up by category over a
// run of training months, and their amounts at the fire fighter's rate of
// each month: what the reports by individual and by category add.
#include <array>
#include <cstdint>
#include <string_view>

namespace ft {

// Adds the 14 cells of record (its bytes as the file holds them) of each
// training month from firstMonth to lastMonth (1..12): hours[p] gets the
// tenths of position p (0..13), and, when rates is not null, amounts[p]
// the amount of each month's cell at rates[month - 1] (ten-thousandths),
// each rounded to cents on its own (Amount). A month with no training is
// not read; a record of digits only is added without a look at each cell.
void AddRecordCells(std::string_view record, int firstMonth, int lastMonth,
                    const std::array<std::int64_t, 12>* rates, std::int64_t* hours,
                    std::int64_t* amounts);

}  // namespace ft
