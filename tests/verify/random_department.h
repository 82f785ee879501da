#pragma once
// A random department for the checks, made by the sample generator and then
// roughened byte by byte: rates of every size with four decimals (also 0
// and the exponent form below 0.01), some cells near the 99.9-hour limit,
// one fire fighter who trained the full 99.9 hours in every level-I cell
// (so that yearly amounts run into millions and overflow the masks),
// prior-year cells that the reports must not read, blank cells, deleted
// masters including the last master of the file and the last of the ID
// index, and a live master marked with a small "d".
#include <cstdint>
#include <filesystem>
#include <vector>

namespace ft::verify {

struct DepartmentOptions {
  std::uint32_t seed = 1;
  int fighters = 40;
  int deleted = 3;
  bool dropCurrentIndexEntry = false;  // one master missing from "KWR28001.IDX"
  bool shuffleDetailGroups = false;    // history detail groups out of master order
};

struct MadeDepartment {
  std::vector<std::int64_t> heavyIds;  // the fire fighters with every level-I cell at 99.9 hours
  std::int64_t droppedId = 0;          // the ID left out of the current ID index (0: none)
};

MadeDepartment MakeRandomDepartment(const std::filesystem::path& dir,
                                    const DepartmentOptions& options);

}  // namespace ft::verify
