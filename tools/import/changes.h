#pragma once
// What the files give, held in memory until every row is checked: for each
// fire fighter named, the hours of the cells named, the rates of the months
// named and the name. A value given twice alike counts once; given twice
// differently it is a fault at the later place. Files too large to hold are
// read again, a part of the IDs at a time: a reading keeps the values while
// they fit its budget (and counts them by ID once they do not), or only
// those of the IDs asked for.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "records/detail_fields.h"
#include "tools/import/faults.h"

namespace ft::importer {


// One hours cell of a year: level 1..3, category 1..28, training month 1..12.
struct CellPlace {
  int level;
  int category;
  int month;
};
// Cells numbered from 0 to 1007, level by level, category by category,
// month by month.
inline std::uint16_t CellKey(const CellPlace& p) {
  return static_cast<std::uint16_t>(((p.level - 1) * Categories + (p.category - 1)) * Months +
                                    (p.month - 1));
}
inline CellPlace PlaceOfKey(std::uint16_t key) {
  return {key / (Categories * Months) + 1, key / Months % Categories + 1, key % Months + 1};
}

struct CellGiven {
  std::int32_t id;
  std::uint16_t key;
  std::int16_t tenths;
  Source at;
};

struct RateGiven {
  std::int32_t id;
  std::int32_t tenThousandths;
  std::uint8_t month;  // training month 1..12
  Source at;
};

struct NameGiven {
  std::int32_t id;
  std::string name;  // Latin-1, without trailing blanks, not empty
  Source at;
};

// All that the files give for one fire fighter, once settled.
struct FighterChanges {
  int id = 0;
  Source first;             // where the ID is first named
  bool nameColumn = false;  // some file that names it has a name column
  const NameGiven* name = nullptr;
  std::span<const CellGiven> cells;  // by key
  std::span<const RateGiven> rates;  // by month
};

// What a reading keeps of the values the files give.
struct Keeping {
  // The bytes of values held at most: once more are given, none is kept
  // and they are only counted (Overflowed). Below 0: no bound.
  std::int64_t budget = -1;
  // By ID: whether its values are kept; empty for every ID.
  std::vector<char> only;
  // How many cells, rates and names are kept, when known beforehand.
  std::int64_t cells = 0, rates = 0, names = 0;
};

// How many values of each kind the files give an ID (each given again
// right behind its first counts once, as below).
struct ValueCount {
  std::uint32_t cells = 0;
  std::uint32_t rates = 0;
  std::uint32_t names = 0;
};

// Whether a and b count the same values of each kind.
inline bool SameCount(const ValueCount& a, const ValueCount& b) {
  return a.cells == b.cells && a.rates == b.rates && a.names == b.names;
}

class Changes {
 public:
  explicit Changes(Keeping keeping = {});

  // A row names the ID (with a name column in its file or not).
  void Saw(int id, Source at, bool nameColumn);
  void Cell(int id, const CellPlace& place, int tenths, Source at);
  void Rate(int id, int trainingMonth, std::int32_t tenThousandths, Source at);
  void Name(int id, std::string_view name, Source at);

  // Sorts what was given by ID, keeps each value given more than once
  // once, and returns a fault for each value given differently before.
  // Place shows a place of the files in the messages.
  std::vector<Fault> Settle(const FaultLog& log);

  // Once settled: every fire fighter named, by ascending ID.
  const std::vector<FighterChanges>& Fighters() const { return fighters_; }
  // The fire fighter of the ID; nullptr when no file names it.
  const FighterChanges* For(int id) const;

  // Lets go of all that is held, once the changes are written: nothing is
  // named any more.
  void Release();

  // Whether more values were given than the budget holds, so that none is
  // kept.
  bool Overflowed() const { return overflowed_; }
  // The values the files give the ID, kept or not; counted only where not
  // every value is kept (Overflowed, or only some IDs kept).
  const ValueCount& CountOf(int id) const { return counts_[static_cast<std::size_t>(id)]; }
  // The bytes that holding the values of a count takes.
  static std::int64_t BytesOf(const ValueCount& count);

 private:
  // Each value given more than once kept once, where every time it is the
  // same; a fault for each time it differs from the first.
  std::vector<Fault> SettleValues(const FaultLog& log);
  // The changes of each fire fighter, from the settled values.
  void GatherFighters();
  // Whether a value of the ID given now is kept.
  bool Keeps(int id, std::int64_t bytes);
  void Count(int id, std::uint32_t ValueCount::*kind) {
    if (!counts_.empty()) ++(counts_[static_cast<std::size_t>(id)].*kind);
  }
  struct Seen {
    Source first;
    bool seen = false;
    bool nameColumn = false;
  };
  std::vector<Seen> seen_;  // by ID
  std::vector<CellGiven> cells_;
  std::vector<RateGiven> rates_;
  std::vector<NameGiven> names_;
  // Which IDs were given a name, and months a rate (bit m for month m); the
  // last name and rate given were the first of their ID and month.
  std::vector<std::uint8_t> named_;
  std::vector<std::uint16_t> ratedMonths_;
  bool lastNameFirst_ = false;
  bool lastRateFirst_ = false;
  std::vector<FighterChanges> fighters_;
  std::vector<std::int32_t> fighterOf_;  // by ID: index into fighters_, or -1
  Keeping keeping_;
  std::vector<ValueCount> counts_;  // by ID, where counted
  std::int64_t held_ = 0;           // bytes of the values kept
  bool overflowed_ = false;
  // The last rate and name given, to pass over one given again behind it.
  RateGiven lastRate_{};
  std::int32_t lastNameId_ = 0;
  std::string lastName_;
};

// "I", "II", "III".
std::string LevelName(int level);
// The calendar month (1 = January) of a training month (1 = July).
int CalendarMonth(int trainingMonth);

}  // namespace ft::importer
