#pragma once
// The current set of the data folder as a merge finds it: its masters, by
// record number and by ID, each checked to have its summary, pay-rate and
// twelve detail records. Only reads.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace ft::importer {

// The import cannot run: the message says why and names the folder or file.
class ImportFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Department {
  std::int64_t masters = 0;
  std::vector<std::int32_t> idOf;          // by record - 1: the ID (0 when not 1 to 99999)
  std::vector<char> deleted;               // by record - 1: marked "D"
  std::vector<std::string> names;          // by record - 1: FighterName, 20 characters
  std::vector<std::int32_t> recordOf;      // by ID: its first master's record, 0 for none
  std::vector<std::uint16_t> mastersWith;  // by ID: how many masters have it

  Department();
  int RecordOf(int id) const { return recordOf[static_cast<std::size_t>(id)]; }
  int MastersWith(int id) const { return mastersWith[static_cast<std::size_t>(id)]; }
};

// The masters of the current set in dir (none when it holds no department).
// Throws ImportFault when its end-of-data counters are gone, when a master
// lacks its summary, pay-rate or detail records, or when those files hold
// records of no master: a merge would not keep them.
Department ReadDepartment(const std::filesystem::path& dir);

}  // namespace ft::importer
