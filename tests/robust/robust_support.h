#pragma once
// One robustness case: a program of the registry started on a prepared data
// directory with a monkey's keys, in a watched child; and the check that an
// intact department lost nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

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

// Files present before are present after; without a program that replaces
// files, no data file changed its size and the masters are as they were; a
// master file of the same record count has the same ID index entries.
inline void ExpectNothingLost(const Snapshot& before, const Snapshot& after,
                              const std::vector<std::string>& started, const std::string& where) {
  bool replaced = false;
  for (const auto& name : started) replaced = replaced || ReplacesFiles(name);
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
  if (after.sizes.count("KWR28001.DAT") &&
      after.sizes.at("KWR28001.DAT") == before.sizes.at("KWR28001.DAT")) {
    EXPECT_EQ(after.idEntries, before.idEntries) << where << ": the ID index lost entries";
  }
  if (after.sizes.count("HST28001.DAT") &&
      after.sizes.at("HST28001.DAT") == before.sizes.at("HST28001.DAT")) {
    EXPECT_EQ(after.historyIdEntries, before.historyIdEntries)
        << where << ": the history ID index lost entries";
  }
}

struct CaseResult {
  Outcome outcome;
  std::string where;  // program, data, seed: enough to reproduce
};

// Runs one case on a fresh directory and checks that it ended by itself;
// on the intact sample also that nothing was lost.
inline CaseResult RunCase(const std::string& program, Data data, std::uint32_t seed,
                          int keyCount = MonkeyKeyCount, bool guided = false) {
  TempDir dir;
  PrepareData(dir.path(), data, seed);
  const Snapshot before = TakeSnapshot(dir.path());
  const KeyPlan plan = guided ? GuidedKeys(seed, keyCount) : PlainKeys(seed, keyCount);
  CaseResult result{RunIsolated(dir.path(), program, plan),
                    program + " on " + DataName(data) + " with seed " + std::to_string(seed) +
                        (guided ? ", guided" : ", plain")};
  if (std::getenv("FT_MONKEY_TRACE") != nullptr) {
    const auto& r = result.outcome.report;
    std::printf("TRACE %s | %d | %s\n", result.where.c_str(), result.outcome.exitStatus,
                std::string(std::getenv("FT_MONKEY_TRACE")) == "full"
                    ? r.c_str()
                    : r.substr(0, r.find("\nscreen:")).c_str());
  }
  std::string codes;
  for (int key : result.outcome.keysTaken) codes += std::to_string(key) + " ";
  EXPECT_TRUE(result.outcome.Acceptable())
      << result.where << " " << result.outcome.Describe()
      << "keys taken: " << KeysAsScript(result.outcome.keysTaken) << "\ncodes: " << codes;
  if (data == Data::Sample && result.outcome.Acceptable())
    ExpectNothingLost(before, TakeSnapshot(dir.path()), result.outcome.Started(), result.where);
  return result;
}

}  // namespace ft::test
