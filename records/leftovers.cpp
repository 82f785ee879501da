#include "records/leftovers.h"

#include <algorithm>

#include "records/files.h"
#include "records/replacements.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/plain_file.h"
#include "storage/replace.h"

namespace ft {

namespace {

std::vector<std::string> Build() {
  // The new files of every replacement the system makes are the "from" of
  // the renames a journal may ask for.
  std::vector<std::string> names;
  for (const Replacement& r : SystemReplacements()) {
    if (!r.from.empty()) names.push_back(r.from);
  }
  // The hand-off files are written beside their names too.
  for (std::string_view handOff :
       {SortRequestFile, HeaderRecordFile, ReportDateFile, WorkDetailFile})
    names.push_back(BesideFileName(handOff));
  names.emplace_back(SortedCopyFile);
  names.emplace_back(NewNameDirectoryFile);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace

const std::vector<std::string>& StoppedRunLeftovers() {
  static const std::vector<std::string> names = Build();
  return names;
}

void RemoveStoppedRunLeftovers(const std::filesystem::path& dir) {
  RemoveLeftovers(dir, StoppedRunLeftovers());
  // The sample's staging folder, only where it is a folder of its own (a
  // link there is removed as a link, never followed into).
  // Anything else in it (a folder of its own) leaves it standing: it holds
  // no data file, and no run stops for it.
  const std::filesystem::path staging = dir / SampleStagingFolder;
  const std::string kind = NotAPlainFile(staging);
  try {
    if (kind == "a folder") {
      for (const std::string& name : FileNamesIn(staging)) RemoveFile(staging / name);
    }
    if (!kind.empty()) RemoveFile(staging);
  } catch (const FileFault&) {
  }
}

}  // namespace ft
