#include "reportframe/reports.h"

#include <array>
#include <stdexcept>

namespace ft {

namespace {

constexpr std::string_view MonthlyByIndividual = "MONTHLY ACTIVITY BY INDIVIDUAL";
constexpr std::string_view MonthlyByCategory = "MONTHLY ACTIVITY BY LEVEL AND CATEGORY";
constexpr std::string_view AnnualByIndividual = "ANNUAL ACTIVITY BY INDIVIDUAL";
constexpr std::string_view AnnualByCategory = "ANNUAL ACTIVITY BY LEVEL AND CATEGORY";

const std::array<ReportDefinition, 8> Reports{{
    {1, "RPTMIND", MonthlyByIndividual, true, true, false, ""},
    {2, "RPTMINDR", MonthlyByIndividual, true, true, true, "#####.##"},
    {3, "RPTMCAT", MonthlyByCategory, true, false, false, ""},
    {4, "RPTMCATR", MonthlyByCategory, true, false, true, "#,###.##"},
    {5, "RPTAIND", AnnualByIndividual, false, true, false, ""},
    {6, "RPTAINDR", AnnualByIndividual, false, true, true, "#,###.##"},
    {7, "RPTACAT", AnnualByCategory, false, false, false, ""},
    {8, "RPTACATR", AnnualByCategory, false, false, true, "#####.##"},
}};

constexpr std::array<std::string_view, 12> MonthNames{
    "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

}  // namespace

const ReportDefinition& ReportByNumber(int number) {
  if (number < 1 || number > 8) throw std::out_of_range("no report " + std::to_string(number));
  return Reports[static_cast<std::size_t>(number - 1)];
}

std::string_view MonthName(int calendarMonth) {
  if (calendarMonth < 1 || calendarMonth > 12) return {};
  return MonthNames[static_cast<std::size_t>(calendarMonth - 1)];
}

}  // namespace ft
