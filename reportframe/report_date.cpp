#include "reportframe/report_date.h"

#include <vector>

#include "records/files.h"
#include "storage/fault.h"
#include "storage/files.h"

namespace ft {

namespace {

std::string TwoDigits(int value) {
  if (value < 0) value = -value;
  value %= 100;
  return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

bool IsTwoDigits(const std::string& text) {
  return text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9';
}

// Splits the first line into its comma-separated values as a sequential
// text read takes them: leading blanks skipped, a quoted value taken up to
// its closing quote (commas inside it kept), an unquoted one up to the next
// comma without its trailing blanks.
std::vector<std::string> SplitValues(std::string_view line) {
  std::vector<std::string> values;
  std::size_t i = 0;
  for (;;) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::string value;
    if (i < line.size() && line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) {
        value = std::string(line.substr(i + 1));
        i = line.size();
      } else {
        value = std::string(line.substr(i + 1, close - i - 1));
        i = close + 1;
      }
      while (i < line.size() && line[i] == ' ') ++i;
      if (i < line.size() && line[i] != ',') return {};  // text behind a quoted value
    } else {
      const std::size_t comma = line.find(',', i);
      const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      value = std::string(line.substr(i, end - i));
      while (!value.empty() && value.back() == ' ') value.pop_back();
      i = end;
    }
    values.push_back(std::move(value));
    if (i >= line.size()) return values;
    ++i;  // the comma
  }
}

}  // namespace

ReportDateRecord MakeReportDate(int month, int day, int year) {
  return {TwoDigits(month), TwoDigits(day), TwoDigits(year)};
}

std::string FormatReportDateLine(const ReportDateRecord& date) {
  return "\"" + date.month + "\",\"" + date.day + "\",\"" + date.year + "\"\r\n";
}

std::optional<ReportDateRecord> ParseReportDateLine(std::string_view text) {
  std::string_view line = text.substr(0, text.find_first_of("\r\n"));
  const std::vector<std::string> values = SplitValues(line);
  if (values.size() != 3) return std::nullopt;
  for (const std::string& value : values) {
    if (!IsTwoDigits(value)) return std::nullopt;
  }
  return ReportDateRecord{values[0], values[1], values[2]};
}

void WriteReportDate(const std::filesystem::path& path, const ReportDateRecord& date) {
  try {
    ReplaceTextFile(path, path.parent_path() / BesideFileName(path.filename().string()),
                    FormatReportDateLine(date));
  } catch (const FileFault& fault) {
    // A full disk, or what stands at the name, is said with the file's name.
    if (fault.DiskFull() || fault.Error() == 0) throw;
    throw FileFault("the report date file " + path.string() + " cannot be written");
  }
}

std::optional<ReportDateRecord> ReadReportDate(const std::filesystem::path& path) {
  // A date line is 16 bytes; more than a few hundred is not a date file.
  const std::optional<std::string> text = ReadTextFile(path, 256);
  if (!text) return std::nullopt;
  return ParseReportDateLine(*text);
}

std::optional<ReportDateRecord> TakeReportDate(const std::filesystem::path& path) {
  std::optional<ReportDateRecord> date = ReadReportDate(path);
  RemoveFile(path);
  return date;
}

}  // namespace ft
