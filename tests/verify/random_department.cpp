/*
 * Turns a generated sample department into a harsher one by loading a data file whole, overwriting
 * fields at fixed byte positions and writing it back. One seeded Dice supplies the random choices
 * in sequence, so moving a draw changes what later steps produce. Deletion marks are set before
 * the heavy fire fighters are picked, because the pick passes over masters marked "D". The detail
 * groups are shuffled last, because the earlier steps locate a group by its master number.
 */
#include "tests/verify/random_department.h"

#include <algorithm>
#include <random>
#include <string>

#include "tests/verify/raw_files.h"
#include "tools/sample/sample.h"

namespace ft::verify {

namespace {

class Dice {
 public:
  // The product wraps modulo 2^32, which spreads neighbouring seeds far apart.
  explicit Dice(std::uint32_t seed) : engine_(seed * 2654435761u + 12345u) {}
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
  }
  bool Chance(int percent) { return Between(1, 100) <= percent; }

 private:
  std::mt19937 engine_;
};

// The result is in ten-thousandths: seven draws in ten fall between 8.00 and 60.00, and 999999 is
// 99.9999, the largest four-decimal rate that fits seven positions.
std::int64_t RandomRate(Dice& dice) {
  const std::int64_t kind = dice.Between(1, 100);
  if (kind <= 4) return 0;
  if (kind <= 8) return dice.Between(1, 99);  // below 0.01: the exponent form
  if (kind <= 18) return dice.Between(100, 79999);
  if (kind <= 88) return dice.Between(80000, 600000);
  return dice.Between(600001, 999999);
}

// The text must lie wholly inside the file; then as many bytes go out as come in, and the later
// records stay in place.
void Put(std::string& file, int length, std::int64_t n, int first, const std::string& text) {
  file.replace(static_cast<std::size_t>((n - 1) * length + first - 1), text.size(), text);
}

// Takes 0 to 999, since a fourth digit would make the unsigned fill length wrap around; 7 becomes
// "007", which is 0.7 hours.
std::string Tenths(int value) {
  const std::string digits = std::to_string(value);
  return std::string(3 - digits.size(), '0') + digits;
}

// The 24 fields fill positions 6 to 173, twelve current-year rates and then twelve prior-year
// ones; the ID in positions 1 to 5 stays.
void RewriteRates(const std::filesystem::path& path, Dice& dice) {
  std::string rates = FileBytes(path);
  for (std::int64_t n = 1; n <= RecordCount(rates, 200); ++n) {
    for (int i = 0; i < 24; ++i) {
      // Now and then a field of blanks, which reads as 0.
      Put(rates, 200, n, 6 + 7 * i, dice.Chance(2) ? "       " : RateText(RandomRate(dice)));
    }
  }
  PutFileBytes(path, rates);
}

}  // namespace

MadeDepartment MakeRandomDepartment(const std::filesystem::path& dir,
                                    const DepartmentOptions& options) {
  SampleOptions sample;
  sample.fighters = options.fighters;
  sample.deleted = options.deleted;
  sample.seed = options.seed;
  sample.history = true;
  MakeSampleDepartment(dir, sample);
  Dice dice(options.seed);
  MadeDepartment made;

  RewriteRates(dir / "KWR28005.DAT", dice);
  RewriteRates(dir / "HST28005.DAT", dice);

  // The last master of the file and the one with the highest ID are deleted.
  std::string masters = FileBytes(dir / "HST28001.DAT");
  const std::int64_t count = RecordCount(masters, 510);
  std::int64_t highest = 1;
  for (std::int64_t n = 1; n <= count; ++n) {
    if (WholeValue(Field(masters, 510, n, 1, 5)) > WholeValue(Field(masters, 510, highest, 1, 5)))
      highest = n;
  }
  // Both marks fall on one record when the last master also has the highest ID. The history index
  // is not touched here, so its entries still lead to deleted masters.
  Put(masters, 510, count, 496, "D");
  Put(masters, 510, highest, 496, "D");
  // Only the capital letter marks a master deleted.
  for (std::int64_t n = 1; n < count; ++n) {
    if (n != highest && Field(masters, 510, n, 496, 496) == " ") {
      Put(masters, 510, n, 496, "d");
      break;
    }
  }
  PutFileBytes(dir / "HST28001.DAT", masters);

  std::string detail = FileBytes(dir / "HST28002.DAT");
  for (std::int64_t n = 1; n <= count; ++n) {
    // Master n owns the twelve detail records after this number: for n = 3 they are 25 to 36.
    const std::int64_t group = 12 * (n - 1);
    if (dice.Chance(30)) {
      // Long courses: cells near the limit in the current and prior year.
      for (std::int64_t e = dice.Between(5, 20); e > 0; --e) {
        const std::int64_t r = group + dice.Between(1, 12);
        Put(detail, 515, r, 8 + 3 * static_cast<int>(dice.Between(0, 167)),
            Tenths(static_cast<int>(dice.Between(500, 999))));
      }
    }
    if (dice.Chance(10)) {
      // A cell of three blanks reads as 0, one with leading blanks as its number.
      Put(detail, 515, group + 1, 8 + 3 * static_cast<int>(dice.Between(0, 167)), "   ");
      const std::string digits = std::to_string(dice.Between(1, 99));
      Put(detail, 515, group + 4 * dice.Between(0, 2) + dice.Between(1, 2),
          8 + 3 * static_cast<int>(dice.Between(0, 167)),
          std::string(3 - digits.size(), ' ') + digits);
    }
  }
  // At least one is made, then one for every twenty: 40 fire fighters give 2, and 1004 give 50.
  for (int h = std::max(1, options.fighters / 20); h > 0; --h) {
    std::int64_t heavy = 0;
    // The draw repeats until it hits an ID not yet taken, so there must be enough masters without
    // a "D". One marked with a small "d" may be picked.
    while (heavy == 0) {
      const std::int64_t n = dice.Between(1, count);
      const std::int64_t id = WholeValue(Field(masters, 510, n, 1, 5));
      if (Field(masters, 510, n, 496, 496) != "D" &&
          std::find(made.heavyIds.begin(), made.heavyIds.end(), id) == made.heavyIds.end())
        heavy = n;
    }
    made.heavyIds.push_back(WholeValue(Field(masters, 510, heavy, 1, 5)));
    for (int r = 1; r <= 2; ++r) {
      // Must come after the loop above, so that no blank or random cell is left in these two
      // records.
      for (int k = 0; k < 168; ++k) Put(detail, 515, 12 * (heavy - 1) + r, 8 + 3 * k, "999");
    }
  }
  if (options.shuffleDetailGroups) {
    // The category reports find a group's owner by its ID, not its place.
    std::vector<std::string> groups;
    for (std::int64_t n = 1; n <= count; ++n) {
      groups.push_back(detail.substr(static_cast<std::size_t>(12 * 515 * (n - 1)), 12 * 515));
    }
    // Each swap moves a whole group of twelve records, so the IDs inside travel with their cells.
    for (std::size_t i = groups.size() - 1; i > 0; --i) {
      std::swap(groups[i],
                groups[static_cast<std::size_t>(dice.Between(0, static_cast<std::int64_t>(i)))]);
    }
    detail.clear();
    for (const std::string& g : groups) detail += g;
  }
  PutFileBytes(dir / "HST28002.DAT", detail);

  if (options.dropCurrentIndexEntry) {
    std::string index = FileBytes(dir / "KWR28001.IDX");
    const std::int64_t entries = RecordCount(index, 13);
    const std::int64_t p = dice.Between(1, entries);
    made.droppedId = WholeValue(Field(index, 13, p, 1, 5));
    index.erase(static_cast<std::size_t>((p - 1) * 13), 13);
    PutFileBytes(dir / "KWR28001.IDX", index);
    // The counter has to fall with the erased entry, because the index lookup takes its number of
    // entries from here.
    std::string eod = FileBytes(dir / "EOD28.DAT");
    eod.replace(0, 4, MbfBytes(entries - 1));
    PutFileBytes(dir / "EOD28.DAT", eod);
  }
  return made;
}

}  // namespace ft::verify
