#pragma once
// The file list of the back-up and restore: the five data files with their
// record lengths and the titles the file heading shows.
#include <array>
#include <cstddef>
#include <string_view>

#include "records/counters.h"

namespace ft {

struct BackupFile {
  std::string_view dataFile;
  int recordLength;
  std::string_view title;
  std::size_t counter;  // the end-of-data counter a restore sets to its record count
};

inline const std::array<BackupFile, 5>& BackupFiles() {
  static constexpr std::array<BackupFile, 5> files{{
      {"KWR28001.DAT", 510, "FIRE FIGHTER MASTER", MasterCounter},
      {"KWR28002.DAT", 515, "TRAINING HOURS DETAIL", DetailCounter},
      {"KWR28003.DAT", 220, "FIRE FIGHTER SUMMARY", SummaryCounter},
      {"KWR28004.DAT", 215, "CUSTOM TITLES", CustomCounter},
      {"KWR28005.DAT", 200, "FIRE FIGHTER PAY RATES", RatesCounter},
  }};
  return files;
}

}  // namespace ft
