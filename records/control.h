#pragma once
// The control record: record 1 of "KWR28000.DAT" / "HST28000.DAT", 200
// bytes of which 186 are fields: eight achievement titles, 28 category
// titles and the two MCS months, read and written as one record text of 186
// bytes and the 14 bytes behind it.
#include <array>
#include <string>

#include "storage/record_file.h"

namespace ft {

struct ControlRecord {
  std::array<std::string, 8> AchievementTitle;  // 8 characters each
  std::array<std::string, 28> CategoryTitle;    // 4 characters each
  struct Month {
    std::string number;        // 2 characters, "01".."12"
    std::string abbreviation;  // 3 characters, "JAN".."DEC" or blanks
  };
  std::array<Month, 2> McsMonth;
  // Bytes 187-200, never interpreted: as read, carried by every rewrite;
  // none in a new record, which gets blanks there.
  std::string tail;
};

ControlRecord UnpackControlRecord(const RecordTexts& texts);
RecordTexts PackControlRecord(const ControlRecord& record);
// 1 -> "JAN" .. 12 -> "DEC"; anything else gives three blanks.
std::string MonthAbbreviation(int month);

}  // namespace ft
