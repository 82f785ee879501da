#pragma once
// The file list of the back-up and restore: the five data files with their
// record lengths and the titles the file heading shows.
#include <array>
#include <cstddef>
#include <string_view>

#include "records/counters.h"
#include "records/files.h"

namespace ft {

struct BackupFile {
  std::string_view dataFile;
  int recordLength;
  std::string_view title;
  std::size_t counter;  // the end-of-data counter a restore sets to its record count
};

// The data file of the current set that part names, its title and counter.
constexpr BackupFile Backup(SetPart part, std::string_view title, std::size_t counter) {
  const DataFile file = FileOf(CurrentSet, part);
  return {file.name, file.recordLength, title, counter};
}

inline const std::array<BackupFile, 5>& BackupFiles() {
  static constexpr std::array<BackupFile, 5> files{{
      Backup(SetPart::Master, "FIRE FIGHTER MASTER", MasterCounter),
      Backup(SetPart::Detail, "TRAINING HOURS DETAIL", DetailCounter),
      Backup(SetPart::Summary, "FIRE FIGHTER SUMMARY", SummaryCounter),
      Backup(SetPart::Custom, "CUSTOM TITLES", CustomCounter),
      Backup(SetPart::Rates, "FIRE FIGHTER PAY RATES", RatesCounter),
  }};
  return files;
}

}  // namespace ft
