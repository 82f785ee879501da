#pragma once
// A small history set written record by record with the records/ pack
// functions: masters in the order given, their pay rates and detail groups
// at the same record numbers, the ID index in ID order, the counters and
// the control record with the category titles.
#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/control.h"
#include "records/counters.h"
#include "records/detail.h"
#include "records/files.h"
#include "records/format.h"
#include "records/indexes.h"
#include "records/master.h"
#include "records/rates.h"
#include "storage/record_file.h"

namespace ft::test {

// Hours of one category in one month: level 1..3, category 1..28, calendar
// month 1..12, tenths of an hour.
struct Hours {
  int level;
  int category;
  int month;
  int tenths;
  bool prior = false;
};

struct FighterFixture {
  int id;
  std::string name;
  bool deleted = false;
  std::array<float, 12> rates{};  // current rates by training month (1 = July)
  std::vector<Hours> hours;
};

inline std::array<float, 12> RatesAll(float rate) {
  std::array<float, 12> rates{};
  rates.fill(rate);
  return rates;
}

inline const std::array<std::string, 28>& FixtureTitles() {
  static const std::array<std::string, 28> titles{
      "FIRE", "EMS",  "HAZ",  "RESC", "PUMP", "LADR", "DRIV", "SCBA", "VENT", "ROPE",
      "WATR", "FORC", "SALV", "OVHL", "INSP", "PREV", "INVS", "CMND", "SAFE", "RADO",
      "HOSE", "MEDC", "CPR",  "TRNS", "PHYS", "WILD", "TECH", "MISC"};
  return titles;
}

struct HistoryOptions {
  std::optional<int> counter1;  // the index size; default the number of masters
  bool writeControl = true;
  int detailRecordsDropped = 0;        // records cut off the end of the detail file
  std::vector<int> idsLeftOutOfIndex;  // IDs whose index entry is not written
  bool reverseDetailGroups = false;    // the detail groups in the reverse of master order
};

inline void WriteHistory(const std::filesystem::path& dir,
                         const std::vector<FighterFixture>& fighters,
                         const HistoryOptions& options = {}) {
  RecordFile master = RecordFile::Open(dir / HistorySet.master, MasterKind.length);
  RecordFile detail = RecordFile::Open(dir / HistorySet.detail, DetailKind.length);
  RecordFile rates = RecordFile::Open(dir / HistorySet.rates, RatesKind.length);
  std::vector<IdIndexEntry> entries;
  for (std::size_t i = 0; i < fighters.size(); ++i) {
    const FighterFixture& f = fighters[i];
    const auto n = static_cast<std::int64_t>(i + 1);
    MasterRecord m;
    m.SetIdNumber(static_cast<float>(f.id));
    m.SetFighterName(f.name);
    m.SetDeletedMark(f.deleted ? "D" : " ");
    WriteRecordAt(master, MasterKind, n, PackMaster(m));

    PayRateRecord r;
    r.IdNumber = static_cast<float>(f.id);
    r.CurrentRate = f.rates;
    r.PriorRate = RatesAll(99.99f);  // never used by the reports
    r.TimeLost = "";
    WriteRecordAt(rates, RatesKind, n, PackRates(r));

    std::array<DetailRecord, 12> group{};
    for (int k = 0; k < 12; ++k) {
      group[static_cast<std::size_t>(k)].IdNumber = static_cast<float>(f.id);
      group[static_cast<std::size_t>(k)].RecordCode = k + 1;
    }
    for (const Hours& h : f.hours) {
      const bool upper = h.category > 14;
      const int k = 4 * (h.level - 1) + (upper ? 1 : 0) + (h.prior ? 2 : 0);
      const int position = upper ? h.category - 14 : h.category;
      group[static_cast<std::size_t>(k)]
          .cells[static_cast<std::size_t>(DetailCell(TrainingMonth(h.month), position) - 1)] =
          h.tenths;
    }
    const std::int64_t groupNumber =
        options.reverseDetailGroups ? static_cast<std::int64_t>(fighters.size()) - n + 1 : n;
    for (int k = 0; k < 12; ++k) {
      WriteRecordAt(detail, DetailKind, DetailGroupStart(groupNumber) + k,
                    PackDetailRecord(group[static_cast<std::size_t>(k)]));
    }
    if (std::find(options.idsLeftOutOfIndex.begin(), options.idsLeftOutOfIndex.end(), f.id) ==
        options.idsLeftOutOfIndex.end()) {
      entries.push_back({IdKey(static_cast<float>(f.id)), static_cast<int>(n)});
    }
  }
  master.Close();
  rates.Close();
  detail.Close();
  if (options.detailRecordsDropped > 0) {
    const auto path = dir / HistorySet.detail;
    std::filesystem::resize_file(
        path, std::filesystem::file_size(path) -
                  static_cast<std::uintmax_t>(options.detailRecordsDropped * DetailKind.length));
  }

  std::sort(entries.begin(), entries.end(),
            [](const IdIndexEntry& a, const IdIndexEntry& b) { return a.key < b.key; });
  RecordFile index = RecordFile::Open(dir / HistorySet.idIndex, IdIndexKind.length);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    WriteRecordAt(index, IdIndexKind, static_cast<std::int64_t>(i + 1),
                  {{PackIdIndexEntry(entries[i])}});
  }
  index.Close();

  RecordFile counters = RecordFile::Open(dir / HistorySet.counters, CountersKind.length);
  EndOfDataCounters c;
  c.counter[0] = static_cast<float>(options.counter1.value_or(static_cast<int>(entries.size())));
  c.counter[1] = static_cast<float>(12 * fighters.size());
  c.counter[4] = static_cast<float>(fighters.size());
  WriteCounters(counters, c);
  counters.Close();

  if (options.writeControl) {
    ControlRecord control;
    for (auto& title : control.AchievementTitle) title = "ACHIEVE";
    for (std::size_t k = 0; k < 28; ++k) control.CategoryTitle[k] = FixtureTitles()[k];
    control.McsMonth[0] = {"03", "MAR"};
    control.McsMonth[1] = {"09", "SEP"};
    RecordFile file = RecordFile::Open(dir / HistorySet.control, ControlKind.length);
    WriteRecordAt(file, ControlKind, 1, PackControlRecord(control));
    file.Close();
  }
}

// The department of the report tests. In master order: BAKER (205), COOK
// (150, deleted), ADAMS (101), DAVIS (300, deleted); in ID order ADAMS,
// COOK, BAKER, DAVIS, so the list has a deleted master in the middle and at
// the end.
inline std::vector<FighterFixture> OctoberDepartment() {
  std::array<float, 12> adamsRates = RatesAll(10.00f);
  adamsRates[6] = 12.00f;  // January
  adamsRates[8] = 10.25f;  // March
  std::array<float, 12> bakerRates = RatesAll(11.00f);
  bakerRates[8] = 10.03f;  // March
  FighterFixture baker{205, "BAKER MARY", false, bakerRates, {}};
  baker.hours = {{1, 3, 10, 20}, {1, 3, 9, 40}, {2, 8, 11, 123}};
  for (int month = 1; month <= 12; ++month) baker.hours.push_back({3, 28, month, 5});
  FighterFixture cook{150, "COOK PAT", true, RatesAll(10.00f), {{1, 1, 10, 50}}};
  FighterFixture adams{101,
                       "ADAMS JOHN",
                       false,
                       adamsRates,
                       {{1, 3, 7, 15},
                        {1, 3, 10, 15},
                        {1, 3, 1, 15},
                        {2, 10, 3, 15},
                        {1, 15, 10, 7},
                        {1, 3, 10, 99, true}}};
  FighterFixture davis{300, "DAVIS LEE", true, RatesAll(10.00f), {{1, 1, 10, 70}}};
  return {baker, cook, adams, davis};
}

}  // namespace ft::test
