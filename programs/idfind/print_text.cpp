/*
 * Turns numbers into right-aligned text for print masks, places text at columns and reads ID keys
 * back. MaskNumberInto does the arithmetic of MaskNumber in a caller's buffer and falls back on it
 * for masks or values outside its limits. The two must stay in step, or a number would print
 * differently by the way it took.
 */
#include "programs/idfind/print_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "records/format.h"

namespace ft {

std::string MaskNumber(double value, int wholeDigits, int decimals) {
  long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // The test is turned round so that NaN, which fails the comparison, also goes this way and does
  // not reach llround.
  if (!(std::fabs(value) * static_cast<double>(scale) < 1e18)) {
    // Far beyond any mask (a damaged record): printed in full behind "%".
    const int length = std::snprintf(nullptr, 0, "%%%.*f", decimals, value);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%%%.*f", decimals, value);
    text.pop_back();
    return text;
  }
  // 12.34567 with four decimals becomes 123457, split below into 12 and 3457.
  const long long scaled = std::llround(std::fabs(value) * static_cast<double>(scale));
  // -0.00001 with four decimals rounds to zero and prints without a sign.
  const bool negative = value < 0 && scaled != 0;
  std::string whole = (negative ? "-" : "") + std::to_string(scaled / scale);
  std::string text = whole;
  if (decimals > 0) {
    const std::string fraction = std::to_string(scaled % scale);
    text += '.';
    // The remainder has lost its leading zeros: 250 is put back as 0250 for four decimals.
    text += std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
  }
  // The minus sign takes a position too: -12 in a two-digit mask prints as %-12.
  if (static_cast<int>(whole.size()) > wholeDigits) return "%" + text;
  const int width = wholeDigits + (decimals > 0 ? decimals + 1 : 0);
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

std::size_t MaskNumberInto(double value, int wholeDigits, int decimals, char* out) {
  const auto general = [&] {
    const std::string text = MaskNumber(value, wholeDigits, decimals);
    const std::size_t length = std::min(text.size(), MaskNumberRoom);
    std::memcpy(out, text.data(), length);
    return length;
  };
  // Within these limits the scale, 10 to the 17th at most, fits a long long, and a padded mask
  // takes at most 38 of the 64 characters.
  if (wholeDigits < 0 || wholeDigits > MaskNumberMostDigits || decimals < 0 ||
      decimals > MaskNumberMostDecimals) {
    return general();
  }
  long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // A value far beyond any mask takes the general way, as there.
  if (!(std::fabs(value) * static_cast<double>(scale) < 1e18)) return general();
  // The same arithmetic as MaskNumber; the text put together from its end.
  const long long scaled = std::llround(std::fabs(value) * static_cast<double>(scale));
  const bool negative = value < 0 && scaled != 0;
  long long whole = scaled / scale;
  long long fraction = scaled % scale;
  char text[MaskNumberRoom];
  char* const end = text + sizeof text;
  char* at = end;
  if (decimals > 0) {
    for (int i = 0; i < decimals; ++i) {
      *--at = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    *--at = '.';
  }
  char* const wholeEnd = at;
  // Runs at least once, so that 0.5 keeps the 0 before its point.
  do {
    *--at = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (negative) *--at = '-';
  const auto length = static_cast<std::size_t>(end - at);
  if (wholeEnd - at > wholeDigits) {
    out[0] = '%';
    std::memcpy(out + 1, at, length);
    return length + 1;
  }
  const auto width = static_cast<std::size_t>(wholeDigits + (decimals > 0 ? decimals + 1 : 0));
  const std::size_t blanks = width > length ? width - length : 0;
  std::memset(out, ' ', blanks);
  std::memcpy(out + blanks, at, length);
  return blanks + length;
}

void PlaceAt(std::string& line, int column, std::string_view text) {
  if (static_cast<int>(line.size()) < column - 1)
    line.resize(static_cast<std::size_t>(column - 1), ' ');
  line += text;
}

float KeyNumber(std::string_view key) {
  while (!key.empty() && key.front() == ' ') key.remove_prefix(1);
  // A key of blanks only arrives here as an empty text.
  return NumberFromText(key);
}

}  // namespace ft
