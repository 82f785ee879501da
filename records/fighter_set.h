#pragma once
// The writes of one fire fighter into the current set: a fire fighter added
// (a master, a summary, a pay-rate record and twelve detail records at the
// end of their files, the counters, both indexes and the name directory, in
// one journaled replacement; in a folder without a department, the whole
// set made anew), a new name (the master, both indexes and the directory in
// one journaled replacement) and the deleted mark alone (the master record
// rewritten in place).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/master.h"

namespace ft {

// The most fire fighters the files hold: the indexes count their entries in
// a 16-bit number.
inline constexpr std::int64_t MostFireFighters = 32767;

// A new master as the data-entry programs leave one: the ID and the name,
// every other field empty (a number 0, a text blank, the mark blank).
RecordTexts NewMaster(int id, const std::string& name);

// Why the set in dir cannot take a write of a fire fighter ("" when it can:
// a set with every file it needs, or none of them), and whether dir holds
// no department at all.
std::string FighterSetRefusal(const std::filesystem::path& dir, bool& none);

// The masters of an ID in the current set, as the master file holds them
// (not the index, which a rewrite rebuilds from the masters).
struct FighterLookup {
  std::string refusal;  // the row-24 words of why nothing can be written; empty when all is well
  bool noDepartment = false;  // a folder without a department: the first fire fighter makes it
  int masters = 0;            // fire fighters of the set
  int found = 0;              // masters with the ID
  std::int64_t record = 0;    // the first of them
  MasterRecord master;        // as read
};

// Looks the ID up among the masters of dir, checking first that the set is
// whole (every file that a write of a fire fighter reads is there).
FighterLookup LookUpFighter(const std::filesystem::path& dir, int id);

// Adds a fire fighter with the given master (a NewMaster, perhaps marked)
// as master masters + 1. Refuses (the row-24 words) a set whose files do not
// hold the records its counters count, or that is full; throws FileFault
// when a file cannot be written, the files being as they were.
std::string AddFighter(const std::filesystem::path& dir, const FighterLookup& lookup,
                       const MasterRecord& master);

// Puts master as record lookup.record with a new name: the master file, both
// indexes and the name directory replaced together.
void RenameFighter(const std::filesystem::path& dir, const FighterLookup& lookup,
                   const MasterRecord& master);

// Writes master as record lookup.record in place, in one write, synced.
void RewriteMasterInPlace(const std::filesystem::path& dir, const FighterLookup& lookup,
                          const MasterRecord& master);

// Every file beside its name that these writes may make.
const std::vector<std::string>& FighterSetNewFiles();

}  // namespace ft
