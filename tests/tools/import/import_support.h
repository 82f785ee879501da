#pragma once
// Runs firetrain-import in the test process, writes CSV files for it, and
// reads back what a department's current set holds, straight from its
// bytes (tests/verify), to see what an import wrote.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "records/files.h"
#include "tests/support/harness.h"
#include "tests/verify/raw_files.h"
#include "tools/import/import.h"

namespace ft::test {

struct ImportRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline ImportRun Import(const std::vector<std::string>& args,
                        const importer::ImportHooks& hooks = {}) {
  std::vector<const char*> argv{"firetrain-import"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out;
  std::ostringstream err;
  ImportRun run;
  run.status = importer::RunImport(static_cast<int>(argv.size()), argv.data(), out, err, hooks);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Writes a CSV file and returns its path as a text for the command line.
inline std::string Csv(const std::filesystem::path& path, const std::string& bytes) {
  WriteFileBytes(path, bytes);
  return path.string();
}

// The current set of dir as its bytes hold it.
inline verify::RawSet CurrentRaw(const std::filesystem::path& dir) {
  return verify::ReadRawSet(dir, "KWR28", "EOD28.DAT");
}

// The master record of the ID in a raw set (from 1); 0 when none has it.
inline std::int64_t MasterOf(const verify::RawSet& set, std::int64_t id) {
  for (std::size_t n = 0; n < set.masters.size(); ++n) {
    if (set.masters[n].id == id) return static_cast<std::int64_t>(n + 1);
  }
  return 0;
}

// Tenths of a cell of master n: level 1..3, category 1..28, calendar month,
// of the current or the prior year.
inline int CellOf(const verify::RawSet& set, std::int64_t n, int level, int category, int month,
                  bool prior = false) {
  const std::int64_t r =
      12 * (n - 1) + 1 + 4 * (level - 1) + (category > 14 ? 1 : 0) + (prior ? 2 : 0);
  const int position = category > 14 ? category - 14 : category;
  return set.Cell(r, 14 * (verify::TrainingYearMonth(month) - 1) + position);
}

// The current set copied to the history names, as a year-end and a history
// restore leave it, for the reports, which read the history set.
inline void CopyCurrentToHistory(const std::filesystem::path& dir) {
  const std::pair<std::string_view, std::string_view> copies[] = {
      {CurrentSet.control, HistorySet.control},  {CurrentSet.master, HistorySet.master},
      {CurrentSet.idIndex, HistorySet.idIndex},  {CurrentSet.nameIndex, HistorySet.nameIndex},
      {CurrentSet.detail, HistorySet.detail},    {CurrentSet.summary, HistorySet.summary},
      {CurrentSet.custom, HistorySet.custom},    {CurrentSet.rates, HistorySet.rates},
      {CurrentSet.counters, HistorySet.counters}};
  for (const auto& [from, to] : copies) {
    std::filesystem::copy_file(dir / from, dir / to,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

// The lines of a CSV text without their CR LF ends; the last line ended too.
inline std::vector<std::string> CsvLines(const std::string& csv) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = csv.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(csv.substr(at, end - at));
  }
  return lines;
}

inline std::string JoinedCsv(const std::vector<std::string>& lines) {
  std::string csv;
  for (const std::string& line : lines) csv += line + "\r\n";
  return csv;
}

}  // namespace ft::test
