#pragma once
// The training-hours detail record as field values, read from and written
// to its record texts by the field table of records/detail_fields.h, and
// the readers that take its fields straight from a record's bytes.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "records/detail_fields.h"
#include "storage/record_file.h"

namespace ft {

struct DetailRecord {
  float IdNumber = 0;
  int RecordCode = 0;
  std::array<int, DetailCells> cells{};  // hours in tenths; cell k at cells[k-1]
  // The 511 characters the fields were read from, which a rewrite keeps
  // for a number its field cannot hold in its own text (RepackNumber);
  // empty in a new record.
  std::string asRead;
  // Bytes 512-515, never interpreted: as read, carried by every rewrite
  // (and by the year-end copy into the prior year); none in a new record,
  // which gets blanks there.
  std::string tail;
};

DetailRecord UnpackDetailRecord(const RecordTexts& texts);
// The same from the record's bytes as the file holds them (a whole record:
// its used bytes, then its tail).
DetailRecord UnpackDetailBytes(std::string_view record);
RecordTexts PackDetailRecord(const DetailRecord& record);
// The record's DetailLength bytes as WriteRecordAt writes PackDetailRecord's
// texts: for a writer of a whole file, without cutting them into texts.
std::string PackDetailBytes(const DetailRecord& record);
// The same into bytes, which keeps what it allocated (a writer of many).
void PackDetailBytes(const DetailRecord& record, std::string& bytes);

// A new record (none read, no tail) of ID id and record code code, all its
// cells 0, straight into the DetailLength bytes at out, as PackDetailBytes
// writes it: for a writer of many new records. False, with nothing
// written, where the ID is not a whole number of at most five digits or
// the code one of at most two.
bool PackNewDetailBytes(float id, int code, char* out);
// Cell k (1..168) of such a record, or of one whose used bytes are all
// digits (DetailAllDigits), set to value as PackDetailBytes writes the
// record with that value in the cell: false, with the record unchanged,
// where value is not 0 to 999.
bool PutDetailCellDigits(char* record, int cell, int value);

// Sets every hours cell to 0, to be written as "000" whatever the cell held
// (a cell read as 0 that held ".4" or "9E9" included).
void ClearCells(DetailRecord& record);
// The fields of one detail record read straight from its bytes as the file
// holds them (a whole record), each as UnpackDetailRecord reads it: for the
// walks that read the cells they add and no others.
float DetailIdNumber(std::string_view record);
int DetailCellValue(std::string_view record, int cell);  // cell 1..168
// Whether the size characters at text (at least 8 of them) are all digits,
// looked at eight at a time.
inline bool AllDigits(const char* text, std::size_t size) {
  constexpr std::uint64_t Ones = 0x0101010101010101ULL;
  constexpr std::uint64_t High = 0x8080808080808080ULL;
  const auto digits = [&](std::size_t at) {
    std::uint64_t w;
    std::memcpy(&w, text + at, 8);
    // A byte below '0' borrows into its high bit; one above '9' carries into it.
    return ((w - 0x30 * Ones) | (w + 0x46 * Ones) | w) & High;
  };
  std::uint64_t outside = 0;
  std::size_t at = 0;
  for (; at + 8 <= size; at += 8) outside |= digits(at);
  if (at < size) outside |= digits(size - 8);
  return outside == 0;
}

// Whether the used bytes of a whole record are all digits: each field then
// reads as its digits, and PackDetailBytes writes the record back as its
// bytes, but for the cells given other values.
inline bool DetailAllDigits(std::string_view record) {
  return record.size() >= static_cast<std::size_t>(DetailUsed) &&
         AllDigits(record.data(), static_cast<std::size_t>(DetailUsed));
}

// Calls add(k, value) for each of the count cells from cell first on (k
// from 0) whose value, as DetailCellValue reads it, is not 0: the hours a
// walk adds, an empty cell ("000") passed over at a glance.
template <class Add>
void ForEachCellWithHours(std::string_view record, int first, int count, Add&& add) {
  if (record.size() < static_cast<std::size_t>(DetailUsed)) {
    for (int k = 0; k < count; ++k) {
      const int value = DetailCellValue(record, first + k);
      if (value != 0) add(k, value);
    }
    return;
  }
  const char* cell = record.data() + CellField(first).At();
  if (count >= 3 && AllDigits(cell, static_cast<std::size_t>(count) * FirstCellField.Width())) {
    // Every cell its three digits (a month of a dense record): read without
    // a look at each character.
    for (int k = 0; k < count; ++k, cell += FirstCellField.width) {
      const int value = 100 * (cell[0] - '0') + 10 * (cell[1] - '0') + (cell[2] - '0');
      if (value != 0) add(k, value);
    }
    return;
  }
  for (int k = 0; k < count; ++k, cell += FirstCellField.width) {
    if (cell[0] == '0' && cell[1] == '0' && cell[2] == '0') continue;
    const auto a = static_cast<unsigned>(cell[0] - '0');
    const auto b = static_cast<unsigned>(cell[1] - '0');
    const auto c = static_cast<unsigned>(cell[2] - '0');
    const int value = a < 10 && b < 10 && c < 10 ? static_cast<int>(100 * a + 10 * b + c)
                                                 : DetailCellValue(record, first + k);
    if (value != 0) add(k, value);
  }
}
// Calls add(k, value) for each of the 14 cells of training month (1..12)
// (k from 0) whose value, as DetailCellValue reads it, is not 0, as
// ForEachCellWithHours does: the cells other than "000" are found from the
// month's 42 characters several at a time, and only those are read.
template <class Add>
void ForEachMonthCellWithHours(std::string_view record, int month, Add&& add) {
  const int first = DetailCell(month, 1);
  if (record.size() < static_cast<std::size_t>(DetailUsed)) {
    ForEachCellWithHours(record, first, CellsPerMonth, add);
    return;
  }
  static_assert(FirstCellField.width * CellsPerMonth == 42);
  const char* const cells = record.data() + CellField(first).At();
  // Bit i set: character i of the month is not '0'.
#if defined(__SSE2__)
  // Sixteen at a time where the processor compares them so.
  const __m128i zeros = _mm_set1_epi8('0');
  const auto notZero = [&](std::size_t at) -> std::uint64_t {
    const auto* const chars = reinterpret_cast<const __m128i*>(cells + at);
    const int zero = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(chars), zeros));
    return ~static_cast<std::uint64_t>(zero) & 0xFFFF;
  };
  std::uint64_t chars = notZero(0) | notZero(16) << 16 | (notZero(26) >> 6) << 32;
#else
  const auto notZero = [&](std::size_t at) -> std::uint64_t {
    constexpr std::uint64_t Zeros = 0x3030303030303030ULL;
    constexpr std::uint64_t Low = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t Gather = 0x0102040810204080ULL;  // each byte's high bit to bit i
    std::uint64_t w;
    std::memcpy(&w, cells + at, 8);
    w ^= Zeros;
    const std::uint64_t high = (((w & Low) + Low) | w) & ~Low;
    return ((high >> 7) * Gather) >> 56;
  };
  std::uint64_t chars = notZero(0) | notZero(8) << 8 | notZero(16) << 16 | notZero(24) << 24 |
                        notZero(32) << 32 | notZero(34) << 34;
#endif
  // Bit 3k set: a character of cell k is not '0'.
  constexpr std::uint64_t CellStarts = 0x9249249249ULL;  // bits 0, 3, ..., 39
  chars = (chars | chars >> 1 | chars >> 2) & CellStarts;
  for (; chars != 0; chars &= chars - 1) {
    const int k = std::countr_zero(chars) / 3;
    const char* cell = cells + FirstCellField.width * k;
    const auto a = static_cast<unsigned>(cell[0] - '0');
    const auto b = static_cast<unsigned>(cell[1] - '0');
    const auto c = static_cast<unsigned>(cell[2] - '0');
    const int value = a < 10 && b < 10 && c < 10 ? static_cast<int>(100 * a + 10 * b + c)
                                                 : DetailCellValue(record, first + k);
    if (value != 0) add(k, value);
  }
}
// The training months (bit m - 1 for month m) that have a cell other than
// "000" (empty, read as 0): a month with no training is passed over unread.
// Each month's 42 characters are compared several at a time. Every month of a
// record shorter than its fields counts as having hours.
inline std::uint16_t DetailMonthsWithHours(std::string_view record) {
  if (record.size() < static_cast<std::size_t>(DetailUsed)) return 0x0FFF;
  static_assert(FirstCellField.width * CellsPerMonth == 42);
  // Without a branch per month: whether a month has hours is as good as
  // random from one to the next, and a guess missed costs more than the look.
  unsigned months = 0;
#if defined(__SSE2__)
  // Sixteen characters at a time where the processor compares them so: the
  // month's 42 in three looks (the last two overlap).
  const __m128i zeros = _mm_set1_epi8('0');
  const auto zero = [&](std::size_t at) {
    const auto* const chars = reinterpret_cast<const __m128i*>(record.data() + at);
    return _mm_cmpeq_epi8(_mm_loadu_si128(chars), zeros);
  };
  for (std::size_t m = 0; m < 12; ++m) {
    const std::size_t at = MonthCellField(static_cast<int>(m) + 1, 1).At();
    const int all =
        _mm_movemask_epi8(_mm_and_si128(_mm_and_si128(zero(at), zero(at + 16)), zero(at + 26)));
    months |= static_cast<unsigned>(all != 0xFFFF) << m;
  }
#else
  constexpr std::uint64_t Zeros = 0x3030303030303030ULL;  // "00000000"
  const auto word = [&](std::size_t at) {
    std::uint64_t w;
    std::memcpy(&w, record.data() + at, 8);
    return w ^ Zeros;
  };
  for (std::size_t m = 0; m < 12; ++m) {
    const std::size_t at = MonthCellField(static_cast<int>(m) + 1, 1).At();  // 14 cells of 3
    const std::uint64_t other =
        word(at) | word(at + 8) | word(at + 16) | word(at + 24) | word(at + 32) | word(at + 34);
    months |= static_cast<unsigned>(other != 0) << m;
  }
#endif
  return static_cast<std::uint16_t>(months);
}

// First detail record of master n.
inline std::int64_t DetailGroupStart(std::int64_t master) {
  return DetailGroupSize * (master - 1) + 1;
}
// Where training category c (1..28) stands: categories 15-28 in the upper
// record of a level, each at its position (1..14) within a month.
constexpr bool IsUpperCategory(int category) { return category > CellsPerMonth; }
constexpr int CategoryPosition(int category) {
  return IsUpperCategory(category) ? category - CellsPerMonth : category;
}
// The record (0..11) of a fire fighter's group of twelve that holds
// category c (1..28) of level (1..3), of the current or the prior year:
// current 1-14, current 15-28, prior 1-14, prior 15-28 for each level.
constexpr int GroupRecordOf(int level, int category, bool prior) {
  return 4 * (level - 1) + (IsUpperCategory(category) ? 1 : 0) + (prior ? 2 : 0);
}
// Detail record of master n, level (1..3), upper (categories 15-28), prior year.
inline std::int64_t DetailRecordNumber(std::int64_t master, int level, bool upper, bool prior) {
  return DetailGroupStart(master) + GroupRecordOf(level, upper ? CellsPerMonth + 1 : 1, prior);
}
// The detail record of master n that holds category c (1..28) of level
// (1..3), of the current or the prior year, and the cell of training month
// f (1..12) in it.
inline std::int64_t DetailRecordOf(std::int64_t master, int level, int category, bool prior) {
  return DetailGroupStart(master) + GroupRecordOf(level, category, prior);
}
constexpr int CategoryCell(int trainingMonth, int category) {
  return DetailCell(trainingMonth, CategoryPosition(category));
}
constexpr RecordField CategoryCellField(int trainingMonth, int category) {
  return CellField(CategoryCell(trainingMonth, category));
}

}  // namespace ft
