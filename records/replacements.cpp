#include "records/replacements.h"

#include <string>

#include "records/files.h"
#include "records/requirements.h"

namespace ft {

namespace {

// A file of the set that is left out here gets no suffix pair in the list.
std::vector<std::string_view> Names(const FileSet& set) {
  return {set.control, set.master, set.idIndex, set.nameIndex, set.detail,
          set.summary, set.custom, set.rates,   set.counters};
}

std::vector<Replacement> Build() {
  std::vector<Replacement> allowed;
  const auto beside = [&](std::string_view name, std::string_view suffix) {
    allowed.push_back({std::string(name) + std::string(suffix), std::string(name)});
  };
  for (const FileSet* set : {&CurrentSet, &HistorySet}) {
    for (std::string_view name : Names(*set)) beside(name, BesideSuffix);
  }
  // The name directory, replaced with the current set's indexes by the import.
  beside(NameDirectoryFile, BesideSuffix);
  // The training requirements, replaced whole by their maintenance.
  beside(RequirementsFile, BesideSuffix);
  const std::pair<std::string_view, std::string_view> purge[] = {
      {PurgeMasterFile, CurrentSet.master},    {PurgeDetailFile, CurrentSet.detail},
      {PurgeSummaryFile, CurrentSet.summary},  {PurgeRatesFile, CurrentSet.rates},
      {PurgeIdIndexFile, CurrentSet.idIndex},  {PurgeNameIndexFile, CurrentSet.nameIndex},
      {PurgeCountersFile, CurrentSet.counters}};
  for (const auto& [from, to] : purge) allowed.push_back({std::string(from), std::string(to)});
  // A department made anew has none of what an old one held beyond it.
  for (const FileSet* set : {&CurrentSet, &HistorySet}) {
    for (std::string_view name : Names(*set)) allowed.push_back({"", std::string(name)});
  }
  for (std::string_view name : {NameDirectoryFile, SortRequestFile, HeaderRecordFile,
                                ReportDateFile, WorkDetailFile, DriveHandOffFile}) {
    allowed.push_back({"", std::string(name)});
  }
  return allowed;
}

}  // namespace

const std::vector<Replacement>& SystemReplacements() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<Replacement> allowed = Build();
  return allowed;
}

}  // namespace ft
