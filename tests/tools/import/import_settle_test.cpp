// The values the files give, settled: what is kept and what is a fault,
// whether the rows come by ID (as an export writes them) or not.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>

#include "tools/import/changes.h"
#include "tools/import/faults.h"

namespace ft::importer {
namespace {

// One value as a row gives it.
struct Given {
  int id;
  int key;  // a cell's key; a rate's month is key % 12 + 1
  int value;
  Source at;
};

// What the values settle into: each fire fighter's cells and rates, and
// the faults.
std::string Settled(const std::vector<Given>& values) {
  const std::vector<std::string> files{"a.csv", "b.csv"};
  std::ostringstream told;
  const FaultLog log(files, told);
  Changes changes;
  for (const Given& g : values) {
    changes.Saw(g.id, g.at, false);
    changes.Cell(g.id, PlaceOfKey(static_cast<std::uint16_t>(g.key)), g.value, g.at);
    changes.Rate(g.id, g.key % 12 + 1, g.value * 100, g.at);
  }
  std::ostringstream out;
  for (const Fault& f : changes.Settle(log)) out << f.column << " " << f.at.line << "\n";
  for (const FighterChanges& f : changes.Fighters()) {
    out << f.id << " first " << f.first.line << ":";
    for (const CellGiven& c : f.cells) out << " c" << c.key << "=" << c.tenths;
    for (const RateGiven& r : f.rates) out << " r" << int{r.month} << "=" << r.tenThousandths;
    out << "\n";
  }
  return out.str();
}

// The same as the values settle by their rule: of each ID and key the
// value given first is kept, and every later one that differs is a fault,
// the faults of the cells by ID, key and place, then those of the rates.
std::string Expected(const std::vector<Given>& values) {
  std::map<std::pair<int, int>, std::vector<Given>> cells, rates;
  std::map<int, std::uint32_t> first;
  for (const Given& g : values) {
    cells[{g.id, g.key}].push_back(g);
    rates[{g.id, g.key % 12 + 1}].push_back(g);
    first.try_emplace(g.id, g.at.line);
  }
  std::ostringstream out;
  for (const auto* kind : {&cells, &rates}) {
    for (const auto& [where, given] : *kind) {
      for (const Given& g : given) {
        if (g.value != given.front().value) {
          out << (kind == &cells ? "hours " : "rate ") << g.at.line << "\n";
        }
      }
    }
  }
  for (const auto& [id, line] : first) {
    out << id << " first " << line << ":";
    for (const auto& [where, given] : cells) {
      if (where.first == id) out << " c" << where.second << "=" << given.front().value;
    }
    for (const auto& [where, given] : rates) {
      if (where.first == id) out << " r" << where.second << "=" << given.front().value * 100;
    }
    out << "\n";
  }
  return out.str();
}

// Values as rows give them, line by line: IDs in runs of rising IDs, as an
// export writes them, or in any order; few IDs, keys and values, so that
// values are given again, alike and not.
TEST(ImportSettle, ValuesByIdOrNotSettleByTheirRule) {
  std::mt19937 random(11);
  for (int round = 0; round < 60; ++round) {
    const bool byId = round % 2 == 0;
    std::vector<Given> values;
    const int count = 1 + static_cast<int>(random() % 80);
    for (int i = 0; i < count; ++i) {
      const int id = byId ? 1 + i * 5 / count : 1 + static_cast<int>(random() % 5);
      values.push_back({id,
                        static_cast<int>(random() % 30),
                        static_cast<int>(random() % 3),
                        {0, static_cast<std::uint32_t>(i + 2)}});
    }
    ASSERT_EQ(Settled(values), Expected(values)) << "round " << round;
  }
}

}  // namespace
}  // namespace ft::importer
