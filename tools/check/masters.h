#pragma once
// The master file walked once: every field of every master in its encoding,
// every ID number a whole number from 1 to 99999, and the ID number and name
// of each kept for the files that must agree with them (about 24 bytes a
// master: under a megabyte for the most).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/master_fields.h"
#include "tools/check/encodings.h"
#include "tools/check/report.h"
#include "tools/check/set_files.h"

namespace ft::checker {

inline constexpr int NameWidth = MasterFighterName.width;

class MasterTable {
 public:
  void Add(float id, std::string_view name);
  std::int64_t Count() const { return static_cast<std::int64_t>(ids_.size()); }
  // Master n, 1..Count().
  float Id(std::int64_t n) const { return ids_[static_cast<std::size_t>(n - 1)]; }
  std::string_view Name(std::int64_t n) const {
    return std::string_view(names_).substr(static_cast<std::size_t>(n - 1) * NameWidth, NameWidth);
  }

 private:
  std::vector<float> ids_;
  std::string names_;  // NameWidth characters a master
};

// The ID as shown in a line: "ID 305".
std::string IdText(float id);
// A name as shown in a line: quoted, without its trailing blanks.
std::string NameText(std::string_view name);

// Checks every master's fields and gives the table of their IDs and names;
// std::nullopt when the master file is not there.
std::optional<MasterTable> CheckMasters(SetFile& master, FieldCheck& fields, Report& report);

}  // namespace ft::checker
