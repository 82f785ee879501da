#pragma once
// Makes a consistent sample department in a directory: the control record,
// masters with their indexes, name directory, detail, summary and pay-rate
// records, the "KWR28004.DAT" records and the end-of-data counters; with
// history also the history set as a year-end and a history restore leave it.
#include <cstdint>
#include <filesystem>

namespace ft {

struct SampleOptions {
  int fighters = 40;       // 1..32767 masters
  int deleted = 0;         // how many of them are marked "D" (0..fighters)
  std::uint32_t seed = 1;  // the same seed gives the same bytes
  bool history = false;    // also write HST28000..5, HST28001.IDX/.ADX and EODH28.DAT
};

// Creates dir when needed and writes every file of the department into it,
// replacing files of the same names. Throws std::invalid_argument for options
// out of range and FileFault when a file cannot be written.
void MakeSampleDepartment(const std::filesystem::path& dir, const SampleOptions& options);

}  // namespace ft
