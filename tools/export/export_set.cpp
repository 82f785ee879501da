#include "tools/export/export_set.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "records/control.h"
#include "records/counters.h"
#include "records/detail.h"
#include "records/encoding.h"
#include "records/format.h"
#include "records/indexes.h"
#include "records/master.h"
#include "records/rate_fields.h"
#include "records/rates.h"
#include "storage/files.h"
#include "storage/replace.h"

namespace ft::exporter {

namespace {

std::string Shown(const std::filesystem::path& path) { return path.string(); }

// A master's ID number as the whole number nearest what it reads as: a
// field of digits (every ID the programs write) taken as it stands, any
// other text by its numeric value.
std::int64_t IdNumberOf(std::string_view text) {
  constexpr std::size_t ExactDigits = 7;  // every such number is exact in a float
  if (!text.empty() && text.size() <= ExactDigits &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    std::int64_t id = 0;
    for (const char c : text) id = 10 * id + (c - '0');
    return id;
  }
  return std::llround(NumberFromText(text));
}

// The folder, once it is known to hold the set: a folder, not in the middle
// of a replacement, with every file the export reads.
std::filesystem::path CheckedFolder(const std::filesystem::path& dir, const FileSet& set) {
  const FileKind folder = StateOf(dir).kind;
  if (folder == FileKind::None) throw ExportFault(Shown(dir) + ": no such folder");
  if (folder != FileKind::Folder) throw ExportFault(Shown(dir) + ": not a folder");
  // A replacement that a killed run left half done is completed by the next
  // start of firetrain; until then the files may be part old, part new.
  if (FileExists(dir / ReplaceJournalFile)) {
    throw ExportFault(Shown(dir) + ": a replacement of its files was interrupted (" +
                      ReplaceJournalFile + "); start firetrain there once to complete it");
  }
  const auto kind = [&](std::string_view file) { return StateOf(dir / file).kind; };
  // Only when all three are gone is the folder called no department; if even one is there, the
  // loop below names the file that is missing instead.
  if (kind(set.control) == FileKind::None && kind(set.master) == FileKind::None &&
      kind(set.counters) == FileKind::None) {
    const std::string none = std::string(set.control) + ", " + std::string(set.master) + ", " +
                             std::string(set.counters);
    if (set.master == CurrentSet.master) {
      throw ExportFault(Shown(dir) + " is not a department: it holds none of " + none);
    }
    throw ExportFault(Shown(dir) + " holds no history set: none of " + none);
  }
  for (const std::string_view file :
       {set.control, set.master, set.idIndex, set.detail, set.rates, set.counters}) {
    const FileKind k = kind(file);
    if (k == FileKind::None) throw ExportFault(Shown(dir / file) + " is missing");
    if (k != FileKind::File) throw ExportFault(Shown(dir / file) + " is not a plain file");
  }
  return dir;
}

InputRecords OpenSetFile(const std::filesystem::path& dir, std::string_view file,
                         const RecordKind& kind) {
  std::optional<InputRecords> reader = InputRecords::Open(dir / file, kind);
  if (!reader) throw ExportFault(Shown(dir / file) + " is missing");
  return std::move(*reader);
}

// The records of a file taken in the order of the file, read many at a
// time in one piece (one copy each, where they stand).
class RecordsInBlocks {
 public:
  RecordsInBlocks(InputRecords& file, std::int64_t length) : file_(file), length_(length) {}
  // Record n (from 1), which the file holds whole when it was opened.
  // Throws FileFault when it cannot be read, or the file was cut since.
  std::string_view Record(std::int64_t n) {
    constexpr std::int64_t PerBlock = 128;
    if (n < first_ || n >= first_ + count_) {
      first_ = n;
      count_ = file_.ReadRun(n, PerBlock, bytes_);
    }
    const auto at = static_cast<std::size_t>((n - first_) * length_);
    return std::string_view(bytes_).substr(std::min(at, bytes_.size()),
                                           static_cast<std::size_t>(length_));
  }

 private:
  InputRecords& file_;
  std::int64_t length_;
  std::string bytes_;
  std::int64_t first_ = 0;
  std::int64_t count_ = 0;
};

}  // namespace

ExportSet::ExportSet(const std::filesystem::path& dir, const FileSet& set, Year year,
                     std::size_t keptCellsAtMost)
    : dir_(CheckedFolder(dir, set)),
      set_(set),
      year_(year),
      master_(OpenSetFile(dir_, set.master, MasterKind)),
      index_(OpenSetFile(dir_, set.idIndex, IdIndexKind)),
      detail_(OpenSetFile(dir_, set.detail, DetailKind)),
      rates_(OpenSetFile(dir_, set.rates, RatesKind)),
      keptAtMost_(keptCellsAtMost) {
  {
    InputRecords counters = OpenSetFile(dir_, set.counters, CountersKind);
    const std::string counter1 = counters.Front(4);
    // Masters without counter 1 are not "no fire fighters": the counters are lost.
    if (counter1.size() < 4 && master_.ByteLength() > 0) {
      throw ExportFault(Shown(Named(set.counters)) + " holds no end-of-data counters");
    }
    EndOfDataCounters read;
    if (counter1.size() == 4) read.counter[0] = FromMbf(counter1);
    entries_ = IdIndexSize(read);
  }
  {
    InputRecords control = OpenSetFile(dir_, set.control, ControlKind);
    if (!control.Read(1, texts_)) {
      throw ExportFault(Shown(Named(set.control)) + " holds no control record");
    }
    titles_ = UnpackControlRecord(texts_).CategoryTitle;
  }
  CheckEntries();
}

// Gives the record number that index entry p names, checked to lie within the master file, so
// callers read that master without testing the result. It leaves the index entry in texts_,
// overwriting what was there.
std::int64_t ExportSet::MasterOfEntry(int p) {
  if (!index_.Read(p, texts_)) {
    throw ExportFault(Shown(Named(set_.idIndex)) + " holds " +
                      std::to_string(index_.RecordCount()) + " entries, but counter 1 of " +
                      std::string(set_.counters) + " is " + std::to_string(entries_));
  }
  const std::int64_t n = UnpackIdIndexEntry(texts_.chunks[0]).recordNumber;
  if (n < 1 || n > master_.RecordCount()) {
    throw ExportFault(Shown(Named(set_.idIndex)) + ": entry " + std::to_string(p) +
                      " names master " + std::to_string(n) + ", but " + std::string(set_.master) +
                      " holds " + std::to_string(master_.RecordCount()) + " masters");
  }
  return n;
}

void ExportSet::CheckEntries() {
  masterOf_.reserve(static_cast<std::size_t>(entries_));
  for (int p = 1; p <= entries_; ++p) masterOf_.push_back(MasterOfEntry(p));
  ReadMasters();
  std::int64_t lastLive = 0;
  for (const std::int64_t n : masterOf_) {
    if (masters_[static_cast<std::size_t>(n - 1)].live) lastLive = std::max(lastLive, n);
  }
  if (rates_.RecordCount() < lastLive) {
    throw ExportFault(Shown(Named(set_.rates)) + " holds " + std::to_string(rates_.RecordCount()) +
                      " pay-rate records, but master " + std::to_string(lastLive) +
                      " needs record " + std::to_string(lastLive));
  }
  if (detail_.RecordCount() < DetailGroupStart(lastLive) + DetailGroupSize - 1) {
    throw ExportFault(Shown(Named(set_.detail)) + " holds " +
                      std::to_string(detail_.RecordCount()) + " records, but master " +
                      std::to_string(lastLive) + " owns records " +
                      std::to_string(DetailGroupStart(lastLive)) + "-" +
                      std::to_string(DetailGroupStart(lastLive) + DetailGroupSize - 1));
  }
  ReadRates();
  // Every fire fighter's cells where they fit (one walk, the usual case);
  // else none yet: the first walk in ID order asks for those it can keep.
  std::vector<char> live(masters_.size(), 0);
  for (std::size_t i = 0; i < masters_.size(); ++i) live[i] = masters_[i].live ? 1 : 0;
  cellCount_.assign(masters_.size(), Uncounted);
  if (KeepCells(live, keptAtMost_)) keptEnd_ = entries_ + 1;
}

// The masters the index names, each read once, in the order of the file.
void ExportSet::ReadMasters() {
  masters_.clear();
  masters_.resize(static_cast<std::size_t>(master_.RecordCount()));
  std::vector<char> named(masters_.size(), 0);
  for (const std::int64_t n : masterOf_) named[static_cast<std::size_t>(n - 1)] = 1;
  RecordsInBlocks records(master_, MasterLength);
  for (std::size_t i = 0; i < named.size(); ++i) {
    if (named[i] == 0) continue;
    const std::string_view record = records.Record(static_cast<std::int64_t>(i) + 1);
    ExportMaster& m = masters_[i];
    m.live = MasterFieldBytes(record, MasterDeletedField) != "D";
    if (!m.live) continue;
    m.id = IdNumberOf(MasterFieldBytes(record, MasterIdField));
    m.SetName(MasterFieldBytes(record, MasterNameField));
  }
}

// The year's rates of every live master the index names, in file order.
// A rate's text gives its value: most fire fighters keep one rate from
// month to month, and it is read once.
void ExportSet::ReadRates() {
  const bool prior = year_ == Year::Prior;
  constexpr std::size_t Width = CurrentRateField(1).Width();
  static_assert(PriorRateField(1).Width() == Width);
  std::array<char, Width> lastText{};
  std::int64_t lastRate = 0;
  bool known = false;
  std::array<std::int64_t, Months> rates{};
  RecordsInBlocks records(rates_, RatesLength);
  for (std::size_t i = 0; i < masters_.size(); ++i) {
    ExportMaster& m = masters_[i];
    if (!m.live) continue;
    const std::string_view record = records.Record(static_cast<std::int64_t>(i) + 1);
    for (int month = 1; month <= Months; ++month) {
      const RecordField field = prior ? PriorRateField(month) : CurrentRateField(month);
      const std::string_view text =
          field.At() < record.size() ? field.In(record) : std::string_view();
      const bool whole = text.size() == Width;
      if (!known || !whole || std::memcmp(text.data(), lastText.data(), Width) != 0) {
        const float rate = prior ? PriorRateOf(record, month) : CurrentRateOf(record, month);
        lastRate = RateTenThousandths(rate);
        if (whole) std::memcpy(lastText.data(), text.data(), Width);
        known = whole;
      }
      rates[static_cast<std::size_t>(month - 1)] = lastRate;
    }
    m.SetRates(rates);
  }
}

std::optional<ExportFighter> ExportSet::Read(int p) {
  std::optional<ExportFighter> fighter(std::in_place);
  if (!Read(p, *fighter)) return std::nullopt;
  return fighter;
}

// Bit 6 i set for each bit i of six: the months of one record placed
// among those of the six records of a year.
constexpr std::array<std::uint64_t, 64> SpreadBySix = [] {
  std::array<std::uint64_t, 64> spread{};
  for (std::size_t bits = 0; bits < spread.size(); ++bits) {
    for (std::size_t i = 0; i < 6; ++i) {
      if ((bits >> i & 1) != 0) spread[bits] |= std::uint64_t{1} << (6 * i);
    }
  }
  return spread;
}();

// The months are taken in order and, in each, the records of the levels
// and of their lower and upper categories, so that the cells come in the
// order of the rows without being sorted. The months with hours of the six
// records are one row of bits in that order (bit 6 month + record, the
// first six months and the last six), taken one after another: whether a
// month of a record has hours is as good as random, and a look at each
// would be guessed wrong as often.
template <class Cell>
void ExportSet::ForEachCellOf(std::string_view group, Cell&& cell) const {
  constexpr std::size_t Records = 2 * Levels;  // by level and lower or upper half, from 0
  static_assert(Records == 6 && Months == 12);
  const bool prior = year_ == Year::Prior;
  std::array<std::string_view, Records> records;
  std::array<std::uint64_t, 2> withHours{};  // months 1-6, months 7-12
  for (std::size_t k = 0; k < Records; ++k) {
    const int level = static_cast<int>(k / 2) + 1;
    const int category = k % 2 == 1 ? CellsPerMonth + 1 : 1;
    const auto r = static_cast<std::size_t>(GroupRecordOf(level, category, prior));
    records[k] = group.substr(r * DetailLength, DetailLength);
    const unsigned months = DetailMonthsWithHours(records[k]);
    withHours[0] |= SpreadBySix[months & 63] << k;
    withHours[1] |= SpreadBySix[months >> 6] << k;
  }
  for (std::size_t half = 0; half < 2; ++half) {
    for (std::uint64_t bits = withHours[half]; bits != 0; bits &= bits - 1) {
      const auto at = static_cast<std::size_t>(std::countr_zero(bits));
      const std::size_t month = 6 * half + at / Records;
      const std::size_t k = at % Records;
      // The place of the record's first cell of the month: 14 k is 28
      // level + 14 for the upper half.
      const std::size_t first = CellsPerTrainingMonth * month + CellsPerMonth * k;
      ForEachMonthCellWithHours(records[k], static_cast<int>(month) + 1,
                                [&](int position, int value) {
                                  cell(first + static_cast<std::size_t>(position), value);
                                });
    }
  }
}

std::string_view ExportSet::GroupOf(std::int64_t n) {
  if (detail_.ReadRun(DetailGroupStart(n), DetailGroupSize, group_) != DetailGroupSize) {
    throw ExportFault(Shown(Named(set_.detail)) + " no longer holds the records of master " +
                      std::to_string(n));
  }
  return group_;
}

bool ExportSet::CellsOf(std::string_view group, std::vector<HoursCell>& cells) const {
  bool kept = true;
  ForEachCellOf(group, [&](std::size_t at, int tenths) {
    kept = kept && tenths >= -32768 && tenths <= 32767;
    cells.push_back({static_cast<std::uint16_t>(at), static_cast<std::int16_t>(tenths)});
  });
  return kept;
}

// The detail records of the year, walked in the order of their file (the
// rows want them in ID order, all over it): the groups of many fire
// fighters at a time in one read, as cat reads the file, each looked at
// where it stands in the block. Only the blocks from a wanted master on are
// read.
bool ExportSet::KeepCells(const std::vector<char>& wanted, std::size_t atMost) {
  constexpr std::size_t GroupsPerBlock = 32;
  constexpr std::size_t GroupBytes = static_cast<std::size_t>(DetailGroupSize) * DetailLength;
  ++cellWalks_;
  cells_.clear();
  // Room for all the walk may keep, asked once: the cells are not moved as
  // they grow, and what is not used is never touched.
  cells_.reserve(std::min(atMost, keptAtMost_) + MostCellsOfOne);
  firstCell_.assign(masters_.size() + 1, 0);
  readAgain_.assign(masters_.size(), 0);
  std::size_t blockFirst = 0;  // master index of the block's first group
  std::size_t blockGroups = 0;
  for (std::size_t i = 0; i < masters_.size(); ++i) {
    firstCell_[i] = cells_.size();
    if (wanted[i] == 0) continue;
    if (i >= blockFirst + blockGroups) {
      blockFirst = i;
      const std::int64_t read = detail_.ReadRun(DetailGroupStart(static_cast<std::int64_t>(i) + 1),
                                                GroupsPerBlock * DetailGroupSize, block_);
      blockGroups = static_cast<std::size_t>(read / DetailGroupSize);
    }
    if (i >= blockFirst + blockGroups) GroupOf(static_cast<std::int64_t>(i) + 1);  // throws
    const std::string_view group =
        std::string_view(block_).substr((i - blockFirst) * GroupBytes, GroupBytes);
    const std::size_t first = cells_.size();
    if (!CellsOf(group, cells_)) {
      cells_.resize(first);
      readAgain_[i] = 1;
    }
    cellCount_[i] = static_cast<std::uint16_t>(cells_.size() - first);
    if (cells_.size() > atMost) {
      cells_.clear();
      firstCell_.assign(masters_.size() + 1, 0);
      readAgain_.assign(masters_.size(), 0);
      return false;
    }
  }
  firstCell_[masters_.size()] = cells_.size();
  return true;
}

// The entries from p on while the cells of their masters surely fit: as
// many as a walk counted, or a whole year of cells where none has yet.
// Each run thus stays within the room whatever the order of the records
// and however many hours they hold.
void ExportSet::KeepCellsFrom(int p) {
  std::vector<char> wanted(masters_.size(), 0);
  std::size_t most = 0;
  int end = p;
  for (; end <= entries_; ++end) {
    const auto i = static_cast<std::size_t>(masterOf_[static_cast<std::size_t>(end - 1)] - 1);
    if (!masters_[i].live || wanted[i] != 0) continue;
    const std::size_t cells = cellCount_[i] == Uncounted ? MostCellsOfOne : cellCount_[i];
    if (end > p && most + cells > keptAtMost_) break;
    most += cells;
    wanted[i] = 1;
  }
  // None kept should the walk fail. Counted, the cells are those the walk
  // finds again: it keeps them all.
  keptFirst_ = p;
  keptEnd_ = p;
  KeepCells(wanted, std::numeric_limits<std::size_t>::max());
  keptEnd_ = end;
}

const std::vector<std::pair<std::size_t, int>>& ExportSet::CellsReadAgain(std::int64_t n) {
  again_.clear();
  ForEachCellOf(GroupOf(n), [&](std::size_t at, int tenths) { again_.emplace_back(at, tenths); });
  return again_;
}

bool ExportSet::Read(int p, ExportFighter& fighter) {
  const ExportMaster* master = LiveMaster(p);
  if (master == nullptr) return false;
  fighter.id = master->id;
  fighter.name = master->Name();
  fighter.rates = master->Rates();
  // Only the cells the last fire fighter had hours in hold any.
  for (std::size_t m = 0; m < Months; ++m) {
    if ((fighter.months & (1u << m)) == 0) continue;
    ForEachHoursCell(fighter, m,
                     [&](std::size_t l, std::size_t c) { fighter.tenths[l][c][m] = 0; });
    fighter.withHours[m] = {};
  }
  fighter.months = 0;
  ForEachCell(p, [&](std::size_t at, int tenths) {
    const std::size_t m = at / CellsPerTrainingMonth;
    const std::size_t lc = at % CellsPerTrainingMonth;
    fighter.tenths[lc / Categories][lc % Categories][m] = tenths;
    fighter.withHours[m][lc / 64] |= std::uint64_t{1} << (lc % 64);
    fighter.months = static_cast<std::uint16_t>(fighter.months | (1u << m));
  });
  return true;
}

}  // namespace ft::exporter
