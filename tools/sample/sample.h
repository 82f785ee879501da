#pragma once
// Makes a consistent sample department in a directory: the control record,
// masters with their indexes, name directory, detail, summary and pay-rate
// records, the "KWR28004.DAT" records and the end-of-data counters; with
// history also the history set as a year-end and a history restore leave it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ft {

struct SampleOptions {
  int fighters = 40;       // 1..32767 masters
  int deleted = 0;         // how many of them are marked "D" (0..fighters)
  std::uint32_t seed = 1;  // the same seed gives the same bytes
  bool history = false;    // also write HST28000..5, HST28001.IDX/.ADX and EODH28.DAT
};

// The files in dir that belong to a department, sorted by name: those whose
// names begin with "KWR28" (the current set), "HST28" (the history set) or
// "EOD" (the counters of either).
std::vector<std::string> DepartmentFilesIn(const std::filesystem::path& dir);

// Creates dir when needed and writes every file of the department into it.
// A department already there is replaced as a whole: its department files
// (as above), its name directory and the work and hand-off files that its
// runs leave (sort request, replacement journal, report date, work list,
// purge copies) are removed first, so that nothing of it is left to be taken
// for part of the new one. Throws std::invalid_argument for options out of
// range and FileFault when a file cannot be written.
void MakeSampleDepartment(const std::filesystem::path& dir, const SampleOptions& options);

}  // namespace ft
