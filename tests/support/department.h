#pragma once
// A small hand-made department for the maintenance programs' tests: every
// file of the current set written byte by byte from the records' pack
// functions, with recognisable bytes behind the fields, so that a copy that
// moves, drops or changes a byte shows.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "records/detail.h"
#include "records/encoding.h"
#include "records/files.h"
#include "records/format.h"
#include "records/indexes.h"
#include "records/master.h"
#include "records/rates.h"
#include "tests/support/harness.h"

namespace ft::test {

struct Fighter {
  float id = 0;
  std::string name;
  bool deleted = false;
  std::array<float, 12> current{};  // training-year months, July first
  std::array<float, 12> prior{};
  std::string timeLost;
};

// Record n (from 1) of a file's bytes.
inline std::string RecordOf(const std::string& bytes, int length, std::int64_t n) {
  return bytes.substr(static_cast<std::size_t>((n - 1) * length), static_cast<std::size_t>(length));
}

inline std::string Mbf(float value) { return *ToMbf(value); }

class Department {
 public:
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
};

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
