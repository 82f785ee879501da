#pragma once
// The report date handed from one program to the next: "HDRREC.DAT" (the
// report menu to a report program) and "RPTDAT.DAT" (the ID-number listing
// across its sort). One text line of three quoted, comma-separated values,
// month, day and year, each two digits, ended by CR LF:
//   "07","04","89"
// The writer replaces the file; the reader deletes it after reading.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ft {

struct ReportDateRecord {
  std::string month;  // "01".."12"
  std::string day;    // "01".."31"
  std::string year;   // "00".."99"
};

// The record from the three numbers as typed (each written with two digits).
ReportDateRecord MakeReportDate(int month, int day, int year);

// The 16 bytes of the file: "MM","DD","YY" followed by CR LF.
std::string FormatReportDateLine(const ReportDateRecord& date);

// Reads the first line as three comma-separated values (a surrounding pair
// of double quotes is removed, blanks in front of a value are skipped).
// std::nullopt unless there are exactly three values of two digits each.
std::optional<ReportDateRecord> ParseReportDateLine(std::string_view text);

// Creates the file anew with the record. Throws FileFault when it cannot be
// written.
void WriteReportDate(const std::filesystem::path& path, const ReportDateRecord& date);

// Reads the record; std::nullopt when the file is missing or does not hold a
// readable date. Leaves the file in place. Throws FileFault when something
// stands at its name that cannot be read (a folder).
std::optional<ReportDateRecord> ReadReportDate(const std::filesystem::path& path);

// Reads the record and deletes the file (also when it held no date). Throws
// FileFault when it cannot be read or deleted.
std::optional<ReportDateRecord> TakeReportDate(const std::filesystem::path& path);

}  // namespace ft
