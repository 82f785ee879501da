#pragma once
// The report date of the printed list: "ENTER REPORT DATE __/__/__", month,
// day and year, then "DATE CORRECT (Y/N) _".
#include <optional>
#include <string_view>

#include "form/form.h"
#include "reportframe/report_date.h"

namespace ft {

// Takes the date until it is confirmed with "Y"; std::nullopt when the user
// leaves with F1 in the month, day or year. A message, when given, stands on
// the message line of the first screen.
std::optional<ReportDateRecord> EnterReportDateScreen(Form& form, std::string_view message = {});

}  // namespace ft
