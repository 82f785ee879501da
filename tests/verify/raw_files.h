#pragma once
// The data files read straight from their bytes, field by field at the
// byte positions of the record layouts, without the records/ layer: what a
// department's own checker would write to see what the printouts must say.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ft::verify {

// The bytes of a whole file ("" when it is missing).
std::string FileBytes(const std::filesystem::path& path);
void PutFileBytes(const std::filesystem::path& path, const std::string& bytes);

// Bytes first..last (from 1) of record n (from 1) of a file of fixed-length records.
std::string Field(const std::string& file, int length, std::int64_t n, int first, int last);
std::int64_t RecordCount(const std::string& file, int length);

// The whole-number value of a zero-filled field (blanks read as 0).
std::int64_t WholeValue(const std::string& text);
// A rate field as its whole number of ten-thousandths: "0012.25" is 122500,
// ".75" is 7500, "7.5E-03" is 75 (the exponent form of small values).
std::int64_t TenThousandths(const std::string& text);
// A 4-byte MBF single as a double, and a whole number as its MBF bytes.
double FromMbfBytes(const std::string& bytes);
std::string MbfBytes(std::int64_t whole);
// A rate's seven-position text as the rate maintenance leaves it: the
// shortest decimal text right-aligned with leading zeros, the exponent form
// below 0.01.
std::string RateText(std::int64_t tenThousandths);

// Calendar month 1..12 to training-year month (July = 1).
inline int TrainingYearMonth(int calendarMonth) {
  return calendarMonth <= 6 ? calendarMonth + 6 : calendarMonth - 6;
}

struct RawMaster {
  std::int64_t id = 0;
  std::string name;  // 20 characters as stored
  bool deleted = false;
};

struct RawIndexEntry {
  std::string key;  // 5 characters
  std::int64_t masterRecord = 0;
};

// One data set (current "KWR28" or history "HST28") as its files hold it.
struct RawSet {
  std::vector<RawMaster> masters;      // by master record number - 1
  std::vector<RawIndexEntry> idIndex;  // by entry number - 1, the whole file
  std::int64_t counter1 = 0;           // the index size of the binary search
  std::string detail;                  // the detail file's bytes
  std::string rates;                   // the pay-rate file's bytes
  std::vector<std::string> titles;     // the 28 category titles, 4 characters each

  // Index lookup of an ID among entries 1..counter1: the master record number.
  std::optional<std::int64_t> Find(std::int64_t id) const;
  std::int64_t DetailRecords() const { return RecordCount(detail, 515); }
  // Tenths of detail record r, cell k (1..168).
  int Cell(std::int64_t r, int k) const;
  std::int64_t DetailId(std::int64_t r) const;
  // Rate of training month m (1..12) of pay-rate record n, in ten-thousandths.
  std::int64_t CurrentRate(std::int64_t n, int m) const;
  std::int64_t PriorRate(std::int64_t n, int m) const;
  std::int64_t RatesId(std::int64_t n) const;
  bool HasRates(std::int64_t n) const { return n <= RecordCount(rates, 200); }
};

// prefix "KWR28" or "HST28", counters "EOD28.DAT" or "EODH28.DAT".
RawSet ReadRawSet(const std::filesystem::path& dir, const std::string& prefix,
                  const std::string& counters);

// The blank-filled five-character key of an ID.
std::string KeyOf(std::int64_t id);

}  // namespace ft::verify
