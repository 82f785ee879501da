#pragma once
// The control record: record 1 of "KWR28000.DAT" / "HST28000.DAT", 200
// bytes of which 186 are fields: eight achievement titles, 28 category
// titles and the two MCS months, read and written as one record text of 186
// bytes and the 14 bytes behind it.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "records/control_fields.h"
#include "storage/record_file.h"

namespace ft {

struct ControlRecord {
  std::array<std::string, AchievementTitles> AchievementTitle;  // 8 characters each
  std::array<std::string, CategoryTitles> CategoryTitle;        // 4 characters each
  struct Month {
    std::string number;        // 2 characters, "01".."12"
    std::string abbreviation;  // 3 characters, "JAN".."DEC" or blanks
  };
  std::array<Month, McsMonths> McsMonth;
  // Bytes 187-200, never interpreted: as read, carried by every rewrite;
  // none in a new record, which gets blanks there.
  std::string tail;
};

ControlRecord UnpackControlRecord(const RecordTexts& texts);
RecordTexts PackControlRecord(const ControlRecord& record);
// 1 -> "JAN" .. 12 -> "DEC"; anything else gives three blanks.
std::string MonthAbbreviation(int month);

// The control record of a department that has none: every title and month
// blank, and blanks behind them; the 200 bytes of record 1.
std::string BlankControlRecord();

// The 28 category titles of the current set's control record in dir, 4
// characters each; blanks where the control record is missing or short.
std::array<std::string, CategoryTitles> CurrentCategoryTitles(const std::filesystem::path& dir);

// Whether the control file at path lacks a whole record 1: nothing is
// there, or a file shorter than one record (a new or empty one, or one cut
// short). Anything else standing there (a folder) is not counted as lacking
// it: it is not a control file to be replaced.
bool LacksControlRecord(const std::filesystem::path& path);

// What a program that gave a department the blank control record says.
inline constexpr std::string_view BlankTitlesMessage =
    "THE TITLES ARE BLANK - SELECTION 8 (TITLE SELECTION) SETS THEM";

}  // namespace ft
