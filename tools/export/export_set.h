#pragma once
// One set of a department (current or history) opened for the export: its
// files checked before anything is written, the category titles of its
// control record, and its fire fighters in the order of the ID index, each
// with the hours and rates of the year asked for. Only reads: a file that is
// not there is reported, never created.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "records/detail_fields.h"
#include "records/files.h"
#include "storage/input_records.h"
#include "storage/record_file.h"

namespace ft::exporter {

// The department cannot be exported: the message names the folder or file.
class ExportFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Year { Current, Prior };


// A fire fighter whose master is not marked deleted, with one year.
struct ExportFighter {
  std::int64_t id = 0;
  std::string name;  // FighterName as stored, 20 Latin-1 characters
  // The year's rate of each training month, in ten-thousandths.
  std::array<std::int64_t, Months> rates{};
  // Tenths of an hour by level, category and training month, from 0.
  std::array<std::array<std::array<int, Months>, Categories>, Levels> tenths{};
  // Bit m set: a cell of training month m + 1 holds hours (every other
  // month's tenths are 0).
  std::uint16_t months = 0;
  // By training month from 0, the cells that hold hours: bit 28 l + c of
  // the two words for level l and category c from 0 (their tenths are not
  // 0; every other cell's are).
  std::array<std::array<std::uint64_t, 2>, Months> withHours{};
};

// Calls cell(l, c) for each level and category from 0, in that order, whose
// cell of training month m (from 0) holds hours.
template <class Cell>
void ForEachHoursCell(const ExportFighter& fighter, std::size_t m, Cell&& cell) {
  for (std::size_t w = 0; w < 2; ++w) {
    for (std::uint64_t bits = fighter.withHours[m][w]; bits != 0; bits &= bits - 1) {
      const auto at = 64 * w + static_cast<std::size_t>(std::countr_zero(bits));
      cell(at / Categories, at % Categories);
    }
  }
}

// What the rows of a fire fighter take from its master and pay-rate record,
// kept small: a department has tens of thousands, visited all over memory.
class ExportMaster {
 public:
  bool live = false;  // not marked deleted
  std::int64_t id = 0;

  // The year's rate of training month m (from 0), in ten-thousandths.
  std::int64_t Rate(std::size_t m) const { return wide_ ? (*wide_)[m] : rates_[m]; }
  std::array<std::int64_t, Months> Rates() const {
    std::array<std::int64_t, Months> rates{};
    for (std::size_t m = 0; m < Months; ++m) rates[m] = Rate(m);
    return rates;
  }
  // Rates beyond what a 32-bit number holds (a damaged record) are kept
  // apart.
  void SetRates(const std::array<std::int64_t, Months>& rates) {
    const bool fit = std::all_of(rates.begin(), rates.end(), [](std::int64_t rate) {
      return rate >= std::numeric_limits<std::int32_t>::min() &&
             rate <= std::numeric_limits<std::int32_t>::max();
    });
    wide_ = fit ? nullptr : std::make_unique<std::array<std::int64_t, Months>>(rates);
    for (std::size_t m = 0; m < Months; ++m) {
      rates_[m] = fit ? static_cast<std::int32_t>(rates[m]) : 0;
    }
  }
  // FighterName as stored, 20 Latin-1 characters.
  std::string_view Name() const { return {name_.data(), nameSize_}; }
  void SetName(std::string_view stored) {
    nameSize_ = static_cast<std::uint8_t>(std::min(stored.size(), name_.size()));
    stored.copy(name_.data(), nameSize_);
  }

 private:
  std::uint8_t nameSize_ = 0;
  std::array<char, 20> name_{};
  std::array<std::int32_t, Months> rates_{};
  std::unique_ptr<std::array<std::int64_t, Months>> wide_;
};

// The place of a cell in the order of the rows: 84 training month + 28
// level + category, each from 0.
inline constexpr std::size_t CellsPerTrainingMonth = Levels * Categories;

// Asks the processor for the memory at address, to be read soon. (The
// compiler's own request for it is dropped where nothing else depends on
// it, so it is made as the instruction itself where there is one.)
inline void AskForMemory(const void* address) {
#if defined(__x86_64__) || defined(__i386__)
  asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(address)));
#else
  __builtin_prefetch(address);
#endif
}

// The most cells with hours a fire fighter has in a year.
inline constexpr std::size_t MostCellsOfOne = Months * CellsPerTrainingMonth;

// The cells with hours the export keeps at one time (4 bytes each): 16 MB.
inline constexpr std::size_t KeptCellsAtMost = std::size_t{4} << 20;

class ExportSet {
 public:
  // Opens the set in dir and checks that every fire fighter of the ID index
  // can be read whole: the index holds its counter-1 entries, each names a
  // master of the master file, and each live master has its pay-rate record
  // and its twelve detail records. Throws ExportFault otherwise.
  //
  // The cells with hours of the year are read in the order of the detail
  // file and kept for the walks in ID order, at most keptCellsAtMost of them
  // (at least one fire fighter's) at one time: those of every fire fighter
  // where they fit, else those of the entries that surely fit from the one a
  // walk asks for on, the file read again in its order for each such run.
  ExportSet(const std::filesystem::path& dir, const FileSet& set, Year year,
            std::size_t keptCellsAtMost = KeptCellsAtMost);

  // The 28 category titles as stored, 4 Latin-1 characters each.
  const std::array<std::string, Categories>& Titles() const { return titles_; }
  // The number of ID index entries exported (counter 1).
  int Entries() const { return entries_; }
  // How many times the detail file has been walked for the cells kept.
  int CellWalks() const { return cellWalks_; }
  // The fire fighter of ID index entry p (1..Entries()); none when the
  // master is marked deleted.
  std::optional<ExportFighter> Read(int p);
  // The same into fighter, which a walk keeps from one fire fighter to the
  // next; false (fighter left as it was) when the master is marked deleted.
  bool Read(int p, ExportFighter& fighter);
  // The master of ID index entry p (1..Entries()); null when it is marked
  // deleted. A walk in the order of the entries (p one after another)
  // finds what it needs of the next ones in the cache: the entries name
  // masters all over the memory kept, which is asked for some entries ahead.
  const ExportMaster* LiveMaster(int p) const {
    const auto e = static_cast<std::size_t>(p - 1);
    AskAhead(e);
    const ExportMaster& master = masters_[static_cast<std::size_t>(masterOf_[e] - 1)];
    return master.live ? &master : nullptr;
  }
  // Calls cell(at, tenths) for each cell with hours of the year of the live
  // fire fighter of entry p, at its place in the order of the rows
  // (CellsPerTrainingMonth training month + Categories level + category,
  // each from 0), in that order: what Read puts in an ExportFighter. Throws
  // ExportFault or FileFault when the detail file, read again for cells not
  // kept, no longer holds them.
  template <class Cell>
  void ForEachCell(int p, Cell&& cell);

 private:
  // A cell with hours of the year read: its place in the order of the rows
  // (84 training month + 28 level + category, each from 0) and its tenths.
  struct HoursCell {
    std::uint16_t at;
    std::int16_t tenths;
  };

  std::filesystem::path Named(std::string_view file) const { return dir_ / file; }
  // Asks for what entries e + Ahead (its master, where its cells are) and
  // e + Ahead / 2 (its cells) need (entries from 0), to be read soon.
  void AskAhead(std::size_t e) const {
    constexpr std::size_t Ahead = 8;
    if (e + Ahead < masterOf_.size()) {
      const auto i = static_cast<std::size_t>(masterOf_[e + Ahead] - 1);
      // Its first and last bytes: a master spans two lines of the cache.
      AskForMemory(&masters_[i]);
      AskForMemory(reinterpret_cast<const char*>(&masters_[i] + 1) - 1);
      AskForMemory(&firstCell_[i]);
      AskForMemory(&readAgain_[i]);
    }
    if (e + Ahead / 2 < masterOf_.size()) {
      const auto i = static_cast<std::size_t>(masterOf_[e + Ahead / 2] - 1);
      if (firstCell_[i] < cells_.size()) AskForMemory(&cells_[firstCell_[i]]);
    }
  }
  std::int64_t MasterOfEntry(int p);
  void CheckEntries();
  void ReadMasters();
  void ReadRates();
  // Walks the detail file in its order and keeps the cells of each master
  // marked wanted; false, with none kept, as soon as more than atMost would
  // be. Each master's cells are counted where they are read.
  bool KeepCells(const std::vector<char>& wanted, std::size_t atMost);
  // Keeps the cells of the entries from p on, as many as surely fit.
  void KeepCellsFrom(int p);
  // From the master's group (its twelve detail records as the file holds
  // them): calls cell(at, tenths) for each cell of the year with hours, at
  // its place in the order of the rows, in that order.
  template <class Cell>
  void ForEachCellOf(std::string_view group, Cell&& cell) const;
  // The cells with hours of the master whose group that is, in the order
  // of the rows, added to cells; false when one holds tenths beyond what a
  // HoursCell keeps.
  bool CellsOf(std::string_view group, std::vector<HoursCell>& cells) const;
  // The twelve detail records of master n, read on their own.
  std::string_view GroupOf(std::int64_t n);
  // The cells with hours of master n, its records read again (a cell of
  // tenths beyond what a HoursCell keeps), in the order of the rows.
  const std::vector<std::pair<std::size_t, int>>& CellsReadAgain(std::int64_t n);

  std::filesystem::path dir_;
  FileSet set_;
  Year year_;
  std::array<std::string, Categories> titles_;
  int entries_ = 0;
  InputRecords master_;
  InputRecords index_;
  InputRecords detail_;
  InputRecords rates_;
  RecordTexts texts_;
  std::string group_;
  std::vector<std::int64_t> masterOf_;  // by entry - 1
  // What the rows need of a master the index names, read in master order
  // (the index names them in ID order, all over the file).
  std::vector<ExportMaster> masters_;  // by master record - 1, those the index names
  // The cells with hours of each live master, read in the order of the
  // detail file: those of master n from firstCell_[n - 1] to firstCell_[n].
  // A master marked readAgain_ has a cell beyond them: its records are read
  // again when its cells are asked for.
  // Only the cells of the entries from keptFirst_ to keptEnd_ - 1 are kept.
  std::vector<HoursCell> cells_;
  std::vector<std::size_t> firstCell_;
  std::vector<char> readAgain_;
  std::size_t keptAtMost_;
  int keptFirst_ = 1;
  int keptEnd_ = 1;
  int cellWalks_ = 0;
  // By master - 1: how many cells with hours it has, once a walk read them.
  static constexpr std::uint16_t Uncounted = 0xFFFF;
  std::vector<std::uint16_t> cellCount_;
  std::string block_;
  std::vector<std::pair<std::size_t, int>> again_;
};

template <class Cell>
void ExportSet::ForEachCell(int p, Cell&& cell) {
  if (p < keptFirst_ || p >= keptEnd_) KeepCellsFrom(p);
  const std::int64_t n = masterOf_[static_cast<std::size_t>(p - 1)];
  const auto i = static_cast<std::size_t>(n - 1);
  if (readAgain_[i] != 0) {
    for (const auto& [at, tenths] : CellsReadAgain(n)) cell(at, tenths);
    return;
  }
  const std::size_t end = firstCell_[i + 1];
  for (std::size_t k = firstCell_[i]; k < end; ++k) {
    cell(static_cast<std::size_t>(cells_[k].at), static_cast<int>(cells_[k].tenths));
  }
}

}  // namespace ft::exporter
