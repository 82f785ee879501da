#pragma once
// The printed report of who is behind the training requirements. Every
// page begins with the heading of the reports (the title, the report
// date, the page number) and the months counted; the pages list, for each
// fire fighter behind, a line per requirement not met (a monthly one
// followed by the months it fell short in) and an empty line; the last
// page tells for each requirement how many of the fire fighters counted
// meet it to date, and their share.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "printer/printer.h"
#include "records/control_fields.h"
#include "records/shortfalls.h"
#include "reportframe/print_line.h"
#include "reportframe/report_date.h"

namespace ft {

inline constexpr std::string_view ShortfallTitle = "TRAINING REQUIREMENTS NOT MET";
// The lines of a page below its heading.
inline constexpr int ShortfallBodyLines = 54;

class ShortfallPrintout {
 public:
  // firstPagePrinted: the first-page flag of the program run, which a
  // report printed again finds set (its first page then starts with a
  // form-feed line).
  ShortfallPrintout(Printer& printer, const ReportDateRecord& date, int through,
                    const std::array<std::string, CategoryTitles>& titles, bool& firstPagePrinted);

  // The lines of one fire fighter behind (nothing when shortfalls is empty).
  void FireFighter(std::int64_t id, std::string_view name,
                   const std::vector<Shortfall>& shortfalls);
  // The last page: meeting[i] of counted meet requirements[i].
  void Finish(const std::vector<Requirement>& requirements,
              const std::vector<std::int64_t>& meeting, std::int64_t counted);

 private:
  void Heading();
  void BodyLine(std::string_view text);
  // Makes room for count lines together, on a new page when they do not fit.
  void Room(int count);

  Printer& printer_;
  const ReportDateRecord& date_;
  int through_;
  const std::array<std::string, CategoryTitles>& titles_;
  bool& firstPagePrinted_;
  int page_ = 0;
  int used_ = ShortfallBodyLines;  // the body lines of the page taken; a new page is due
  bool anyBehind_ = false;
  PrintLine line_;
};

// The printed line of a shortfall and the line of the months a monthly one
// fell short in (empty for a yearly one).
std::string ShortfallLine(std::int64_t id, std::string_view name, std::string_view title,
                          const Shortfall& shortfall);
std::string ShortMonthsLine(const Shortfall& shortfall);

}  // namespace ft
