#include "records/leftovers.h"

#include <algorithm>

#include "records/files.h"
#include "records/replacements.h"
#include "storage/replace.h"

namespace ft {

namespace {

std::vector<std::string> Build() {
  // The new files of every replacement the system makes are the "from" of
  // the renames a journal may ask for.
  std::vector<std::string> names;
  for (const Replacement& r : SystemReplacements()) names.push_back(r.from);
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
}

}  // namespace ft
