/*
 * Decodes files of fixed-length records that are held whole in memory as byte strings. ReadRawSet
 * turns the masters, index entries, counter and titles into values at once, but keeps the detail
 * and rate files as bytes, which the methods of RawSet decode through Field at each call. Hours
 * stay whole tenths and rates whole ten-thousandths, so no binary fractions enter the figures.
 * RateText and MbfBytes work the other way and produce text and bytes that TenThousandths and
 * FromMbfBytes read back.
 */
#include "tests/verify/raw_files.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>

namespace ft::verify {

// Binary mode keeps line-end and end-of-file bytes as they are, which the position arithmetic
// depends on.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Truncating matters when the new content is shorter, as for an index that lost an entry: no old
// tail is left behind.
void PutFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A start past the end of the file makes substr throw, while a record cut short gives a shorter
// field.
std::string Field(const std::string& file, int length, std::int64_t n, int first, int last) {
  const auto at = static_cast<std::size_t>((n - 1) * length + first - 1);
  return file.substr(at, static_cast<std::size_t>(last - first + 1));
}

// The division drops an incomplete record at the end.
std::int64_t RecordCount(const std::string& file, int length) {
  return static_cast<std::int64_t>(file.size()) / length;
}

// Blanks are skipped wherever they stand and the first other non-digit ends the number: "  7"
// gives 7 and "12.5" gives 12.
std::int64_t WholeValue(const std::string& text) {
  std::int64_t value = 0;
  for (char c : text) {
    if (c == ' ') continue;
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Gathers the digits as one whole number, counts those after the point, and then scales by powers
// of ten. A blank field gives 0.
std::int64_t TenThousandths(const std::string& text) {
  std::int64_t mantissa = 0;
  int fractionDigits = 0;
  bool afterPoint = false;
  int exponent = 0;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ') continue;
    if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      mantissa = mantissa * 10 + (c - '0');
      if (afterPoint) ++fractionDigits;
    } else {
      break;
    }
  }
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    int sign = 1;
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) sign = text[i++] == '-' ? -1 : 1;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
      exponent = exponent * 10 + (text[i] - '0');
    }
    exponent *= sign;
  }
  // value = mantissa x 10^(exponent - fractionDigits); in ten-thousandths:
  int shift = exponent - fractionDigits + 4;
  // At most one of the two loops runs: "12.25" has mantissa 1225 and shift 2, which gives 122500.
  for (; shift > 0; --shift) mantissa *= 10;
  std::int64_t divisor = 1;
  for (; shift < 0; ++shift) divisor *= 10;
  // Digits beyond the fourth decimal round half up: "1.23456" becomes (123456 + 5) / 10 = 12346.
  return (mantissa + divisor / 2) / divisor;
}

double FromMbfBytes(const std::string& b) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
  // A zero exponent byte means the value 0, whatever the other three bytes hold.
  if (byte(3) == 0) return 0;
  // The top mantissa bit is not stored, because it is always 1; its place in byte 2 holds the
  // sign, so it is put back here.
  const double mantissa =
      static_cast<double>((1u << 23) | ((byte(2) & 0x7Fu) << 16) | (byte(1) << 8) | byte(0));
  const double value = std::ldexp(mantissa, static_cast<int>(byte(3)) - 128 - 24);
  return (byte(2) & 0x80u) != 0 ? -value : value;
}

// Takes 0 up to 2^24 - 1, as a larger number would make the shift below negative. For 40, e is 6
// and the bytes are 0, 0, 0x20 and 134.
std::string MbfBytes(std::int64_t whole) {
  if (whole == 0) return std::string(4, '\0');
  int e = 0;
  while ((std::int64_t{1} << e) <= whole) ++e;  // 2^(e-1) <= whole < 2^e
  const auto bits = static_cast<std::uint32_t>(whole << (24 - e)) - (1u << 23);
  std::string b(4, '\0');
  b[0] = static_cast<char>(bits & 0xFF);
  b[1] = static_cast<char>((bits >> 8) & 0xFF);
  b[2] = static_cast<char>((bits >> 16) & 0x7F);
  b[3] = static_cast<char>(e + 128);
  return b;
}

// Takes 0 to 999999, so that the text fits seven positions: 7500 becomes "0000.75" and 20 becomes
// "002E-03".
std::string RateText(std::int64_t r) {
  std::string text;
  if (r == 0) {
    text = "0";
  } else if (r >= 100) {
    if (r / 10000 > 0) text = std::to_string(r / 10000);
    // Adding 10000 keeps the zeros after the point: 10005 leaves "0005" here and ends as
    // "01.0005".
    std::string fraction = std::to_string(10000 + r % 10000).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
  } else if (r >= 10) {
    text = std::to_string(r / 10);
    if (r % 10 != 0) text += "." + std::to_string(r % 10);
    text += "E-03";
  } else {
    text = std::to_string(r) + "E-04";
  }
  return std::string(7 - text.size(), '0') + text;
}

// The ID may have at most five digits; 42 gives "   42".
std::string KeyOf(std::int64_t id) {
  const std::string digits = std::to_string(id);
  return std::string(5 - digits.size(), ' ') + digits;
}

// Scans from the front, so it does not need the index sorted, and it also returns masters marked
// deleted. Entries beyond counter1 count as absent even when the file holds them.
std::optional<std::int64_t> RawSet::Find(std::int64_t id) const {
  const std::string key = KeyOf(id);
  for (std::int64_t p = 0; p < counter1 && p < static_cast<std::int64_t>(idIndex.size()); ++p) {
    if (idIndex[static_cast<std::size_t>(p)].key == key) {
      return idIndex[static_cast<std::size_t>(p)].masterRecord;
    }
  }
  return std::nullopt;
}

// Cell 1 is at positions 8 to 10 and cell 168 at 509 to 511.
int RawSet::Cell(std::int64_t r, int k) const {
  return static_cast<int>(WholeValue(Field(detail, 515, r, 8 + 3 * (k - 1), 10 + 3 * (k - 1))));
}

std::int64_t RawSet::DetailId(std::int64_t r) const {
  return WholeValue(Field(detail, 515, r, 1, 5));
}

std::int64_t RawSet::CurrentRate(std::int64_t n, int m) const {
  return TenThousandths(Field(rates, 200, n, 6 + 7 * (m - 1), 12 + 7 * (m - 1)));
}

// The prior year's twelve rates follow directly on the current year's, which end at position 89.
std::int64_t RawSet::PriorRate(std::int64_t n, int m) const {
  return TenThousandths(Field(rates, 200, n, 90 + 7 * (m - 1), 96 + 7 * (m - 1)));
}

std::int64_t RawSet::RatesId(std::int64_t n) const {
  return WholeValue(Field(rates, 200, n, 1, 5));
}

RawSet ReadRawSet(const std::filesystem::path& dir, const std::string& prefix,
                  const std::string& counters) {
  RawSet set;
  const std::string masters = FileBytes(dir / (prefix + "001.DAT"));
  for (std::int64_t n = 1; n <= RecordCount(masters, 510); ++n) {
    set.masters.push_back({WholeValue(Field(masters, 510, n, 1, 5)), Field(masters, 510, n, 6, 25),
                           Field(masters, 510, n, 496, 496) == "D"});
  }
  const std::string index = FileBytes(dir / (prefix + "001.IDX"));
  for (std::int64_t p = 1; p <= RecordCount(index, 13); ++p) {
    set.idIndex.push_back({Field(index, 13, p, 1, 5), WholeValue(Field(index, 13, p, 6, 11))});
  }
  const std::string eod = FileBytes(dir / counters);
  // The counter is stored as a floating-point single, so it is rounded to a whole number.
  set.counter1 = std::llround(FromMbfBytes(eod.substr(0, 4)));
  set.detail = FileBytes(dir / (prefix + "002.DAT"));
  set.rates = FileBytes(dir / (prefix + "005.DAT"));
  const std::string control = FileBytes(dir / (prefix + "000.DAT"));
  // The titles take bytes 64 to 175 counted from 0, so the control file must be at least 176 bytes
  // long.
  for (int k = 1; k <= 28; ++k) set.titles.push_back(control.substr(64 + 4 * (k - 1), 4));
  return set;
}

}  // namespace ft::verify
