/*
 * Keeps the fixed table that tells the eight reports apart and answers lookups by report number
 * and calendar month. Both lookups turn a number counted from 1 into an array index after a range
 * check, but a bad report number throws while a bad month gives an empty name. The results refer
 * to static data, so callers may keep them.
 */
#include "reportframe/reports.h"

#include <array>
#include <stdexcept>

namespace ft {

namespace {

// Each title serves two reports, one with hours only and one with rates, so a title alone does not
// identify a report.
constexpr std::string_view MonthlyByIndividual = "MONTHLY ACTIVITY BY INDIVIDUAL";
constexpr std::string_view MonthlyByCategory = "MONTHLY ACTIVITY BY LEVEL AND CATEGORY";
constexpr std::string_view AnnualByIndividual = "ANNUAL ACTIVITY BY INDIVIDUAL";
constexpr std::string_view AnnualByCategory = "ANNUAL ACTIVITY BY LEVEL AND CATEGORY";

// The three choices that set the reports apart, as the table's columns
// read them.
constexpr bool Monthly = true;
constexpr bool Annual = false;
constexpr bool ByIndividual = true;
constexpr bool ByCategory = false;
constexpr bool WithRates = true;
// Rows with this value have an empty amount mask; rows with WithRates need one.
constexpr bool HoursOnly = false;

// Report n is run by the program ReportProgramNames[n - 1].
const std::array<ReportDefinition, ReportCount> Reports{{
    {1, ReportProgramNames[0], MonthlyByIndividual, Monthly, ByIndividual, HoursOnly, ""},
    {2, ReportProgramNames[1], MonthlyByIndividual, Monthly, ByIndividual, WithRates, "#####.##"},
    {3, ReportProgramNames[2], MonthlyByCategory, Monthly, ByCategory, HoursOnly, ""},
    {4, ReportProgramNames[3], MonthlyByCategory, Monthly, ByCategory, WithRates, "#,###.##"},
    {5, ReportProgramNames[4], AnnualByIndividual, Annual, ByIndividual, HoursOnly, ""},
    {6, ReportProgramNames[5], AnnualByIndividual, Annual, ByIndividual, WithRates, "#,###.##"},
    {7, ReportProgramNames[6], AnnualByCategory, Annual, ByCategory, HoursOnly, ""},
    {8, ReportProgramNames[7], AnnualByCategory, Annual, ByCategory, WithRates, "#####.##"},
}};

constexpr std::array<std::string_view, 12> MonthNames{
    "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

}  // namespace

const ReportDefinition& ReportByNumber(int number) {
  // The limit follows ReportProgramNames: a ninth name there without a ninth row here would still
  // compile, and 9 would return a blank definition numbered 0.
  if (number < 1 || number > ReportCount) {
    throw std::out_of_range("no report " + std::to_string(number));
  }
  // The row's position decides, not its number field, so rows must stay in order: 6 reads
  // Reports[5].
  return Reports[static_cast<std::size_t>(number - 1)];
}

std::string_view MonthName(int calendarMonth) {
  // Also catches the 0 a Selection holds until a month is chosen, which would otherwise wrap to a
  // huge index.
  if (calendarMonth < 1 || calendarMonth > 12) return {};
  return MonthNames[static_cast<std::size_t>(calendarMonth - 1)];
}

}  // namespace ft
