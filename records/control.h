#pragma once
// The control record: record 1 of "KWR28000.DAT" / "HST28000.DAT", 200
// bytes of which 186 are fields: eight achievement titles, 28 category
// titles and the two MCS months.
#include <array>
#include <string>
#include <string_view>

namespace ft {

struct ControlRecord {
  std::array<std::string, 8> AchievementTitle;  // 8 characters each
  std::array<std::string, 28> CategoryTitle;    // 4 characters each
  struct Month {
    std::string number;        // 2 characters, "01".."12"
    std::string abbreviation;  // 3 characters, "JAN".."DEC" or blanks
  };
  std::array<Month, 2> McsMonth;
};

ControlRecord UnpackControlRecord(std::string_view text);  // 186 characters
std::string PackControlRecord(const ControlRecord& record);
// 1 -> "JAN" .. 12 -> "DEC"; anything else gives three blanks.
std::string MonthAbbreviation(int month);

}  // namespace ft
