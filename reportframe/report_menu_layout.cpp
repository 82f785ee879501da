#include "reportframe/report_menu_layout.h"

#include <array>
#include <string>
#include <vector>

#include "reportframe/reports.h"

namespace ft {

namespace {

// The reports stand from row 8, the monthly ones first, a blank row
// between them and the annual ones.
constexpr int FirstReportRow = 8;
constexpr int ReportColumn = 16;

int ReportRow(const ReportDefinition& report) {
  return FirstReportRow + report.number - 1 + (report.monthly ? 0 : 1);
}

// "2. MONTHLY ACTIVITY BY INDIVIDUAL W/ RATES".
std::string ReportLine(const ReportDefinition& report) {
  std::string line = std::to_string(report.number) + ". " + std::string(report.title);
  if (report.withRates) line += " W/ RATES";
  return line;
}

using ReportLines = std::array<std::string, ReportCount>;

ReportLines MakeReportLines() {
  ReportLines lines;
  for (int n = 1; n <= ReportCount; ++n) {
    lines[static_cast<std::size_t>(n - 1)] = ReportLine(ReportByNumber(n));
  }
  return lines;
}

// The menu of the set; its year line, when it has one, at row 2, column 25.
std::vector<LayoutItem> MenuItems(const ReportLines& lines, std::string_view yearLine) {
  std::vector<LayoutItem> items{
      {1, 2, "KWS30009"}, {1, 25, "T R A I N I N G   R E P O R T S"}, {1, 63, "F1 = MENU"}};
  if (!yearLine.empty()) items.push_back({2, 25, yearLine});
  items.insert(items.end(), {{2, 63, "F2 = ADVANCE FORM"},
                             {3, 25, "ENTER REPORT NO  _  DATE __/__/__"},
                             {3, 68, "ON PRINTER"}});
  for (int n = 1; n <= ReportCount; ++n) {
    items.push_back(
        {ReportRow(ReportByNumber(n)), ReportColumn, lines[static_cast<std::size_t>(n - 1)]});
  }
  return items;
}

}  // namespace

const LayoutTable& ReportMenuLayouts() {
  static const ReportLines lines = MakeReportLines();
  static const LayoutTable table{{4, MenuItems(lines, HistoryReports.yearLine)},
                                 {4, MenuItems(lines, CurrentYearReports.yearLine)}};
  return table;
}

int ReportMenuLayout(const ReportSet& set) { return set.yearLine.empty() ? 1 : 2; }

}  // namespace ft
