#pragma once
// One robustness case: a program of the registry started on a prepared data
// directory with a monkey's keys, in a watched child; and the check that an
// intact department lost nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <system_error>

#include "tests/robust/damage.h"
#include "tests/robust/monkey.h"
#include "tests/support/harness.h"

namespace ft::test {

inline constexpr int MonkeyKeyCount = 300;

// The seed of case number i of program on data: fixed, so a failure
// reproduces with the same three values.
inline std::uint32_t CaseSeed(const std::string& program, Data data, int i) {
  std::uint32_t seed = 2166136261u;
  for (char c : program) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
  return seed ^ (static_cast<std::uint32_t>(data) * 1000003u) ^
         (static_cast<std::uint32_t>(i) * 7u);
}

// The programs that replace or shorten data files as a whole when the keys
// happen to confirm: after them only existence and the ID entries are
// compared.
inline bool ReplacesFiles(const std::string& program) {
  return program == "PURGEDEL" || program == "BACKREST" || program == "YEAREND" ||
         program == "HISTREST";
}

// The programs that add fire fighters or rename them when the keys happen
// to confirm: the files grow and the masters change, but every ID index
// entry there was is still there.
inline bool AddsFighters(const std::string& program) { return program == "FFMAINT"; }

// Files present before are present after; without a program that replaces
// files, no data file changed its size and the masters are as they were; a
// master file that is as it was has the same ID index entries.
inline void ExpectNothingLost(const Snapshot& before, const Snapshot& after,
                              const std::vector<std::string>& started, const std::string& where) {
  bool replaced = false;
  bool added = false;
  for (const auto& name : started) {
    replaced = replaced || ReplacesFiles(name);
    added = added || AddsFighters(name);
  }
  if (added && !replaced) {
    EXPECT_TRUE(std::includes(after.idEntries.begin(), after.idEntries.end(),
                              before.idEntries.begin(), before.idEntries.end()))
        << where << ": the ID index lost entries";
    for (const auto& [name, size] : before.sizes) {
      if (after.sizes.find(name) == after.sizes.end())
        ADD_FAILURE() << where << ": " << name << " vanished";
    }
    return;
  }
  for (const auto& [name, size] : before.sizes) {
    const auto found = after.sizes.find(name);
    if (found == after.sizes.end()) {
      ADD_FAILURE() << where << ": " << name << " vanished";
      continue;
    }
    if (!replaced) {
      EXPECT_EQ(found->second, size) << where << ": " << name << " changed its size";
    }
  }
  if (!replaced) {
    for (const auto& [name, bytes] : before.bytes) {
      EXPECT_TRUE(after.bytes.at(name) == bytes) << where << ": " << name << " changed";
    }
  }
  // A master file that is as it was has the ID index entries it had, in
  // whatever order (a restore that brought back other masters, even as
  // many, rebuilt the index from them).
  if (after.bytes.at("KWR28001.DAT") == before.bytes.at("KWR28001.DAT")) {
    EXPECT_EQ(after.idEntries, before.idEntries) << where << ": the ID index lost entries";
  }
  if (after.bytes.at("HST28001.DAT") == before.bytes.at("HST28001.DAT")) {
    EXPECT_EQ(after.historyIdEntries, before.historyIdEntries)
        << where << ": the history ID index lost entries";
  }
}

struct CaseResult {
  Outcome outcome;
  std::string where;  // program, data, seed: enough to reproduce
};

inline void Trace(const std::string& where, const Outcome& outcome) {
  const char* trace = std::getenv("FT_MONKEY_TRACE");
  if (trace == nullptr) return;
  const auto& r = outcome.report;
  std::printf("TRACE %s | %d | %.2fs | %s\n", where.c_str(), outcome.exitStatus, outcome.seconds,
              std::string(trace) == "full" ? r.c_str() : r.substr(0, r.find("\nscreen:")).c_str());
}

inline void ExpectEndedByItself(const std::string& where, const Outcome& outcome) {
  std::string codes;
  for (int key : outcome.keysTaken) codes += std::to_string(key) + " ";
  EXPECT_TRUE(outcome.Acceptable())
      << where << " " << outcome.Describe() << "keys taken: " << KeysAsScript(outcome.keysTaken)
      << "\ncodes: " << codes;
}

// How a case is run.
struct CaseOptions {
  int keys = MonkeyKeyCount;
  bool guided = false;
  int followUpKeys = 0;        // keys of the second start of the utilities (0: none)
  bool powerCut = false;       // switched off when the keys are used up
  std::uint64_t diskFull = 0;  // no file grows beyond this many bytes (0: no bound)
};

// Runs one case on a fresh directory and checks that it ended by itself;
// on an intact department also that nothing was lost. Then the user starts
// the utilities again on whatever the run left (as after switching off at
// a prompt), with followUpKeys more guided keys, which must end by itself
// and lose nothing as well.
inline CaseResult RunCase(const std::string& program, Data data, std::uint32_t seed,
                          const CaseOptions& options = {}) {
  // In memory where the machine has it: many cases run at once.
  TempDir dir(TempDir::Place::Memory);
  PrepareData(dir.path(), data, seed);
  const Snapshot before = TakeSnapshot(dir.path());
  KeyPlan plan = options.guided ? GuidedKeys(seed, options.keys) : PlainKeys(seed, options.keys);
  plan.powerCut = options.powerCut;
  plan.diskFull = options.diskFull;
  CaseResult result{
      RunIsolated(dir.path(), program, plan),
      program + " on " + DataName(data) + " with seed " + std::to_string(seed) +
          (options.guided ? ", guided" : ", plain") + (options.powerCut ? ", switched off" : "") +
          (options.diskFull ? ", disk full at " + std::to_string(options.diskFull) + " bytes"
                            : std::string())};
  Trace(result.where, result.outcome);
  ExpectEndedByItself(result.where, result.outcome);
  if (!result.outcome.Acceptable()) return result;
  const bool intact = data == Data::Sample || data == Data::Larger;
  // After a power cut or on a full disk the programs may have stopped
  // anywhere: every run counts as one that may have replaced files.
  const bool stoppedAnywhere = options.powerCut || options.diskFull != 0;
  if (intact)
    ExpectNothingLost(
        before, TakeSnapshot(dir.path()),
        stoppedAnywhere ? std::vector<std::string>{"BACKREST"} : result.outcome.Started(),
        result.where);
  if (options.followUpKeys > 0) {
    const std::uint32_t next = seed ^ 0x9E3779B9u;
    const Outcome again =
        RunIsolated(dir.path(), "UTILMENU", GuidedKeys(next, options.followUpKeys));
    const std::string where =
        result.where + ", then UTILMENU guided with seed " + std::to_string(next);
    Trace(where, again);
    ExpectEndedByItself(where, again);
    if (again.Acceptable() && intact)
      ExpectNothingLost(before, TakeSnapshot(dir.path()), {"BACKREST"}, where);
  }
  return result;
}

}  // namespace ft::test
