#pragma once
// Runs firetrain-export in the test process, and writes small hand-made
// departments for it: the history set of the department builder, under
// the current set's names when the current set is wanted.
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "records/files.h"
#include "tests/support/department.h"
#include "tests/support/folder.h"
#include "tools/export/export.h"

namespace ft::test {

struct ExportRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline ExportRun Export(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"firetrain-export"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out;
  std::ostringstream err;
  ExportRun run;
  run.status = exporter::RunExport(static_cast<int>(argv.size()), argv.data(), out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// The department as the current set of dir: what WriteHistory writes,
// under the current names.
inline void WriteCurrent(const std::filesystem::path& dir, const Department& department,
                         const HistoryOptions& options = {}) {
  TempDir scratch;
  department.WriteHistory(scratch.path(), options);
  const std::pair<std::string_view, std::string_view> names[] = {
      {HistorySet.control, CurrentSet.control}, {HistorySet.master, CurrentSet.master},
      {HistorySet.idIndex, CurrentSet.idIndex}, {HistorySet.detail, CurrentSet.detail},
      {HistorySet.rates, CurrentSet.rates},     {HistorySet.counters, CurrentSet.counters}};
  for (const auto& [from, to] : names) {
    if (!std::filesystem::exists(scratch.path() / from)) continue;
    std::filesystem::copy_file(scratch.path() / from, dir / to,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

// Sets category title k (1..28) of a control file to the 4 bytes given.
inline void SetCategoryTitle(const std::filesystem::path& control, int k,
                             const std::string& title) {
  std::string bytes = ReadFileBytes(control);
  bytes.replace(static_cast<std::size_t>(64 + 4 * (k - 1)), 4, title);
  WriteFileBytes(control, bytes);
}

// Every file of a folder with its bytes, to show that nothing was changed.
inline std::map<std::string, std::string> FolderBytes(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    files[entry.path().filename().string()] =
        entry.is_regular_file() ? ReadFileBytes(entry.path()) : "(folder)";
  }
  return files;
}

}  // namespace ft::test
