#include "tools/import/changes.h"

#include <algorithm>

#include "toolkit/latin1.h"
#include "tools/import/text.h"
#include "tools/import/values.h"

namespace ft::importer {

namespace {

std::string TenthsText(int tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string RateText(std::int32_t units) {
  // Adding 10000 keeps the leading zeros of the remainder: 120500 leaves 500, which becomes 10500
  // and, without its first digit, "0500", so the text is "12.0500". Units must not be negative.
  std::string decimals = std::to_string(10000 + units % 10000).substr(1);
  return std::to_string(units / 10000) + "." + decimals;
}

// Sorts by ID, then key, then place; keeps the first of each ID and key,
// and faults each later one whose value differs. keyOf gives the key of a
// value, alike tells two of one key with the same value, message the fault
// of a later one.
template <typename T, typename KeyOf, typename Alike, typename Message>
std::vector<T> Settled(std::vector<T> given, KeyOf keyOf, Alike alike, Message message,
                       std::vector<Fault>& faults) {
  const auto before = [&](const T& a, const T& b) {
    if (a.id != b.id) return a.id < b.id;
    if (keyOf(a) != keyOf(b)) return keyOf(a) < keyOf(b);
    return a.at < b.at;
  };
  const auto byId = [](const T& a, const T& b) { return a.id < b.id; };
  if (std::is_sorted(given.begin(), given.end(), byId)) {
    // The rows come by ID, as an export writes them: each ID's values
    // sorted on their own are the whole sorted.
    for (auto run = given.begin(); run != given.end();) {
      const auto end = std::upper_bound(run, given.end(), *run, byId);
      std::stable_sort(run, end, before);
      run = end;
    }
  } else {
    std::stable_sort(given.begin(), given.end(), before);
  }
  // The values kept are gathered at the front, in place.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < given.size(); ++i) {
    T& g = given[i];
    if (kept > 0) {
      const T& first = given[kept - 1];
      if (first.id == g.id && keyOf(first) == keyOf(g)) {
        if (!alike(first, g)) faults.push_back(message(first, g));
        continue;
      }
    }
    if (kept != i) given[kept] = std::move(g);
    ++kept;
  }
  given.resize(kept);
  return given;
}

}  // namespace

std::string LevelName(int level) { return level == 1 ? "I" : level == 2 ? "II" : "III"; }

int CalendarMonth(int trainingMonth) {
  // Training month 6 is December, and 7 wraps round to January.
  return trainingMonth <= 6 ? trainingMonth + 6 : trainingMonth - 6;
}

Changes::Changes(Keeping keeping)
    : seen_(MostId + 1),
      named_(MostId + 1),
      ratedMonths_(MostId + 1),
      keeping_(std::move(keeping)) {
  // Counted from the first value when only some are kept; else from when
  // the budget is passed (the values kept so far counted then).
  if (!keeping_.only.empty()) counts_.resize(MostId + 1);
  cells_.reserve(static_cast<std::size_t>(keeping_.cells));
  rates_.reserve(static_cast<std::size_t>(keeping_.rates));
  names_.reserve(static_cast<std::size_t>(keeping_.names));
}

std::int64_t Changes::BytesOf(const ValueCount& count) {
  return static_cast<std::int64_t>(count.cells) * std::int64_t{sizeof(CellGiven)} +
         static_cast<std::int64_t>(count.rates) * std::int64_t{sizeof(RateGiven)} +
         static_cast<std::int64_t>(count.names) * std::int64_t{sizeof(NameGiven)};
}

bool Changes::Keeps(int id, std::int64_t bytes) {
  if (overflowed_) return false;
  if (!keeping_.only.empty()) return keeping_.only[static_cast<std::size_t>(id)] != 0;
  held_ += bytes;
  if (keeping_.budget < 0 || held_ <= keeping_.budget) return true;
  // More than the budget holds: none is kept, every one is only counted.
  overflowed_ = true;
  counts_.resize(MostId + 1);
  for (const CellGiven& c : cells_) ++counts_[static_cast<std::size_t>(c.id)].cells;
  for (const RateGiven& r : rates_) ++counts_[static_cast<std::size_t>(r.id)].rates;
  for (const NameGiven& n : names_) ++counts_[static_cast<std::size_t>(n.id)].names;
  std::vector<CellGiven>().swap(cells_);
  std::vector<RateGiven>().swap(rates_);
  std::vector<NameGiven>().swap(names_);
  return false;
}

void Changes::Saw(int id, Source at, bool nameColumn) {
  // The table is indexed without a check, so the ID must lie between 0 and MostId.
  Seen& s = seen_[static_cast<std::size_t>(id)];
  if (!s.seen) {
    s.seen = true;
    s.first = at;
  }
  s.nameColumn = s.nameColumn || nameColumn;
}

void Changes::Cell(int id, const CellPlace& place, int tenths, Source at) {
  const bool keep = Keeps(id, sizeof(CellGiven));
  Count(id, &ValueCount::cells);
  if (!keep) return;
  cells_.push_back({id, CellKey(place), static_cast<std::int16_t>(tenths), at});
}

// A value given again right behind the first of its ID and key, as every
// row of a fire fighter gives his name and every row of a month its rate,
// is not kept: the settling would keep that first one and pass the same
// value over without a fault.
void Changes::Rate(int id, int trainingMonth, std::int32_t tenThousandths, Source at) {
  if (lastRateFirst_ && lastRate_.id == id && lastRate_.month == trainingMonth &&
      lastRate_.tenThousandths == tenThousandths) {
    return;
  }
  std::uint16_t& months = ratedMonths_[static_cast<std::size_t>(id)];
  const auto bit = static_cast<std::uint16_t>(1u << trainingMonth);
  lastRateFirst_ = (months & bit) == 0;
  months = static_cast<std::uint16_t>(months | bit);
  lastRate_ = {id, tenThousandths, static_cast<std::uint8_t>(trainingMonth), at};
  const bool keep = Keeps(id, sizeof(RateGiven));
  Count(id, &ValueCount::rates);
  if (keep) rates_.push_back(lastRate_);
}

void Changes::Name(int id, std::string_view name, Source at) {
  if (lastNameFirst_ && lastNameId_ == id && lastName_ == name) return;
  std::uint8_t& named = named_[static_cast<std::size_t>(id)];
  lastNameFirst_ = named == 0;
  named = 1;
  lastNameId_ = id;
  lastName_ = name;
  const bool keep = Keeps(id, sizeof(NameGiven));
  Count(id, &ValueCount::names);
  if (keep) names_.push_back({id, std::string(name), at});
}

std::vector<Fault> Changes::Settle(const FaultLog& log) {
  std::vector<Fault> faults = SettleValues(log);

  GatherFighters();
  return faults;
}

std::vector<Fault> Changes::SettleValues(const FaultLog& log) {
  std::vector<Fault> faults;
  cells_ = Settled(
      std::move(cells_), [](const CellGiven& c) { return static_cast<int>(c.key); },
      [](const CellGiven& a, const CellGiven& b) { return a.tenths == b.tenths; },
      [&](const CellGiven& first, const CellGiven& later) {
        const CellPlace p = PlaceOfKey(later.key);
        return Fault{later.at, "hours",
                     "ID " + std::to_string(later.id) + ", month " +
                         std::to_string(CalendarMonth(p.month)) + ", level " + LevelName(p.level) +
                         ", category " + std::to_string(p.category) + " is given " +
                         TenthsText(later.tenths) + " hours here and " + TenthsText(first.tenths) +
                         " at " + log.Place(first.at)};
      },
      faults);
  rates_ = Settled(
      std::move(rates_), [](const RateGiven& r) { return static_cast<int>(r.month); },
      [](const RateGiven& a, const RateGiven& b) { return a.tenThousandths == b.tenThousandths; },
      [&](const RateGiven& first, const RateGiven& later) {
        return Fault{later.at, "rate",
                     "ID " + std::to_string(later.id) + ", month " +
                         std::to_string(CalendarMonth(later.month)) + " is given the rate " +
                         RateText(later.tenThousandths) + " here and " +
                         RateText(first.tenThousandths) + " at " + log.Place(first.at)};
      },
      faults);
  names_ = Settled(
      std::move(names_), [](const NameGiven&) { return 0; },
      [](const NameGiven& a, const NameGiven& b) { return a.name == b.name; },
      [&](const NameGiven& first, const NameGiven& later) {
        return Fault{later.at, "name",
                     "ID " + std::to_string(later.id) + " is given the name " +
                         Shown(Latin1ToUtf8(later.name)) + " here and " +
                         Shown(Latin1ToUtf8(first.name)) + " at " + log.Place(first.at)};
      },
      faults);
  return faults;
}

void Changes::GatherFighters() {
  fighters_.clear();
  fighterOf_.assign(seen_.size(), -1);
  auto cell = cells_.cbegin();
  auto rate = rates_.cbegin();
  auto name = names_.cbegin();
  for (std::size_t id = 1; id < seen_.size(); ++id) {
    if (!seen_[id].seen) continue;
    FighterChanges f;
    f.id = static_cast<int>(id);
    f.first = seen_[id].first;
    f.nameColumn = seen_[id].nameColumn;
    const auto from = cell;
    while (cell != cells_.cend() && cell->id == f.id) ++cell;
    f.cells = {from, cell};
    const auto ratesFrom = rate;
    while (rate != rates_.cend() && rate->id == f.id) ++rate;
    f.rates = {ratesFrom, rate};
    if (name != names_.cend() && name->id == f.id) f.name = &*name++;
    fighterOf_[id] = static_cast<std::int32_t>(fighters_.size());
    fighters_.push_back(f);
  }
}

void Changes::Release() {
  // Swapped with empty ones, which hold no room.
  std::vector<Seen>().swap(seen_);
  std::vector<CellGiven>().swap(cells_);
  std::vector<RateGiven>().swap(rates_);
  std::vector<NameGiven>().swap(names_);
  std::vector<std::uint8_t>().swap(named_);
  std::vector<std::uint16_t>().swap(ratedMonths_);
  std::vector<FighterChanges>().swap(fighters_);
  std::vector<std::int32_t>().swap(fighterOf_);
  std::vector<ValueCount>().swap(counts_);
}

// Gives nullptr before Settle too, as the table is then empty.
const FighterChanges* Changes::For(int id) const {
  if (id < 1 || id >= static_cast<int>(fighterOf_.size())) return nullptr;
  const std::int32_t i = fighterOf_[static_cast<std::size_t>(id)];
  return i < 0 ? nullptr : &fighters_[static_cast<std::size_t>(i)];
}

}  // namespace ft::importer
