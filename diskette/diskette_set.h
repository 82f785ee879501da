#pragma once
// The diskette set format: how a file of the system lies on a set of
// diskettes. Every source file becomes one DisketteFile on each diskette it
// occupies, under the same name on every one: record 1 is the 12-byte
// DisketteHeader, records 2, 3, ... are byte-for-byte copies of the source
// records, continued from diskette to diskette; a record is never split.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "form/session.h"

namespace ft {

// One upper-case letter "A" to "P"; 0 while no drive has been given.
using DriveLetter = char;

// A date as one number MMDDYY (5 December 1986 is 120586, 15 January 1987 is
// 11587: the leading zero of the month comes back through ZeroFill to six).
using DateStamp = float;

DateStamp MakeDateStamp(int month, int day, int year);
// The six-digit text of a stamp (the diskette programs' signed ZeroFill).
std::string DateStampText(DateStamp stamp);
// "MM" + separator + "DD" + separator + "YY", cut from the six-digit text.
std::string DateStampShown(DateStamp stamp, char separator);

// Record 1 of every DisketteFile; only bytes 1-12 carry meaning.
struct DisketteHeader {
  DateStamp SetDate = 0;       // the same on every diskette and file of a set
  float DisketteNumber = 0;    // 1 where the file starts, then 2, 3, ...
  float LastDisketteFlag = 0;  // 0 while the file goes on, -1 on its last diskette
};

// The header as a record of recordLength bytes: the three MBF singles, then
// blanks (the fill is not significant).
std::string PackDisketteHeader(const DisketteHeader& header, int recordLength);
// Reads bytes 1-12 of a header record (at least 12 bytes).
DisketteHeader UnpackDisketteHeader(std::string_view record);

// A file as it lies on the diskettes: its name there and its record length,
// which is the record length of its source file.
struct DisketteFile {
  std::string name;
  int recordLength;
};

// The back-up name of a data file: its extension replaced by "BUP"
// (KWR28001.DAT becomes KWR28001.BUP).
std::string BackupFileName(std::string_view dataFile);
// The history name: "HST" and the data file name from its fourth character
// on (KWR28001.IDX becomes HST28001.IDX).
std::string HistoryFileName(std::string_view dataFile);

// The path of "X:\NAME": the file in the directory that stands for drive X.
std::filesystem::path DisketteFilePath(const Session& session, DriveLetter drive,
                                       std::string_view name);
// "X:\NAME", the way the system names a diskette file on screen.
std::string DisketteFileLabel(DriveLetter drive, std::string_view name);

// The planned usable bytes of a diskette whose free space is C thousand
// bytes: (C - C x 0.01) x 1000 in single precision (362 gives 358380).
float UsableCapacity(float thousands);

// The standard number form of the messages: a blank (or "-"), the digits of
// the number and one trailing blank (2 gives " 2 ").
std::string StandardNumberForm(float number);

// The beside file a replaced file is written to before it is renamed into
// place: the name with ".NEW" behind it.
std::string BesideName(std::string_view name);

}  // namespace ft
