#pragma once
// The one department builder of the tests: the fire fighters of a small
// department, and the files of its two sets written from them with the
// records' pack functions.
// - Write gives the current set byte by byte, with recognisable bytes
//   behind the fields and in the fields no fire fighter sets, so that a
//   copy that moves, drops or changes a byte shows.
// - WriteHistory gives the history set as the reports read it: the masters
//   in the order given, their pay rates and detail groups (from the hours)
//   at the same record numbers, the ID index in ID order, the counters and
//   the control record with the category titles.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/control.h"
#include "records/counters.h"
#include "records/detail.h"
#include "records/encoding.h"
#include "records/files.h"
#include "records/format.h"
#include "records/indexes.h"
#include "records/master.h"
#include "records/rates.h"
#include "storage/record_file.h"
#include "tests/support/folder.h"
#include "tests/support/mbf.h"

namespace ft::test {

// Hours of one category in one month: level 1..3, category 1..28, calendar
// month 1..12, tenths of an hour; of the prior training year or this one.
struct Hours {
  int level;
  int category;
  int month;
  int tenths;
  bool prior = false;
};

struct Fighter {
  float id = 0;
  std::string name{};
  bool deleted = false;
  std::array<float, 12> current{};  // pay rates by training month, July first
  std::array<float, 12> prior{};    // the current set only
  std::string timeLost{};           // the current set only
  std::vector<Hours> hours{};       // the history set only
};

inline std::array<float, 12> RatesAll(float rate) {
  std::array<float, 12> rates{};
  rates.fill(rate);
  return rates;
}

// The category titles of the history's control record.
inline const std::array<std::string, 28>& FixtureTitles() {
  static const std::array<std::string, 28> titles{
      "FIRE", "EMS",  "HAZ",  "RESC", "PUMP", "LADR", "DRIV", "SCBA", "VENT", "ROPE",
      "WATR", "FORC", "SALV", "OVHL", "INSP", "PREV", "INVS", "CMND", "SAFE", "RADO",
      "HOSE", "MEDC", "CPR",  "TRNS", "PHYS", "WILD", "TECH", "MISC"};
  return titles;
}

// How the history set is written, where a test wants it damaged or odd.
struct HistoryOptions {
  std::optional<int> counter1;  // the index size; default the number of masters
  bool writeControl = true;
  int detailRecordsDropped = 0;          // records cut off the end of the detail file
  std::vector<float> idsLeftOutOfIndex;  // IDs whose index entry is not written
  bool reverseDetailGroups = false;      // the detail groups in the reverse of master order
};

// Record n (from 1) of a file's bytes.
inline std::string RecordOf(const std::string& bytes, int length, std::int64_t n) {
  return bytes.substr(static_cast<std::size_t>((n - 1) * length), static_cast<std::size_t>(length));
}

struct Department {
  std::vector<Fighter> fighters;
  // Counters 6-10, carried unchanged by every program.
  std::array<float, 5> spareCounters{6, 7, 8, 9, 10};
  float customCount = 3;

  // n fighters with IDs 101, 102, ... and names "FIGHTER 01", ..., rates
  // that differ by person and month.
  static Department Numbered(int n) {
    Department d;
    for (int i = 1; i <= n; ++i) {
      Fighter f;
      f.id = static_cast<float>(100 + i);
      f.name = "FIGHTER " + ZeroFill(static_cast<float>(i), 2);
      for (int m = 0; m < 12; ++m) {
        f.current[m] = static_cast<float>(10 + i) + static_cast<float>(m) / 100.0f;
        f.prior[m] = static_cast<float>(i) + 0.5f + static_cast<float>(m) / 1000.0f;
      }
      f.timeLost = "LOST " + std::to_string(i);
      d.fighters.push_back(f);
    }
    return d;
  }

  // The bytes of every file, by name.
  std::string MasterBytes() const {
    std::string bytes;
    for (std::size_t i = 0; i < fighters.size(); ++i) bytes += MasterRecordBytes(i + 1);
    return bytes;
  }
  std::string MasterRecordBytes(std::size_t n) const {
    const Fighter& f = fighters[n - 1];
    MasterRecord m;
    for (int field = 1; field <= MasterFieldCount; ++field) {
      const int width = MasterFieldWidth(field);
      if (MasterFieldIsNumber(field)) {
        const int limit = width >= 4 ? 10000 : (width == 3 ? 1000 : (width == 2 ? 100 : 10));
        m.number[field - 1] = static_cast<float>((static_cast<int>(n) * 37 + field * 11) % limit);
      } else {
        m.text[field - 1] =
            PadText(std::string(static_cast<std::size_t>(width),
                                static_cast<char>('a' + (static_cast<int>(n) + field) % 26)),
                    width);
      }
    }
    m.SetIdNumber(f.id);
    m.SetFighterName(PadText(f.name, 20));
    m.SetDeletedMark(f.deleted ? "D" : " ");
    std::string bytes;
    for (const std::string& text : PackMaster(m).chunks) bytes += text;
    return bytes + "#" + static_cast<char>('A' + n % 26);
  }
  std::string DetailBytes() const {
    std::string bytes;
    for (std::size_t n = 1; n <= fighters.size(); ++n) {
      for (int k = 1; k <= 12; ++k) {
        DetailRecord d;
        d.IdNumber = fighters[n - 1].id;
        d.RecordCode = k;
        for (int c = 0; c < DetailCells; ++c) {
          d.cells[static_cast<std::size_t>(c)] = (static_cast<int>(n) * 13 + k * 7 + c) % 1000;
        }
        for (const std::string& text : PackDetailRecord(d).chunks) bytes += text;
        bytes += "D" + ZeroFill(static_cast<float>(n % 100), 2) + static_cast<char>('a' + k);
      }
    }
    return bytes;
  }
  std::string SummaryBytes() const {
    std::string bytes;
    for (std::size_t n = 1; n <= fighters.size(); ++n) {
      bytes += PadText("SUMMARY OF " + fighters[n - 1].name + " " + std::string(150, 'S'), 215);
      bytes += "s" + ZeroFill(static_cast<float>(n), 4);
    }
    return bytes;
  }
  std::string RatesBytes() const {
    std::string bytes;
    for (std::size_t n = 1; n <= fighters.size(); ++n) bytes += RatesRecordBytes(n);
    return bytes;
  }
  std::string RatesRecordBytes(std::size_t n) const {
    const Fighter& f = fighters[n - 1];
    PayRateRecord r;
    r.IdNumber = f.id;
    r.CurrentRate = f.current;
    r.PriorRate = f.prior;
    r.TimeLost = PadText(f.timeLost, 21);
    return PackRates(r).chunks[0] + "r" + ZeroFill(static_cast<float>(n), 5);
  }
  // Index entries of the masters kept (all when keep is empty), numbered
  // 1, 2, ... in master order and sorted as the record sort leaves them.
  std::string IdIndexBytes(const std::vector<bool>& keep = {}) const {
    std::vector<std::string> entries;
    int t = 0;
    for (std::size_t n = 1; n <= fighters.size(); ++n) {
      if (!keep.empty() && !keep[n - 1]) continue;
      entries.push_back(PackIdIndexEntry({IdKey(fighters[n - 1].id), ++t}) + "  ");
    }
    std::sort(entries.begin(), entries.end());
    std::string bytes;
    for (const auto& e : entries) bytes += e;
    return bytes;
  }
  std::string NameIndexBytes(const std::vector<bool>& keep = {}) const {
    std::vector<std::string> entries;
    int t = 0;
    for (std::size_t n = 1; n <= fighters.size(); ++n) {
      if (!keep.empty() && !keep[n - 1]) continue;
      const Fighter& f = fighters[n - 1];
      entries.push_back(PackNameIndexEntry({PadText(f.name, 20), IdKey(f.id), ++t}) + "  ");
    }
    std::sort(entries.begin(), entries.end());
    std::string bytes;
    for (const auto& e : entries) bytes += e;
    return bytes;
  }
  // The directory of a sorted name index: for every character from the
  // blank to "}", the first entry whose name begins with it.
  static std::string DirectoryBytes(const std::string& nameIndex) {
    NameDirectory dir;
    for (int i = 0; i < NameDirectoryEntries; ++i) {
      dir.entries[static_cast<std::size_t>(i)].character = static_cast<char>(' ' + i);
    }
    const std::size_t count = nameIndex.size() / 33;
    for (std::size_t e = count; e >= 1; --e) {
      const unsigned char c = static_cast<unsigned char>(nameIndex[(e - 1) * 33]);
      if (c >= ' ' && c < ' ' + NameDirectoryEntries) {
        dir.entries[c - ' '].start = static_cast<int>(e);
      }
    }
    std::string bytes;
    for (const std::string& text : PackNameDirectory(dir).chunks) bytes += text;
    return bytes + "ALFEND";
  }
  std::string CounterBytes(float masters) const {
    std::string bytes =
        Mbf(masters) + Mbf(12 * masters) + Mbf(masters) + Mbf(customCount) + Mbf(masters);
    for (float c : spareCounters) bytes += Mbf(c);
    return bytes + std::string(35, 'e');
  }

  // The current set in dir.
  void Write(const std::filesystem::path& dir) const {
    const float n = static_cast<float>(fighters.size());
    WriteFileBytes(dir / CurrentSet.master, MasterBytes());
    WriteFileBytes(dir / CurrentSet.detail, DetailBytes());
    WriteFileBytes(dir / CurrentSet.summary, SummaryBytes());
    WriteFileBytes(dir / CurrentSet.rates, RatesBytes());
    WriteFileBytes(dir / CurrentSet.idIndex, IdIndexBytes());
    const std::string names = NameIndexBytes();
    WriteFileBytes(dir / CurrentSet.nameIndex, names);
    WriteFileBytes(dir / NameDirectoryFile, DirectoryBytes(names));
    WriteFileBytes(dir / CurrentSet.counters, CounterBytes(n));
  }

  // The history set in dir. The prior rates are written as 99.99 whatever
  // the fighters hold: the reports never read them, and one that did
  // would show it.
  void WriteHistory(const std::filesystem::path& dir, const HistoryOptions& options = {}) const {
    RecordFile master = RecordFile::Open(dir / HistorySet.master, MasterKind.length);
    RecordFile detail = RecordFile::Open(dir / HistorySet.detail, DetailKind.length);
    RecordFile rates = RecordFile::Open(dir / HistorySet.rates, RatesKind.length);
    std::vector<IdIndexEntry> entries;
    for (std::size_t i = 0; i < fighters.size(); ++i) {
      const Fighter& f = fighters[i];
      const auto n = static_cast<std::int64_t>(i + 1);
      MasterRecord m;
      m.SetIdNumber(f.id);
      m.SetFighterName(f.name);
      m.SetDeletedMark(f.deleted ? "D" : " ");
      WriteRecordAt(master, MasterKind, n, PackMaster(m));

      PayRateRecord r;
      r.IdNumber = f.id;
      r.CurrentRate = f.current;
      r.PriorRate = RatesAll(99.99f);  // never used by the reports
      r.TimeLost = "";
      WriteRecordAt(rates, RatesKind, n, PackRates(r));

      std::array<DetailRecord, 12> group{};
      for (int k = 0; k < 12; ++k) {
        group[static_cast<std::size_t>(k)].IdNumber = f.id;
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
        entries.push_back({IdKey(f.id), static_cast<int>(n)});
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
};

// The department of the report tests. In master order: BAKER (205), COOK
// (150, deleted), ADAMS (101), DAVIS (300, deleted); in ID order ADAMS,
// COOK, BAKER, DAVIS, so the list has a deleted master in the middle and at
// the end.
inline Department OctoberDepartment() {
  std::array<float, 12> adamsRates = RatesAll(10.00f);
  adamsRates[6] = 12.00f;  // January
  adamsRates[8] = 10.25f;  // March
  std::array<float, 12> bakerRates = RatesAll(11.00f);
  bakerRates[8] = 10.03f;  // March
  Fighter baker{.id = 205, .name = "BAKER MARY", .current = bakerRates};
  baker.hours = {{1, 3, 10, 20}, {1, 3, 9, 40}, {2, 8, 11, 123}};
  for (int month = 1; month <= 12; ++month) baker.hours.push_back({3, 28, month, 5});
  Fighter cook{.id = 150,
               .name = "COOK PAT",
               .deleted = true,
               .current = RatesAll(10.00f),
               .hours = {{1, 1, 10, 50}}};
  Fighter adams{.id = 101,
                .name = "ADAMS JOHN",
                .current = adamsRates,
                .hours = {{1, 3, 7, 15},
                          {1, 3, 10, 15},
                          {1, 3, 1, 15},
                          {2, 10, 3, 15},
                          {1, 15, 10, 7},
                          {1, 3, 10, 99, true}}};
  Fighter davis{.id = 300,
                .name = "DAVIS LEE",
                .deleted = true,
                .current = RatesAll(10.00f),
                .hours = {{1, 1, 10, 70}}};
  return {.fighters = {baker, cook, adams, davis}};
}

// The names of the files a purge may change.
inline const std::vector<std::string>& PurgedFiles() {
  static const std::vector<std::string> names{
      std::string(CurrentSet.master),    std::string(CurrentSet.idIndex),
      std::string(CurrentSet.nameIndex), std::string(CurrentSet.detail),
      std::string(CurrentSet.summary),   std::string(CurrentSet.rates),
      std::string(CurrentSet.counters)};
  return names;
}

}  // namespace ft::test
