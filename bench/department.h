#pragma once
// The departments the bench works on: made once by the sample generator and
// kept, by size and seed, below the bench's data folder; and the plain file
// moves the bench does around the timed runs (copies, comparisons, sizes).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ft::bench {

struct DepartmentSize {
  int fighters = 0;
  int deleted = 0;
  std::uint32_t seed = 7;
};

// The files of the current set and of the history set, by their plain names.
const std::vector<std::string>& CurrentSetFiles();
const std::vector<std::string>& HistorySetFiles();

// The department of that size with its history set, made below root when it
// is not there yet (into a scratch folder renamed into place, so that an
// interrupted making is never taken for a finished one).
std::filesystem::path CachedDepartment(const std::filesystem::path& root,
                                       const DepartmentSize& size);

// The department of that size made dense: every current-year hours cell
// of every fire fighter, in the current set and in the history set the
// reports print from, holds hours (the sample's hold hours in about one
// cell of a hundred). Made from CachedDepartment's once and kept beside it.
std::filesystem::path DenseDepartment(const std::filesystem::path& root,
                                      const DepartmentSize& size);

// Removes whatever the folder holds and leaves it empty.
void EmptyFolder(const std::filesystem::path& dir);
// Copies the named files of from into to (replacing files of the same names).
void CopyFiles(const std::filesystem::path& from, const std::filesystem::path& to,
               const std::vector<std::string>& names);
// True when both files exist and hold the same bytes (read in pieces).
bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b);
// The whole file as text (for the small files the checks read).
std::string ReadBytes(const std::filesystem::path& path);
// Its first count bytes (fewer when it is shorter).
std::string ReadHead(const std::filesystem::path& path, std::size_t count);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
// How often the byte occurs in the file (read in pieces).
std::int64_t CountByte(const std::filesystem::path& path, char byte);
// Writes out whatever the file system of dir holds unwritten (syncfs), so
// that the copies and removals made before a timed run are not paid for
// inside it.
void SettleDisk(const std::filesystem::path& dir);
// The size of a file, or -1 when it is missing.
std::int64_t FileSize(const std::filesystem::path& path);

}  // namespace ft::bench
