#pragma once
// What the eight reports and the list of ID numbers must print, worked out
// from the raw files by the rules of the printed pages: exact hours in
// tenths, every amount rounded to cents before it is added, the print masks
// with their overflow, the columns, the page headings and the form-feed
// lines between pages.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/verify/raw_files.h"

namespace ft::verify {

using Lines = std::vector<std::string>;

struct ReportKind {
  int number;
  std::string_view program;
  std::string_view title;
  bool monthly;
  bool byIndividual;
  bool withRates;
  std::string_view amountMask;
};
const ReportKind& Report(int number);

struct ReportDate {
  std::string month, day, year;  // two digits each
};

// A value in the mask's own decimals (tenths for "####.#", cents for
// "#####.##", ten-thousandths for "##.####"), as the mask prints it.
std::string Masked(std::string_view mask, std::int64_t units);

// A printed line put together text by text at print columns: a text wider
// than its mask pushes the rest of the line to the right.
class LineAt {
 public:
  LineAt& Put(int column, std::string_view text, int maskWidth = -1);
  std::string text;

 private:
  int push_ = 0;
};

// One page of a report by individual for master record n (from 1);
// calendarMonth 0 for the annual reports.
Lines IndividualPage(const RawSet& set, const ReportKind& report, std::int64_t n, int calendarMonth,
                     const ReportDate& date, int page);
// The masters a list-all run prints, in ID-index order.
std::vector<std::int64_t> ListedMasters(const RawSet& set);

// The department tables of a report by level and category.
struct DepartmentTables {
  std::array<std::array<std::int64_t, 28>, 3> tenths{};
  std::array<std::array<std::int64_t, 28>, 3> cents{};
};
DepartmentTables AddDepartment(const RawSet& set, const ReportKind& report, int calendarMonth);
Lines CategoryPage(const RawSet& set, const ReportKind& report, const DepartmentTables& tables,
                   int calendarMonth, const ReportDate& date);

// The list of ID numbers by name from the current set, rates of the
// report month.
Lines IdList(const RawSet& set, int calendarMonth, const ReportDate& date);

}  // namespace ft::verify
