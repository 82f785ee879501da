#pragma once
// The fire fighters of the set a report reads as the walks over all of them need
// them: the name, the deleted mark and the current rates of every master,
// read in one pass over the master file and one over the pay-rate file, so
// that a walk in ID order (or by the detail groups) does not jump to a
// master and a pay-rate record for every page. It holds about 60 bytes a
// master, at most a department's 32,767 masters: a few MB. The names are
// held without their trailing blanks, and the rates in 32 bits while every
// rate of the file fits them.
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
  // The rate of master n's month m (0..11).
  std::int64_t Rate(std::size_t n, std::size_t m) const {
    const std::size_t i = (n - 1) * 12 + m;
    return wideRates_.empty() ? narrowRates_[i] : wideRates_[i];
  }
  // Holds rate as the rate at i, the table in 64 bits once a rate needs them.
  void SetRate(std::size_t i, std::int64_t rate);

  std::int64_t held_ = 0;
  std::int64_t rateRecords_ = 0;
  // The names one after the other, each without its trailing blanks; for
  // each master its name's length and, in the high bit, its deleted mark
  // "D"; and where each run of NameRun names starts.
  static constexpr std::size_t NameRun = 8;
  static constexpr std::uint8_t DeletedBit = 0x80;
  std::string names_;
  std::vector<std::uint8_t> marks_;
  std::vector<std::uint32_t> runStarts_;
  std::vector<std::int32_t> narrowRates_;  // 12 a master, in ten-thousandths
  std::vector<std::int64_t> wideRates_;    // the same, when one does not fit 32 bits
};

}  // namespace ft
