#include "tools/import/import.h"

#include <exception>
#include <optional>
#include <variant>

#include "records/change_log.h"
#include "records/department.h"
#include "records/files.h"
#include "records/leftovers.h"
#include "records/replacements.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/replace.h"
#include "toolkit/department_hold.h"
#include "tools/import/changes.h"
#include "tools/import/department.h"
#include "tools/import/id_checks.h"
#include "tools/import/options.h"
#include "tools/import/parts.h"
#include "tools/import/read_files.h"
#include "tools/import/text.h"

namespace ft::importer {

namespace {

// What the import did, or with a dry run would do.
std::string Summary(const ImportOptions& options, const Tally& t) {
  // A replacement tells the set's size after and before, a merge the fire fighters added and the
  // names changed; both give the same count of cells and rates.
  const bool would = options.dryRun;
  const std::string year = options.year == Year::Prior ? " of the prior year" : "";
  const std::string values = Counted(t.cells, "hours cell", "hours cells") + " and " +
                             Counted(t.rates, "rate", "rates") + year;
  std::string text = "firetrain-import: " + options.dir + ": ";
  if (options.replace) {
    text += std::string(would ? "would make" : "made") +
            " the set anew: " + Counted(t.after, "fire fighter", "fire fighters") + " (it held " +
            std::to_string(t.before) + "), " + values;
  } else {
    text += std::string(would ? "would add " : "added ") +
            Counted(t.added, "fire fighter", "fire fighters") + "; " +
            (would ? "would change " : "changed ") + Counted(t.names, "name", "names") + ", " +
            values;
  }
  if (would) text += " (a dry run: nothing was written)";
  return text;
}

// Whatever a killed run left half done is completed before anything is
// read, as every start of firetrain does, and the new files of an import
// stopped before its replacement are removed; a dry run, which writes
// nothing, only says that a replacement waits.
void CompleteReplacement(const ImportOptions& options, std::ostream& err) {
  if (options.dryRun) {
    if (FileExists(std::filesystem::path(options.dir) / ReplaceJournalFile)) {
      throw ImportFault(options.dir + ": a replacement of its files was interrupted (" +
                        ReplaceJournalFile +
                        "); start firetrain there once, or import without --dry-run, to "
                        "complete it");
    }
    return;
  }
  try {
    if (CompleteInterruptedReplacement(options.dir, SystemReplacements())) {
      Tell(err, "firetrain-import: " + options.dir +
                    ": a replacement of its files that a stopped run left half done was "
                    "completed first");
    }
  } catch (const JournalRefused& e) {
    throw ImportFault(options.dir + ": " + e.what());
  }
  // What a stopped run (an import or a program) left beside the set.
  RemoveStoppedRunLeftovers(options.dir);
}

// The masters the set holds before --replace makes it anew (it is not read).
// The department's lock: exclusive, as a run of firetrain takes it, because
// the import writes the set; shared for a dry run, which only reads.
DepartmentLock Hold(const std::filesystem::path& dir, LockMode mode) {
  return HoldDepartment<ImportFault>(
      dir, mode,
      {dir.string(), "another run",
       "nothing was written, import the files when that run has ended"});
}

// The new set is in place: each fire fighter changed or added goes to the
// department's log of changes. A log that cannot take them fails the run,
// which says that the data are changed all the same.
int LogImport(const ImportOptions& options, const Tally& tally, std::ostream& err) {
  try {
    LogChanges(options.dir, "firetrain-import", tally.logged);
    return 0;
  } catch (const FileFault& fault) {
    Tell(err, "firetrain-import: " + options.dir + ": the files are imported, but the log of " +
                  "changes lacks them: " + fault.what());
    return 1;
  }
}

// A folder for the department to be written into, made and held; one a
// department was written into meanwhile is refused.
DepartmentLock MakeDepartmentFolder(const ImportOptions& options) {
  const std::filesystem::path dir = options.dir;
  MakeFolder(dir);
  DepartmentLock hold = Hold(dir, LockMode::Exclusive);
  if (CurrentDepartment(dir) != DepartmentState::None) {
    throw ImportFault(options.dir +
                      ": a department was written there while the files were read; nothing "
                      "was written, import the files again");
  }
  return hold;
}

// The masters the set holds before --replace makes it anew (it is not read).
std::int64_t MastersHeld(const std::filesystem::path& dir) {
  // Worked out from the file's length alone: whole records count, a partial one at the end is
  // dropped by the division, and a missing master file gives 0.
  const FileState masters = StateOf(dir / CurrentSet.master);
  return masters.kind == FileKind::File ? masters.length / MasterKind.length : 0;
}

// The bytes of values the import holds at once; files that give more are
// read again a part at a time.
constexpr std::int64_t ValueBudget = std::int64_t{24} << 20;

// The folders on the way to dir, dir first, that are not there yet.
using MadeFolders = std::vector<std::filesystem::path>;
MadeFolders FoldersToMake(const std::filesystem::path& dir) {
  MadeFolders missing;
  for (std::filesystem::path at = dir; !at.empty() && StateOf(at).kind == FileKind::None;
       at = at.parent_path()) {
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  return missing;
}

// Removes the folders an import made, once it let them go, where they
// still hold nothing: a faulty file leaves no folder behind.
void Unmake(const MadeFolders& made, DepartmentLock& hold) {
  hold = DepartmentLock{};
  for (const std::filesystem::path& folder : made) {
    if (!RemoveEmptyFolder(folder)) break;
  }
}

// A merge whose files change nothing.
void TellNothingToChange(const ImportOptions& options, std::ostream& out) {
  Tell(out, "firetrain-import: " + options.dir +
                ": the department holds what the files give already; nothing was written");
}

// The files read, every row checked and what they give settled; files that
// give more than the budget holds, in parts read again as they are asked.
struct Reading {
  FaultLog log;
  Changes changes;
  std::vector<Fault> later;  // the faults of values against values
  IdCheck ids;
  std::optional<Parts> parts;

  Reading(const ImportOptions& options, const Department& into, std::int64_t budget,
          std::ostream& err, const ImportHooks& hooks)
      : log(options.files, err),
        changes(Keeping{budget, {}, budget / std::int64_t{sizeof(CellGiven)}, 0, 0}) {
    ReadFiles(options.files, options.encoding, options.delimiter, changes, log);
    later = changes.Settle(log);
    ids = CheckIds(changes, into);
    if (changes.Overflowed()) {
      parts.emplace(options, changes, into, ids.newIds, budget, log.Count(), hooks);
      // A reading of each part takes as long as the first: said, so that a
      // long import is not taken for one that hangs.
      Tell(err, "firetrain-import: the files give more hours than are held at once; they are "
                "read again in " + Counted(static_cast<std::int64_t>(parts->Count()), "part", "parts"));
    }
  }

  bool Faulty() const { return log.Count() > 0 || !later.empty() || !ids.faults.empty(); }

  // Tells the faults of every part not told yet and of the IDs, after those
  // of the rows, in the order of their places.
  int TellFaults(std::ostream& err) {
    if (parts) {
      parts->ReadRest();
      later.insert(later.end(), parts->Faults().begin(), parts->Faults().end());
    }
    later.insert(later.end(), ids.faults.begin(), ids.faults.end());
    log.AddInOrder(std::move(later));
    Tell(err, "firetrain-import: " + Counted(log.Count(), "fault", "faults") +
                  " in the files; nothing was written");
    return 1;
  }
};

// The plan, sound, carried out: counted for a dry run, else written; what
// was written, none when nothing was.
std::optional<Tally> Carry(const ImportOptions& options, const ImportPlan& plan,
                           DepartmentLock& hold, FileKind kind, std::ostream& out,
                           const ImportHooks& hooks) {
  const std::filesystem::path dir = options.dir;
  const std::int64_t held = options.replace ? MastersHeld(dir) : plan.department.masters;
  if (options.dryRun) {
    Tally tally = CountChanges(dir, plan, true);
    tally.before = held;
    for (const std::string& line : tally.lines) Tell(out, line);
    Tell(out, Summary(options, tally));
    return std::nullopt;
  }
  // Fire fighters to add are changes: only a plan without any is counted.
  // Read a part at a time, it is counted as it is written.
  if (!options.replace && !plan.partAt && !AnyChanges(dir, plan)) {
    TellNothingToChange(options, out);
    return std::nullopt;
  }
  // The folder is made once the files are known to be sound.
  if (kind == FileKind::None) hold = MakeDepartmentFolder(options);
  Tally tally = WriteNewSet(dir, plan, hooks);
  tally.before = held;
  return tally;
}

int Import(const ImportOptions& options, std::ostream& out, std::ostream& err,
           const ImportHooks& hooks) {
  const std::filesystem::path dir = options.dir;
  const FileKind kind = StateOf(dir).kind;
  if (kind != FileKind::None && kind != FileKind::Folder) {
    throw ImportFault(options.dir + ": not a folder");
  }
  DepartmentLock hold;
  if (kind == FileKind::Folder) {
    hold = Hold(dir, options.dryRun ? LockMode::Shared : LockMode::Exclusive);
    CompleteReplacement(options, err);
  }
  const Department none;
  std::optional<Department> department;
  if (kind == FileKind::Folder && !options.replace) department = ReadDepartment(dir);
  const Department& into = department ? *department : none;

  Reading read(options, into, hooks.valueBudget > 0 ? hooks.valueBudget : ValueBudget, err,
               hooks);
  if (read.Faulty()) return read.TellFaults(err);
  std::optional<Parts>& parts = read.parts;
  // A folder not there yet is made for the first part written; should a
  // later part be faulty, what was made of it is removed again.
  const MadeFolders made = parts ? FoldersToMake(dir) : MadeFolders{};
  ImportPlan plan{into, read.changes, read.ids.newIds, options.year, {}, false};
  if (parts) {
    plan.partAt = [&](std::int64_t p) -> const Changes& { return parts->At(p); };
    plan.onlyWhenChanged = !options.replace;
  }
  std::optional<Tally> tally;
  try {
    tally = Carry(options, plan, hold, kind, out, hooks);
  } catch (const FaultsInPart&) {
    const int status = read.TellFaults(err);
    Unmake(made, hold);
    return status;
  } catch (const ImportFault&) {
    Unmake(made, hold);
    throw;
  } catch (const NothingChanged&) {
    TellNothingToChange(options, out);
    return 0;
  }
  if (!tally) return 0;
  // Written: what was read goes before the lines of the log are made.
  plan.partAt = nullptr;
  parts.reset();
  read.changes.Release();
  department.reset();
  Tell(out, Summary(options, *tally));
  return LogImport(options, *tally, err);
}

}  // namespace

int RunImport(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
              const ImportHooks& hooks) {
  const auto parsed = ParseImportOptions(argc, argv, out, err);
  if (const auto* exit = std::get_if<ExitNow>(&parsed)) return exit->status;
  const ImportOptions& options = std::get<ImportOptions>(parsed);
  try {
    return Import(options, out, err, hooks);
  } catch (const ImportFault& fault) {
    Tell(err, "firetrain-import: " + std::string(fault.what()));
  } catch (const FileFault& fault) {
    Tell(err, "firetrain-import: " + options.dir + ": " + fault.what() +
                  (fault.DataUnchanged() ? "; the department is as it was" : ""));
  } catch (const std::exception& e) {
    Tell(err, "firetrain-import: " + std::string(e.what()));
  }
  return 1;
}

}  // namespace ft::importer
