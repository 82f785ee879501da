#pragma once
// The report menu as it first shows: the screen the report menu's tests,
// the reports' hand-backs and the runs of the binary expect. A test whose
// screen differs gives the rows that differ with WithRow / WithMessage.
#include <string_view>

namespace ft::test {

inline constexpr std::string_view ReportMenuScreen = R"(
 KWS30009               T R A I N I N G   R E P O R T S       F1 = MENU
                                                              F2 = ADVANCE FORM
                        ENTER REPORT NO  _  DATE __/__/__          ON PRINTER




               1. MONTHLY ACTIVITY BY INDIVIDUAL
               2. MONTHLY ACTIVITY BY INDIVIDUAL W/ RATES
               3. MONTHLY ACTIVITY BY LEVEL AND CATEGORY
               4. MONTHLY ACTIVITY BY LEVEL AND CATEGORY W/ RATES

               5. ANNUAL ACTIVITY BY INDIVIDUAL
               6. ANNUAL ACTIVITY BY INDIVIDUAL W/ RATES
               7. ANNUAL ACTIVITY BY LEVEL AND CATEGORY
               8. ANNUAL ACTIVITY BY LEVEL AND CATEGORY W/ RATES









)";

}  // namespace ft::test
