#include "reportframe/fire_fighters.h"

#include <algorithm>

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
  names_.reserve(count * NameWidth);
  deleted_.reserve(count);
  for (std::int64_t n = 1; n <= held_; ++n) {
    const std::string_view record = master.ViewRecords(n, 1);
    names_ += MasterFighterName.In(record);
    deleted_.push_back(MasterDeletedMark.In(record) == "D" ? 1 : 0);
  }
  if (rates == nullptr) return;
  rateRecords_ = std::min(rates->RecordCount(), held_);
  rates_.resize(static_cast<std::size_t>(rateRecords_) * 12);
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
      rates_[static_cast<std::size_t>(n - 1) * 12 + m] = previousRate;
    }
    previous = {};
  }
}

void FireFighterTable::Fill(std::int64_t n, FireFighter& fighter) const {
  const auto i = static_cast<std::size_t>(n - 1);
  fighter.masterRecord = n;
  fighter.name.assign(names_, i * NameWidth, NameWidth);
  fighter.deleted = deleted_[i] != 0;
  if (!fighter.deleted && HasRates(n)) {
    std::copy_n(rates_.begin() + static_cast<std::ptrdiff_t>(i * 12), 12, fighter.rates.begin());
  }
}

}  // namespace ft
