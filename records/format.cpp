#include "records/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "records/constants.h"

namespace ft {

namespace {

// The seven significant digits of |number| (trailing zeros removed) and the
// decimal exponent of the first of them, rounded as the single's text is.
struct Digits {
  std::string digits;  // at least one digit, no trailing zeros
  int exponent = 0;    // value = 0.d1d2... x 10^(exponent + 1)
};

Digits SevenDigits(float number) {
  // to_chars writes what printf's "%.6e" writes, without its cost.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text - 1,
                                     std::fabs(static_cast<double>(number)),
                                     std::chars_format::scientific, 6);
  *written.ptr = '\0';
  // text is d.dddddde[+-]xx
  Digits result;
  result.digits.push_back(text[0]);
  const char* p = text + 1;
  if (*p == '.') ++p;
  while (*p >= '0' && *p <= '9') result.digits.push_back(*p++);
  if (*p == 'e' || *p == 'E') result.exponent = std::atoi(p + 1);
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

}  // namespace

namespace {

// Below this a whole single is exact and has at most seven digits, which
// are its seven significant digits: its text is those digits.
constexpr float WholeTextLimit = 10000000.0f;

// The decimal digits of value, the last at end - 1; the first digit's place.
char* WriteDigits(std::uint32_t value, char* end) {
  do {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  return end;
}

}  // namespace

std::string NumberToText(float number) {
  const float magnitude = std::fabs(number);
  if (magnitude < WholeTextLimit && magnitude == std::trunc(magnitude)) {
    char text[8];
    const char* first = WriteDigits(static_cast<std::uint32_t>(magnitude), text + sizeof text);
    return std::string(first, static_cast<std::size_t>(text + sizeof text - first));
  }
  return NumberToTextBySignificantDigits(number);
}

void ZeroFillWhole(std::uint32_t value, int width, char* out) {
  if (width <= 0) return;
  if (static_cast<float>(value) >= WholeTextLimit) {
    const std::string text = ZeroFill(static_cast<float>(value), width);
    std::memcpy(out, text.data(), text.size());
    return;
  }
  char text[8];
  char* const end = text + sizeof text;
  const char* first = WriteDigits(value, end);
  const auto length = static_cast<int>(end - first);
  if (length >= width) {
    std::memcpy(out, end - width, static_cast<std::size_t>(width));
    return;
  }
  std::memset(out, '0', static_cast<std::size_t>(width - length));
  std::memcpy(out + (width - length), first, static_cast<std::size_t>(length));
}

bool RepackWholeDigits(std::int64_t value, std::string_view stored, int width, char* out) {
  // Up to seven digits: every such whole number is its own text (exact in a single).
  if (width <= 0 || width > 7 || value < 0) return false;
  std::int64_t limit = 1;
  for (int i = 0; i < width; ++i) limit *= 10;
  if (value >= limit) return false;
  if (!stored.empty()) {
    if (stored.size() != static_cast<std::size_t>(width)) return false;
    for (const char c : stored) {
      if (c < '0' || c > '9') return false;
    }
  }
  // A field of digits reads as its value, so one that held value is its
  // zero-filled text, and one that held another value takes that text too;
  // so does an empty field (blanks, read as 0).
  ZeroFillWhole(static_cast<std::uint32_t>(value), width, out);
  return true;
}

std::string NumberToTextBySignificantDigits(float number) {
  if (std::isnan(number) || number == 0.0f) return "0";
  if (std::isinf(number)) number = std::numeric_limits<float>::max();
  const Digits d = SevenDigits(number);
  const int e = d.exponent;
  const int count = static_cast<int>(d.digits.size());
  std::string out;
  if (e >= 7 || e < -2) {
    // Exponent form: mantissa, "E", sign and a two-digit exponent.
    out.push_back(d.digits[0]);
    if (count > 1) {
      out.push_back('.');
      out.append(d.digits, 1, std::string::npos);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    out += exponent;
    return out;
  }
  if (e >= 0) {
    // Whole part of e + 1 digits, then the fraction if any digits are left.
    for (int i = 0; i <= e; ++i)
      out.push_back(i < count ? d.digits[static_cast<std::size_t>(i)] : '0');
    if (count > e + 1) {
      out.push_back('.');
      out.append(d.digits, static_cast<std::size_t>(e + 1), std::string::npos);
    }
    return out;
  }
  // Below 1: no zero in front of the point.
  out.push_back('.');
  out.append(static_cast<std::size_t>(-e - 1), '0');
  out += d.digits;
  return out;
}

std::string PadText(std::string_view text, int width) {
  if (width <= 0) return {};
  const auto w = static_cast<std::size_t>(width);
  std::string out(text.substr(0, w));
  out.resize(w, ' ');
  return out;
}

std::string ZeroFill(float number, int width) {
  if (width <= 0) return {};
  const auto w = static_cast<std::size_t>(width);
  const std::string digits = NumberToText(number);
  if (digits.size() >= w) return digits.substr(digits.size() - w);
  return std::string(w - digits.size(), '0') + digits;
}

namespace {

// The value of a number as NumberFromText has cut it out, by from_chars:
// an optional "-", digits with an optional point, and an exponent ("E").
float ReadNumber(std::string_view number) {
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    // Too large for any number: the largest single; too small: 0.
    const bool huge =
        number.find("E-") == std::string_view::npos && number.find("e-") == std::string_view::npos;
    if (!huge) return 0.0f;
    return number[0] == '-' ? -std::numeric_limits<float>::max()
                            : std::numeric_limits<float>::max();
  }
  if (ec != std::errc()) return 0.0f;
  if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
  if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

}  // namespace

float NumberFromText(std::string_view text) {
  const std::size_t n = text.size();
  const auto digit = [&](std::size_t k) { return k < n && text[k] >= '0' && text[k] <= '9'; };
  std::size_t i = 0;
  while (i < n && text[i] == ' ') ++i;
  const std::size_t start = i;
  const bool minus = i < n && text[i] == '-';
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  // The digits are gathered on the way, as one whole number (exact while
  // there are at most fifteen of them) and the count behind the point.
  std::uint64_t digits = 0;
  int count = 0;
  int decimals = 0;
  for (; digit(i); ++i, ++count) digits = 10 * digits + static_cast<std::uint64_t>(text[i] - '0');
  if (i < n && text[i] == '.') {
    for (++i; digit(i); ++i, ++count, ++decimals) {
      digits = 10 * digits + static_cast<std::uint64_t>(text[i] - '0');
    }
  }
  if (count == 0) return 0.0f;
  std::size_t end = i;
  // An exponent counts only when at least one digit follows it.
  bool exponentD = false;  // written with "D", which from_chars does not read
  if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t digitsAt = j;
    while (digit(j)) ++j;
    if (j > digitsAt) {
      end = j;
      exponentD = text[i] == 'D' || text[i] == 'd';
    }
  }
  if (end == i && count <= 15) {
    // A plain decimal of at most fifteen digits (the fields of the records):
    // its digits as a whole number are exact in a double, and so is the
    // power of ten that divides them, so the one rounding of the division
    // gives the double nearest the decimal, which is what from_chars gives.
    static constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double magnitude = decimals == 0 ? static_cast<double>(digits)
                                           : static_cast<double>(digits) / PowersOfTen[decimals];
    return static_cast<float>(minus ? -magnitude : magnitude);
  }
  // The number as from_chars reads it: no "+" in front, "E" for "D" (a
  // copy for that, which the fields of the records never need).
  std::string_view number = text.substr(start, end - start);
  if (!number.empty() && number[0] == '+') number.remove_prefix(1);
  if (exponentD) {
    std::string copy(number);
    for (char& c : copy) {
      if (c == 'D' || c == 'd') c = 'E';
    }
    return ReadNumber(copy);
  }
  return ReadNumber(number);
}

namespace {

// Removes the zeros at the end of a fraction, and its point when nothing is
// left behind it: "12.500" -> "12.5", "3.000" -> "3".
void TrimFraction(std::string& text) {
  if (text.find('.') == std::string::npos) return;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
}

// The texts, without their sign, that a field may hold for |number|: the
// decimal form with every count of decimals, then the exponent form with
// seven down to one significant digits, each written as NumberToText
// writes it.
std::vector<std::string> Renderings(double magnitude, int width) {
  std::vector<std::string> texts;
  char buffer[400];
  for (int decimals = width; decimals >= 0; --decimals) {
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, magnitude);
    std::string text = buffer;
    TrimFraction(text);
    // No zero in front of the point.
    if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
    texts.push_back(std::move(text));
  }
  for (int digits = 7; digits >= 1; --digits) {
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, magnitude);
    const std::string text = buffer;  // d.ddde[+-]xx
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    TrimFraction(mantissa);
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    texts.push_back(mantissa + buffer);
  }
  return texts;
}

// The text in the field's width: zeros in front of it, behind the sign of a
// negative number (which NumberFromText reads, unlike zeros before the sign).
std::string FillField(bool negative, const std::string& digits, std::size_t width) {
  const std::size_t sign = negative ? 1 : 0;
  return std::string(negative ? "-" : "") + std::string(width - sign - digits.size(), '0') + digits;
}

}  // namespace

std::string FitNumber(float number, int width) {
  if (width <= 0) return {};
  if (std::isnan(number)) number = 0.0f;
  if (std::isinf(number)) {
    number = std::copysign(std::numeric_limits<float>::max(), number);
  }
  const auto w = static_cast<std::size_t>(width);
  const bool negative = number < 0;
  if (!negative) {
    // ZeroFill's text, its digits written once.
    std::string text = NumberToText(number);
    if (text.size() <= w) return text.insert(0, w - text.size(), '0');
  }

  const double value = static_cast<double>(number);
  const double magnitude = std::fabs(value);
  // Of the texts that fit, the one whose value is nearest; on a tie the
  // first: more decimals before fewer, the decimal form before the
  // exponent form, then the field's bound and last zero, which every field
  // holds.
  std::string best;
  double bestDistance = 0;
  const auto consider = [&](std::string text) {
    const double distance = std::fabs(static_cast<double>(NumberFromText(text)) - value);
    if (best.empty() || distance < bestDistance) {
      best = std::move(text);
      bestDistance = distance;
    }
  };
  const std::size_t sign = negative ? 1 : 0;
  for (const std::string& digits : Renderings(magnitude, width)) {
    if (digits.size() + sign <= w) consider(FillField(negative, digits, w));
  }
  if (w > sign) consider(FillField(negative, std::string(w - sign, '9'), w));
  consider(std::string(w, '0'));
  return best;
}

std::string RepackNumber(float number, std::string_view stored, int width) {
  if (width <= 0) return {};
  // A field of a new record (blanks, read as 0): zeros for 0, the number
  // fitted otherwise, as the general way below gives them.
  if (stored.empty()) {
    return number == 0 ? std::string(static_cast<std::size_t>(width), '0') : FitNumber(number, width);
  }
  const std::string field = PadText(stored, width);
  const float storedValue = NumberFromText(field);
  if (!(storedValue == number)) return FitNumber(number, width);
  // A value whose own text the field cannot hold, whole and with its sign,
  // keeps the characters that held it.
  if (number < 0) return field;
  std::string text = NumberToText(number);
  if (text.size() > field.size()) return field;
  text.insert(0, field.size() - text.size(), '0');  // ZeroFill, the digits written once
  if (!(NumberFromText(text) == number)) return field;
  return text;
}

}  // namespace ft
