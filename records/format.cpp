#include "records/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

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
  char text[32];
  std::snprintf(text, sizeof text, "%.6e", std::fabs(static_cast<double>(number)));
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

std::string NumberToText(float number) {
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

float NumberFromText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool anyDigit = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    ++i;
    anyDigit = true;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      ++i;
      anyDigit = true;
    }
  }
  if (!anyDigit) return 0.0f;
  std::size_t end = i;
  // An exponent counts only when at least one digit follows it.
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t digitsAt = j;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    if (j > digitsAt) end = j;
  }
  std::string number(text.substr(start, end - start));
  if (!number.empty() && number[0] == '+') number.erase(0, 1);
  for (char& c : number) {
    if (c == 'D' || c == 'd') c = 'E';
  }
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    // Too large for any number: the largest single; too small: 0.
    const bool huge =
        number.find("E-") == std::string::npos && number.find("e-") == std::string::npos;
    if (!huge) return 0.0f;
    return number[0] == '-' ? -std::numeric_limits<float>::max()
                            : std::numeric_limits<float>::max();
  }
  if (ec != std::errc()) return 0.0f;
  if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
  if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::max();
  return static_cast<float>(value);
}

}  // namespace ft
