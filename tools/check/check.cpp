#include "tools/check/check.h"

#include <exception>
#include <variant>

#include "records/files.h"
#include "records/shown_text.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/replace.h"
#include "toolkit/department_hold.h"
#include "tools/check/cannot_run.h"
#include "tools/check/check_set.h"
#include "tools/check/options.h"
#include "tools/check/report.h"
#include "tools/check/set_files.h"

namespace ft::checker {

namespace {

void CheckFolder(const std::filesystem::path& dir) {
  const FileKind kind = StateOf(dir).kind;
  if (kind == FileKind::None) throw CannotRun(dir.string() + ": no such folder");
  if (kind != FileKind::Folder) throw CannotRun(dir.string() + ": not a folder");
}

void CheckSets(const std::filesystem::path& dir, SetChoice sets, Report& report) {
  if (sets != SetChoice::History) CheckSet(dir, CurrentSet, "current", true, report);
  // A department before its first year-end has no history set; it is
  // checked when any file of it is there, and a set in part is reported.
  if (sets == SetChoice::History || (sets == SetChoice::Both && AnySetFile(dir, HistorySet))) {
    CheckSet(dir, HistorySet, "history", false, report);
  }
}

}  // namespace

int RunCheck(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  const auto parsed = ParseCheckOptions(argc, argv, out, err);
  if (const auto* exit = std::get_if<ExitNow>(&parsed)) return exit->status;
  const CheckOptions& options = std::get<CheckOptions>(parsed);
  const std::filesystem::path dir = options.dir;
  try {
    CheckFolder(dir);
    // Shared: no run of firetrain changes the files while they are read.
    [[maybe_unused]] const DepartmentLock hold = HoldDepartment<CannotRun>(
        dir, LockMode::Shared,
        {dir.string(), "a run that writes it", "check it when that run has ended"});
    // A replacement that a killed run left half done is completed by the next
    // start of firetrain; until then the files may be part old, part new.
    if (FileExists(dir / ReplaceJournalFile)) {
      throw CannotRun(dir.string() + ": a replacement of its files was interrupted (" +
                      ReplaceJournalFile +
                      "); start firetrain there once to complete it, then check it");
    }
    Report report(out);
    CheckSets(dir, options.sets, report);
    out.flush();
    if (!out) {
      err << "firetrain-check: the lines could not all be written to standard output\n";
      return 2;
    }
    return report.Sound() ? 0 : 1;
  } catch (const CannotRun& e) {
    err << "firetrain-check: " << Escaped(e.what()) << "\n";
  } catch (const FileFault& e) {
    err << "firetrain-check: " << Escaped(dir.string()) << ": " << Escaped(e.what()) << "\n";
  } catch (const std::exception& e) {
    err << "firetrain-check: " << Escaped(e.what()) << "\n";
  }
  return 2;
}

}  // namespace ft::checker
