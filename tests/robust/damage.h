#pragma once
// Data directories for the robustness runs: an intact small department, an
// empty directory, and departments damaged in the ways files get damaged
// (cut short, overwritten, counters and indexes that lie, hand-off files and
// diskettes holding anything).
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace ft::test {

enum class Data {
  Sample,            // a small department with history, intact
  Empty,             // no files at all
  Truncated,         // every file cut in the middle of a record
  Garbage,           // records overwritten with garbage bytes, NUL and 0xFF among them
  CountersHigh,      // end-of-data counters far beyond the files
  CountersNegative,  // end-of-data counters below zero or fractional
  IndexDisorder,     // indexes out of order, pointing beyond or before the master file
  NameDirectory,     // name directory starts huge, negative, beyond the name index
  OddSortRequest,    // "KWSORTK.DAT" naming odd programs, files and lengths
  HandOffGarbage,    // "HDRREC.DAT", "RPTDAT.DAT", "DRVNAM.$$$", "WORKDETL.DAT" with garbage
  DisketteGarbage,   // every drive folder holding garbage diskette files
  Missing,           // about half of the files gone
  Folders,           // folders where some data and hand-off files should be
  Chaos,             // several of the damages above at once
  DisketteSets,      // a back-up set in drive A and a history set in drive B, damaged inside
  Larger,            // a department of 160 with history, intact: pages, many deleted
};

inline const std::vector<Data>& AllData() {
  static const std::vector<Data> all{
      Data::Sample,           Data::Larger,         Data::Empty,
      Data::Truncated,        Data::Garbage,        Data::CountersHigh,
      Data::CountersNegative, Data::IndexDisorder,  Data::NameDirectory,
      Data::OddSortRequest,   Data::HandOffGarbage, Data::DisketteGarbage,
      Data::Missing,          Data::Folders,        Data::Chaos,
      Data::DisketteSets,
  };
  return all;
}

std::string DataName(Data data);

// Writes the data of the kind into dir (which exists and is empty); seed
// chooses among the variants of the damage.
void PrepareData(const std::filesystem::path& dir, Data data, std::uint32_t seed);

// The user changing diskettes at a prompt: each drive folder below dir gets
// a fresh diskette, another drive's diskette, a diskette of garbage, or
// keeps its own, as seed chooses.
void ChangeDiskettes(const std::filesystem::path& dir, std::uint32_t seed);

// The data files of both sets and the name directory, with their record
// lengths.
struct DataFile {
  std::string name;
  int recordLength;
};
const std::vector<DataFile>& DataFiles();

// What "lose nothing" compares: the size of every data file present, and
// the master file's ID index entries as a sorted list.
struct Snapshot {
  std::map<std::string, std::uintmax_t> sizes;
  std::map<std::string, std::string> bytes;  // masters and control records
  std::vector<std::string> idEntries;        // current set
  std::vector<std::string> historyIdEntries;
};
Snapshot TakeSnapshot(const std::filesystem::path& dir);

}  // namespace ft::test
