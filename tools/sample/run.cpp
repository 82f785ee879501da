#include "tools/sample/run.h"

#include <exception>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "records/shown_text.h"
#include "storage/department_lock.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "toolkit/department_hold.h"
#include "tools/sample/options.h"
#include "tools/sample/replace_sample.h"
#include "tools/sample/sample.h"

namespace ft::sampler {

namespace {

// The folder as a run of the system names it: "/data/dept", not "/data/dept/.".
std::string FolderAsNamed(const std::string& dir) {
  std::filesystem::path shown = std::filesystem::absolute(dir).lexically_normal();
  if (!shown.has_filename() && shown.has_relative_path()) shown = shown.parent_path();
  return shown.string();
}

// It writes a department: the same lock as a run of the system, taken
// before the folder is looked at. Throws Fault when it cannot be had.
DepartmentLock HoldFolder(const std::string& dir) {
  MakeFolder(dir);
  return HoldDepartment<Fault>(dir, LockMode::Exclusive,
                               {"the data folder " + FolderAsNamed(dir), "another run",
                                "nothing was written", Unopened::PassedOn});
}

// Whether the folder may take the sample: it holds no department, or
// --force replaces it. Tells err when not. The folder's name is shown with
// its controls as escapes, as in every message here.
bool MayWrite(const SampleRun& run, std::ostream& err) {
  const std::vector<std::string> found = DepartmentFilesIn(run.dir);
  if (found.empty() || run.force) return true;
  err << "firetrain-sample: " << Escaped(run.dir) << " already holds a department (";
  for (std::size_t k = 0; k < found.size() && k < 3; ++k) err << (k ? ", " : "") << found[k];
  if (found.size() > 3) err << ", ...";
  err << "); --force replaces it as a whole\n";
  return false;
}

void TellMade(const SampleRun& run, std::ostream& out) {
  out << "firetrain-sample: " << run.sample.fighters << " fire fighters (" << run.sample.deleted
      << " deleted)" << (run.sample.history ? " with history" : "") << " in " << Escaped(run.dir)
      << "\n";
}

}  // namespace

int RunSample(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseSampleOptions(argc, argv, out, err);
  if (const auto* exit = std::get_if<ExitNow>(&parsed)) return exit->status;
  const SampleRun& run = std::get<SampleRun>(parsed);
  try {
    [[maybe_unused]] const DepartmentLock lock = HoldFolder(run.dir);
    if (!MayWrite(run, err)) return 1;
    ReplaceWithSample(run.dir, run.sample);
  } catch (const std::exception& e) {
    // The message may quote the folder's name, which may hold anything.
    err << "firetrain-sample: " << Escaped(e.what()) << "\n";
    return 1;
  }
  TellMade(run, out);
  return 0;
}

}  // namespace ft::sampler
