#pragma once
// The department's log of changes, "CHANGES.CSV" in the data folder: a line
// for every change that a program or the import has put in the files, added
// once the change is there. Its columns: the time (ISO 8601 with the offset
// from UTC), the login name of whoever made the change, the program, the
// fire fighter's ID (empty for a change of the department's titles), what
// changed, the old value and the new one. RFC 4180 quoting, UTF-8, a header
// line; the file is only ever added to.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ft {

inline constexpr std::string_view ChangeLogFile = "CHANGES.CSV";
inline constexpr std::string_view ChangeLogHeader = "time,login,program,id,change,old,new\r\n";

// One change. The values are as the files hold them (Latin-1 bytes); the
// log writes them in UTF-8.
struct ChangeEntry {
  int id = 0;  // 0: a change of the department, not of a fire fighter
  std::string change;
  std::string oldValue;
  std::string newValue;
};

// What changed, in the log's words.
namespace change {
inline constexpr std::string_view Name = "name";
inline constexpr std::string_view DeletedMark = "deleted mark";
inline constexpr std::string_view TimeLost = "time lost";
inline constexpr std::string_view MasterRemoved = "master removed";
inline constexpr std::string_view NewFireFighter = "new fire fighter";
inline constexpr std::string_view Import = "import";
}  // namespace change

// "hours 7/1/3": the hours of calendar month 7, level 1, category 3.
std::string HoursChange(int month, int level, int category);
// "current rate 7", "prior rate 12": the pay rate of a calendar month.
std::string RateChange(bool current, int month);
// "category title 3", "date title 2", "mcs month 1".
std::string TitleChange(std::string_view title, int number);

// Hours in tenths as the log shows them: "2.5".
std::string HoursValue(int tenths);

// A text of the files (a name, the time lost, a title) for the log: without
// the blanks that pad it on the right; blanks before it stay.
std::string LoggedText(std::string_view text);
// A number for the log as a screen shows it, without the blanks that align
// it: " 9.2500" gives "9.2500".
std::string LoggedNumber(std::string_view shown);

// The log's line for an entry at the given time and login (no line end).
std::string ChangeLine(std::string_view time, std::string_view login, std::string_view program,
                       const ChangeEntry& entry);

// Adds a line for each entry to the log in dir, stamped with the time now
// and the login of the run. Throws FileFault when the log cannot take them
// (the changes themselves are in the files by then, and the caller says so).
void LogChanges(const std::filesystem::path& dir, std::string_view program,
                const std::vector<ChangeEntry>& entries);

// LogChanges for a program on the screen: empty when the entries are in the
// log, else the message for row 24 that the change is saved but not logged,
// with the cause.
std::string LogChangesOrSay(const std::filesystem::path& dir, std::string_view program,
                            const std::vector<ChangeEntry>& entries);

}  // namespace ft
