#pragma once
// The fire fighters of the set a report reads as the walks over all of them need
// them: the name, the deleted mark and the current rates of every master,
// read in one pass over the master file and one over the pay-rate file, so
// that a walk in ID order (or by the detail groups) does not jump to a
// master and a pay-rate record for every page. It holds about 120 bytes a
// master, at most a department's 32,767 masters: a few MB.
#include <cstdint>
#include <string>
#include <vector>

#include "storage/record_file.h"

namespace ft {

struct FireFighter;

class FireFighterTable {
 public:
  // The most masters held; a master beyond them is read from its file.
  static constexpr std::int64_t MostHeld = 32767;

  // Reads the masters, and the pay-rate records when rates is given.
  FireFighterTable(RecordFile& master, RecordFile* rates);

  // Whether master n is held (it is then in the master file).
  bool Holds(std::int64_t n) const { return n >= 1 && n <= held_; }
  // Whether the pay-rate file holds record n.
  bool HasRates(std::int64_t n) const { return n >= 1 && n <= rateRecords_; }
  // Master n (held) as the walk needs it; its rates only when HasRates(n)
  // and the master is not deleted.
  void Fill(std::int64_t n, FireFighter& fighter) const;

 private:
  std::int64_t held_ = 0;
  std::int64_t rateRecords_ = 0;
  std::string names_;                // 20 characters a master
  std::vector<char> deleted_;        // 1 for a master marked "D"
  std::vector<std::int64_t> rates_;  // 12 a master, in ten-thousandths
};

}  // namespace ft
