#pragma once
// The departments of the checks, and the keys that run a report from the
// report menu.
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "tests/support/harness.h"
#include "tests/verify/printout_model.h"
#include "tests/verify/random_department.h"

namespace ft::verify {

struct Department {
  std::uint32_t seed;
  int fighters;
  int deleted;                 // marked by the sample generator, before the last and highest
  std::array<int, 2> months;   // calendar months of the first and the second report run
  ReportDate date;             // the report date typed on the menu
  bool shuffleDetail = false;  // history detail groups out of master order
};

// Six departments; between them the months of the runs cover the whole
// training year.
inline const std::vector<Department>& Departments() {
  static const std::vector<Department> all{
      {11, 24, 2, {7, 2}, {"07", "04", "89"}},       {23, 57, 5, {12, 5}, {"12", "31", "99"}},
      {37, 113, 9, {1, 9}, {"01", "01", "00"}},      {41, 260, 20, {6, 11}, {"06", "30", "91"}},
      {53, 36, 0, {3, 8}, {"02", "29", "88"}, true}, {67, 180, 14, {10, 4}, {"10", "15", "07"}}};
  return all;
}

// How gtest names a department in its messages.
inline void PrintTo(const Department& d, std::ostream* out) {
  *out << "seed " << d.seed << ", " << d.fighters << " fire fighters, months " << d.months[0]
       << " and " << d.months[1];
}

inline std::string PrintParam(const ::testing::TestParamInfo<Department>& info) {
  return "seed" + std::to_string(info.param.seed) + "_" + std::to_string(info.param.fighters) +
         "fighters";
}

// An ID typed into its five-position field: a full field ends by itself.
inline std::string IdKeys(std::int64_t id) {
  const std::string digits = std::to_string(id);
  return digits.size() < 5 ? digits + "{ENTER}" : digits;
}

inline std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The report menu's keys for report n on the date: number, date, "Y".
inline std::string MenuKeys(int report, const ReportDate& date) {
  return std::to_string(report) + date.month + date.day + date.year + "Y";
}

inline void Append(Lines& to, const Lines& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

// An ID of a live master, drawn by the seed.
inline std::int64_t LiveId(const RawSet& set, std::uint32_t seed) {
  std::mt19937 draw(seed);
  for (;;) {
    const RawMaster& m = set.masters[draw() % set.masters.size()];
    if (!m.deleted) return m.id;
  }
}

// An ID no master has.
inline std::int64_t UnknownId(const RawSet& set) {
  for (std::int64_t id = 99999;; --id) {
    bool used = false;
    for (const RawMaster& m : set.masters) used = used || m.id == id;
    if (!used) return id;
  }
}

}  // namespace ft::verify
