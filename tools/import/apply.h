#pragma once
// The changes applied to the current set: counted (a dry run, and the test
// of whether there is anything to write), or written as a new set beside
// the old that replaces it in one journaled step.
//
// The masters of the set are copied record by record in their order, each
// with its summary, pay-rate and twelve detail records: as they stand,
// unless the files give a new name, new hours or new rates for it; the new
// fire fighters follow in ID order, each a master holding its ID and name
// (every other field empty, as a new master is left: a number 0, a text
// blank), a blank summary, a
// pay-rate record with the rates given (0 elsewhere) and twelve detail
// records with the hours given. Both indexes are written in order, the name
// directory is rebuilt from the name index, and counters 1, 2, 3 and 5 are
// set to the records written.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/change_log.h"
#include "storage/replace.h"
#include "tools/import/changes.h"
#include "tools/import/department.h"

namespace ft::importer {

enum class Year { Current, Prior };

// Points of the writing at which a test can stop the run, as a kill or a
// power cut would; empty in a real run.
struct ImportHooks {
  std::function<void(std::string_view point)> reached;
  // The bytes of values held at once (0: the import's own bound), so that
  // a test reads small files a part at a time.
  std::int64_t valueBudget = 0;
  void Reached(std::string_view point) const {
    if (reached) reached(point);
  }
};

struct ImportPlan {
  const Department& department;  // the set the changes go into (none for --replace)
  const Changes& changes;
  const std::vector<int>& newIds;  // ascending
  Year year = Year::Current;
  // When the files are read a part at a time: the changes of the part that
  // holds position p (the masters of the set from 1, then the fire fighters
  // added), asked for in order; empty where changes holds them all.
  std::function<const Changes&(std::int64_t p)> partAt;
  // The new set is put in place only where it changes anything; else
  // NothingChanged is thrown, the files written beside removed.
  bool onlyWhenChanged = false;

  const Changes& At(std::int64_t p) const { return partAt ? partAt(p) : changes; }
};

// The files change nothing in the set (onlyWhenChanged).
struct NothingChanged {};

// What the changes do: a value the set already holds changes nothing.
struct Tally {
  std::int64_t before = 0;  // fire fighters of the set before
  std::int64_t after = 0;
  std::int64_t added = 0;
  std::int64_t names = 0;          // names of fire fighters already there that change
  std::int64_t cells = 0;          // hours cells that change (of a new one: that are not 0)
  std::int64_t rates = 0;          // rates that change (of a new one: that are not 0)
  std::vector<std::string> lines;  // one per fire fighter changed, when asked for
  // The log's line for each fire fighter changed or added, once written.
  std::vector<ChangeEntry> logged;
  bool Nothing() const { return added == 0 && names == 0 && cells == 0 && rates == 0; }
};

// Counts what the plan changes, reading only the records of the fire
// fighters it names; with lines, one line for each of them it changes.
Tally CountChanges(const std::filesystem::path& dir, const ImportPlan& plan, bool lines);

// Whether the plan changes anything: counted only up to the first fire
// fighter it changes.
bool AnyChanges(const std::filesystem::path& dir, const ImportPlan& plan);

// Writes the new set beside the old and puts it in place. Whatever stops
// the run before the replacement counts removes the beside files again, and
// a FileFault then says that the data are unchanged.
Tally WriteNewSet(const std::filesystem::path& dir, const ImportPlan& plan,
                  const ImportHooks& hooks);

// Every rename the import's replacement may ask for, and the files it
// writes beside the set.
std::vector<Replacement> ImportReplacements();
std::vector<std::string> ImportNewFiles();

}  // namespace ft::importer
