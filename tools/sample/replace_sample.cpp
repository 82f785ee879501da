#include "tools/sample/replace_sample.h"

#include <algorithm>
#include <string>
#include <vector>

#include "records/files.h"
#include "records/leftovers.h"
#include "records/replacements.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/replace.h"

namespace ft {

namespace {

// Every name the sample's new files may take beside their final names.
std::vector<std::string> BesideNames() {
  std::vector<std::string> names;
  for (const Replacement& r : SystemReplacements()) {
    if (r.from.empty() &&
        std::find(names.begin(), names.end(), BesideFileName(r.to)) == names.end()) {
      names.push_back(BesideFileName(r.to));
    }
  }
  return names;
}

// Removes the staging folder and what it holds.
void ClearStaging(const std::filesystem::path& staging) {
  for (const std::string& name : FileNamesIn(staging)) RemoveFile(staging / name);
  RemoveFile(staging);
}

// Moves the department made in staging beside its final names in dir and
// returns the set that puts it in place: each new file over its name, and
// the removal of each file the old department had and the new one lacks.
std::vector<Replacement> MoveBeside(const std::filesystem::path& dir,
                                    const std::filesystem::path& staging) {
  std::vector<std::string> made = FileNamesIn(staging);
  std::sort(made.begin(), made.end());
  std::vector<Replacement> set;
  for (const std::string& name : made) {
    MoveFile(staging / name, dir / BesideFileName(name));
    set.push_back({BesideFileName(name), name});
  }
  RemoveFile(staging);
  for (const Replacement& allowed : SystemReplacements()) {
    if (!allowed.from.empty() || std::binary_search(made.begin(), made.end(), allowed.to)) {
      continue;
    }
    if (FileExists(dir / allowed.to)) set.push_back({"", allowed.to});
  }
  return set;
}

}  // namespace

void ReplaceWithSample(const std::filesystem::path& dir, const SampleOptions& options) {
  MakeFolder(dir);
  CompleteInterruptedReplacement(dir, SystemReplacements());
  RemoveStoppedRunLeftovers(dir);
  const std::filesystem::path staging = dir / SampleStagingFolder;
  if (FileExists(staging)) {
    throw FileFault(std::string(SampleStagingFolder) + " in " + dir.string() +
                    " cannot be cleared; remove it and make the sample again");
  }
  WriteAndReplace(dir, BesideNames(), [&] {
    try {
      MakeSampleDepartment(staging, options);
    } catch (...) {
      try {
        ClearStaging(staging);
      } catch (const FileFault&) {
        // Removed at the next start; the fault above is what is reported.
      }
      throw;
    }
    return MoveBeside(dir, staging);
  });
  // Files of the old department's names that no run of the system writes
  // (copies a user made there, "KWR28001.BAK"): gone with it, as before.
  const std::vector<std::string> kept = DepartmentFilesIn(dir);
  for (const std::string& name : kept) {
    bool system = false;
    for (const Replacement& r : SystemReplacements()) system = system || r.to == name;
    if (!system) RemoveFile(dir / name);
  }
}

}  // namespace ft
