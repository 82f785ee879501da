/*
 * Loads the masters and, when given, their pay rates into compact arrays, from which Fill rebuilds
 * one fire fighter at a time. All names share one string without separators, so a name is located
 * by its run's start plus the lengths of the names before it in that run. Rates pass through
 * SetRate, which chooses between the 32-bit and 64-bit tables.
 */
#include "reportframe/fire_fighters.h"

#include <algorithm>
#include <limits>

#include "records/master.h"
#include "records/rates.h"
#include "reportframe/frame.h"

namespace ft {

namespace {
constexpr std::size_t NameWidth = MasterFighterName.Width();
}  // namespace

FireFighterTable::FireFighterTable(RecordFile& master, RecordFile* rates)
    : held_(std::min(master.RecordCount(), MostHeld)) {
  const auto count = static_cast<std::size_t>(held_);
  names_.reserve(count * NameWidth);  // only what the names take is written
  marks_.reserve(count);
  runStarts_.reserve(count / NameRun + 1);
  for (std::int64_t n = 1; n <= held_; ++n) {
    const std::string_view record = master.ViewRecords(n, 1);
    // The records are whole: each name its 20 characters.
    const std::string_view name = MasterFighterName.In(record);
    // For an all-blank name find_last_not_of gives npos, and npos + 1 wraps to 0, so nothing is
    // kept.
    const std::string_view kept = name.substr(0, name.find_last_not_of(' ') + 1);
    if ((n - 1) % NameRun == 0) runStarts_.push_back(static_cast<std::uint32_t>(names_.size()));
    names_ += kept;
    const bool deleted = MasterDeletedMark.In(record) == "D";
    // A length of at most 20 leaves the high bit free for the deleted mark.
    marks_.push_back(static_cast<std::uint8_t>(kept.size() | (deleted ? DeletedBit : 0)));
  }
  if (rates == nullptr) return;
  rateRecords_ = std::min(rates->RecordCount(), held_);
  narrowRates_.resize(static_cast<std::size_t>(rateRecords_) * 12);
  // A fire fighter's rate mostly stays from month to month: a rate of the
  // same characters as the month before is that month's rate again.
  std::string_view previous;
  std::int64_t previousRate = 0;
  for (std::int64_t n = 1; n <= rateRecords_; ++n) {
    const std::string_view record = rates->ViewRecords(n, 1);
    for (std::size_t m = 0; m < 12; ++m) {
      const int month = static_cast<int>(m) + 1;
      const std::string_view field = CurrentRateField(month).In(record);
      if (field != previous) {
        previousRate = RateTenThousandths(CurrentRateOf(record, month));
        previous = field;
      }
      SetRate(static_cast<std::size_t>(n - 1) * 12 + m, previousRate);
    }
    // previous is a view into this record, so it is dropped before the next record is read.
    previous = {};
  }
}

void FireFighterTable::SetRate(std::size_t i, std::int64_t rate) {
  const bool narrow = rate >= std::numeric_limits<std::int32_t>::min() &&
                      rate <= std::numeric_limits<std::int32_t>::max();
  // The first rate too wide for 32 bits moves the whole table over, rates already set included; a
  // non-empty wideRates_ then marks the table in use.
  if (!narrow && wideRates_.empty()) {
    wideRates_.assign(narrowRates_.begin(), narrowRates_.end());
    narrowRates_ = {};
  }
  if (wideRates_.empty()) {
    narrowRates_[i] = static_cast<std::int32_t>(rate);
  } else {
    wideRates_[i] = rate;
  }
}

void FireFighterTable::Fill(std::int64_t n, FireFighter& fighter) const {
  const auto i = static_cast<std::size_t>(n - 1);
  fighter.masterRecord = n;
  // The name as stored: its characters, then blanks to its width.
  const auto length = [&](std::size_t k) {
    return std::size_t{marks_[k]} & ~std::size_t{DeletedBit};
  };
  std::size_t start = runStarts_[i / NameRun];
  // For n = 11, i is 10 and its run starts at index 8, so the lengths at 8 and 9 are added.
  for (std::size_t k = i - i % NameRun; k < i; ++k) start += length(k);
  fighter.name.assign(names_, start, length(i));
  fighter.name.resize(NameWidth, ' ');
  fighter.deleted = (marks_[i] & DeletedBit) != 0;
  if (!fighter.deleted && HasRates(n)) {
    for (std::size_t m = 0; m < 12; ++m) fighter.rates[m] = Rate(static_cast<std::size_t>(n), m);
  } else {
    // The caller may pass a fighter filled earlier, whose old rates must not remain.
    fighter.rates = {};
  }
}

}  // namespace ft
