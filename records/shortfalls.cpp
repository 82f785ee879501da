/*
 * Spreads a detail group's current-year cells into a table by level, category and training month,
 * then measures requirements against that table. Shortfalls runs Measure for each requirement and
 * keeps those not met; the remaining functions put months and shares into the form reports need.
 */
#include "records/shortfalls.h"

#include "records/control.h"
#include "records/detail.h"
#include "records/rates.h"

namespace ft {

YearTenths CurrentYearTenths(std::string_view group) {
  YearTenths tenths{};
  for (int level = 1; level <= 3; ++level) {
    for (int upper = 0; upper <= 1; ++upper) {
      const std::size_t at =
          static_cast<std::size_t>(DetailRecordNumber(1, level, upper == 1, false) - 1) *
          DetailLength;
      // Records beyond the end of a shorter group leave their hours at 0.
      if (at >= group.size()) continue;
      const std::string_view record = group.substr(at, DetailLength);
      auto& byCategory = tenths[static_cast<std::size_t>(level - 1)];
      // Cells run month by month, CellsPerMonth to each; the upper record continues the categories
      // where the lower one ends.
      ForEachCellWithHours(record, 1, DetailCells, [&](int k, int value) {
        const int month = k / CellsPerMonth;
        const int position = k % CellsPerMonth;
        byCategory[static_cast<std::size_t>(position + CellsPerMonth * upper)]
                  [static_cast<std::size_t>(month)] = value;
      });
    }
  }
  return tenths;
}

int MonthsCounted(int throughCalendarMonth) { return TrainingMonth(throughCalendarMonth); }

namespace {

std::int64_t DoneInMonth(const Requirement& r, const YearTenths& tenths, int month) {
  const auto c = static_cast<std::size_t>(r.category - 1);
  const auto m = static_cast<std::size_t>(month);
  if (r.level != 0) return tenths[static_cast<std::size_t>(r.level - 1)][c][m];
  return static_cast<std::int64_t>(tenths[0][c][m]) + tenths[1][c][m] + tenths[2][c][m];
}

}  // namespace

Standing Measure(const Requirement& requirement, const YearTenths& tenths, int monthsCounted) {
  Standing s;
  for (int m = 0; m < monthsCounted && m < 12; ++m) {
    const std::int64_t done = DoneInMonth(requirement, tenths, m);
    s.done += done;
    // Only a month's lack is added, never its surplus, so a good month cannot hide a poor one.
    if (requirement.per == Per::Month && done < requirement.tenths) {
      s.shortBy += requirement.tenths - done;
      s.monthsShort = static_cast<std::uint16_t>(s.monthsShort | (1u << m));
    }
  }
  if (requirement.per == Per::Month) {
    s.required = static_cast<std::int64_t>(requirement.tenths) * monthsCounted;
  } else {
    // tenths x months / 12, halves up, in whole tenths.
    s.required = (static_cast<std::int64_t>(requirement.tenths) * monthsCounted * 2 + 12) / 24;
    // For 10 tenths a year over 3 months, 2.5 are due and (60 + 12) / 24 gives 3; with 1 done, 2
    // are short. A surplus counts as 0.
    s.shortBy = s.required > s.done ? s.required - s.done : 0;
  }
  return s;
}

std::vector<Shortfall> Shortfalls(const std::vector<Requirement>& requirements,
                                  const YearTenths& tenths, int monthsCounted) {
  std::vector<Shortfall> shortfalls;
  for (const Requirement& r : requirements) {
    const Standing s = Measure(r, tenths, monthsCounted);
    if (!s.Met()) shortfalls.push_back({r, s});
  }
  return shortfalls;
}

std::string MonthsText(std::uint16_t months) {
  std::string text;
  for (int f = 1; f <= 12; ++f) {
    // Bits 0, 1 and 6 (0x43) give July, August and January.
    if ((months & (1u << (f - 1))) == 0) continue;
    if (!text.empty()) text += ' ';
    // Training month f is calendar month f + 6, less 12 above December.
    text += MonthAbbreviation(f <= 6 ? f + 6 : f - 6);
  }
  return text;
}

std::int64_t ShareTenthsOfPercent(std::int64_t meeting, std::int64_t counted) {
  if (counted <= 0) return 0;
  // Adding counted before dividing by twice counted rounds halves up: 2 of 3 is 4003 / 6 = 667, or
  // 66.7 percent.
  return (meeting * 2000 + counted) / (2 * counted);
}

}  // namespace ft
