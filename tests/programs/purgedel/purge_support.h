#pragma once
// What a purge of the hand-made department must leave behind.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/department.h"
#include "tests/support/harness.h"

namespace ft::test {

using FileBytes = std::map<std::string, std::string>;

inline FileBytes ReadPurgedFiles(const std::filesystem::path& dir) {
  FileBytes files;
  for (const std::string& name : PurgedFiles()) files[name] = ReadFileBytes(dir / name);
  return files;
}

inline FileBytes FilesOf(const Department& d) {
  FileBytes files;
  files[std::string(CurrentSet.master)] = d.MasterBytes();
  files[std::string(CurrentSet.idIndex)] = d.IdIndexBytes();
  files[std::string(CurrentSet.nameIndex)] = d.NameIndexBytes();
  files[std::string(CurrentSet.detail)] = d.DetailBytes();
  files[std::string(CurrentSet.summary)] = d.SummaryBytes();
  files[std::string(CurrentSet.rates)] = d.RatesBytes();
  files[std::string(CurrentSet.counters)] = d.CounterBytes(static_cast<float>(d.fighters.size()));
  return files;
}

// The files after a purge that keeps the masters with keep[n-1] set: the
// kept records in their order without gaps, every kept master's mark blank,
// the indexes renumbered (and in order), the counters lowered.
inline FileBytes FilesAfterPurge(const Department& d, const std::vector<bool>& keep) {
  FileBytes files;
  const std::string master = d.MasterBytes();
  const std::string detail = d.DetailBytes();
  const std::string summary = d.SummaryBytes();
  const std::string rates = d.RatesBytes();
  std::string newMaster, newDetail, newSummary, newRates;
  int kept = 0;
  for (std::size_t n = 1; n <= d.fighters.size(); ++n) {
    if (!keep[n - 1]) continue;
    ++kept;
    std::string record = RecordOf(master, 510, static_cast<std::int64_t>(n));
    record[495] = ' ';
    newMaster += record;
    for (int k = 1; k <= 12; ++k) newDetail += RecordOf(detail, 515, 12 * (n - 1) + k);
    newSummary += RecordOf(summary, 220, static_cast<std::int64_t>(n));
    newRates += RecordOf(rates, 200, static_cast<std::int64_t>(n));
  }
  files[std::string(CurrentSet.master)] = newMaster;
  files[std::string(CurrentSet.idIndex)] = d.IdIndexBytes(keep);
  files[std::string(CurrentSet.nameIndex)] = d.NameIndexBytes(keep);
  files[std::string(CurrentSet.detail)] = newDetail;
  files[std::string(CurrentSet.summary)] = newSummary;
  files[std::string(CurrentSet.rates)] = newRates;
  files[std::string(CurrentSet.counters)] = d.CounterBytes(static_cast<float>(kept));
  return files;
}

// Gives the fire fighters names with other first characters, one after the
// other, so that the name directory changes with the masters a purge
// removes.
inline void NameByInitials(Department& d) {
  static constexpr const char* Names[] = {"ADAMS JO", "BAKER AL", "BROWN TED", "CROSS KIM",
                                          "DAVIS LEE"};
  for (std::size_t i = 0; i < d.fighters.size(); ++i) d.fighters[i].name = Names[i % 5];
}

// Which files differ, by name, for a readable failure.
inline std::vector<std::string> Differences(const FileBytes& actual, const FileBytes& expected) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : expected) {
    const auto it = actual.find(name);
    if (it == actual.end() || it->second != bytes) names.push_back(name);
  }
  return names;
}

}  // namespace ft::test
