#pragma once
// The eight training activity reports and what sets them apart.
#include <string>
#include <string_view>

#include "records/program_names.h"

namespace ft {

// The number of reports: the report menu offers 1..ReportCount.
inline constexpr int ReportCount = static_cast<int>(ReportProgramNames.size());

struct ReportDefinition {
  int number;                   // 1..8, as chosen on the report menu
  std::string_view program;     // "RPTMIND" .. "RPTACATR"
  std::string_view title;       // printed at the head of every page
  bool monthly;                 // one month (else the whole training year)
  bool byIndividual;            // one page per fire fighter (else by level and category)
  bool withRates;               // amounts at the pay rates
  std::string_view amountMask;  // mask of the amounts under the hours
};

// Report 1..ReportCount; a number outside that range is a fault in the
// calling code.
const ReportDefinition& ReportByNumber(int number);

// "JANUARY".."DECEMBER" for calendar month 1..12, empty otherwise.
std::string_view MonthName(int calendarMonth);

// The program every report hands back to.
inline constexpr std::string_view ReportMenuProgram = "RPTMENU";

}  // namespace ft
