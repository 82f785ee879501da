#pragma once
// The file list of the back-up and restore: the five data files with their
// record lengths and the titles the file heading shows.
#include <array>
#include <string_view>

namespace ft {

struct BackupFile {
  std::string_view dataFile;
  int recordLength;
  std::string_view title;
};

inline const std::array<BackupFile, 5>& BackupFiles() {
  static constexpr std::array<BackupFile, 5> files{{
      {"KWR28001.DAT", 510, "FIRE FIGHTER MASTER"},
      {"KWR28002.DAT", 515, "TRAINING HOURS DETAIL"},
      {"KWR28003.DAT", 220, "FIRE FIGHTER SUMMARY"},
      {"KWR28004.DAT", 215, "CUSTOM TITLES"},
      {"KWR28005.DAT", 200, "FIRE FIGHTER PAY RATES"},
  }};
  return files;
}

}  // namespace ft
