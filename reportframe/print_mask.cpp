/*
 * Formats whole-number values into the fields of print masks made of "#", "," and ".".
 * FormatWithMask works from the mask's text; ParsePrintMask takes a mask apart once, and
 * FormatInto and FormatIntoField then write from the result without building strings. All of them
 * round and lay out alike, and a change to one must be made in the others, because PrintLine falls
 * back from FormatIntoField to FormatInto within the same line. FormatIntoField refuses a value
 * that does not fit, where the other two put "%" in front.
 */
#include "reportframe/print_mask.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "records/format.h"

namespace ft {

namespace {

// A comma goes in where a multiple of three digits is left: "1234567" gets one before the 2 and
// one before the 5. The test for i > 0 keeps "123" from starting with a comma.
std::string GroupInThrees(const std::string& digits) {
  std::string grouped;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return grouped;
}

// Where a plain mask writes values straight from their digits: below the
// first value whose whole part, grouped, takes more than its positions.
std::uint32_t PlainBelow(std::string_view mask, const PrintMask& parsed) {
  const std::size_t point = std::min(mask.find('.'), mask.size());
  const std::string_view whole = mask.substr(0, point);
  const std::string_view fraction = point < mask.size() ? mask.substr(point + 1) : "";
  // With 0 as the limit no value takes the short way, and the general code handles the mask.
  if (whole.find_first_not_of("#,") != std::string_view::npos ||
      fraction.find_first_not_of('#') != std::string_view::npos || parsed.decimals > 4) {
    return 0;
  }
  // Counts the digits that fit together with their commas. "#,###.##" has 5 whole positions: four
  // digits and a comma fill them, a fifth digit would need 6. The limit becomes 100 x 10000 =
  // 1000000, so 999999 (9,999.99) is the last value written the short way.
  int digits = 0;
  while (digits + 1 + (parsed.grouping ? digits / 3 : 0) <= parsed.wholePositions) ++digits;
  if (digits == 0) return 0;  // even 0 takes a whole digit
  std::uint64_t below = parsed.scale;
  // The loop stops once past 32 bits, so the product cannot overflow, and the cap makes every
  // accepted value fit the 32-bit argument of WritePlain.
  for (int i = 0; i < digits && below <= 0xFFFFFFFFull; ++i) below *= 10;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(below, 0xFFFFFFFFull));
}

// Fills size characters at out with blanks, without a call for so few.
void Blanks(char* out, std::size_t size) {
  constexpr char Eight[] = "        ";
  if (size >= 8) {
    for (std::size_t i = 0; i + 8 <= size; i += 8) std::memcpy(out + i, Eight, 8);
    // The last block is set back from the end and may overlap the one before: size 10 writes
    // positions 0-7, then 2-9.
    std::memcpy(out + size - 8, Eight, 8);
  } else if (size >= 4) {
    std::memcpy(out, Eight, 4);
    std::memcpy(out + size - 4, Eight, 4);
  } else {
    for (std::size_t i = 0; i < size; ++i) out[i] = ' ';
  }
}

// Writes the digits of value (below 1000) in front of at; returns where they start.
char* WriteUpTo999(std::uint32_t value, char* at) {
  // From 10 up the last two digits go as a pair, which keeps the inner zero of 305.
  if (value >= 10) {
    at -= 2;
    std::memcpy(at, DigitPairs.data() + 2 * (value % 100), 2);
    if (value >= 100) *--at = static_cast<char>('0' + value / 100);
    return at;
  }
  *--at = static_cast<char>('0' + value);
  return at;
}

// Writes value (in units of the mask's decimals, below plainBelow) into
// the field of a plain mask, right-aligned, blanks in front.
void WritePlain(const PrintMask& mask, std::uint32_t value, char* field) {
  // The caller must have checked the value against plainBelow, since nothing here guards the start
  // of the field. In "##,###.##" the value 1234567 is written from the right as 67, the point,
  // 345, a comma and 12.
  Blanks(field, mask.width);
  char* at = field + mask.width;
  int decimals = mask.decimals;
  for (; decimals >= 2; decimals -= 2, value /= 100) {
    at -= 2;
    std::memcpy(at, DigitPairs.data() + 2 * (value % 100), 2);
  }
  if (decimals == 1) {
    *--at = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  if (mask.point) *--at = '.';
  if (mask.grouping) {
    for (; value >= 1000; value /= 1000) {
      const std::uint32_t three = value % 1000;
      at -= 3;
      at[0] = static_cast<char>('0' + three / 100);
      std::memcpy(at + 1, DigitPairs.data() + 2 * (three % 100), 2);
      *--at = ',';
    }
  } else {
    // Two digits at a time until at most three are left: 12345 writes 45 and leaves 123.
    for (; value >= 1000; value /= 100) {
      at -= 2;
      std::memcpy(at, DigitPairs.data() + 2 * (value % 100), 2);
    }
  }
  // Also runs when the whole part is 0, so 5 with two decimals becomes 0.05.
  WriteUpTo999(value, at);
}

}  // namespace

// Rounds the value to the mask's decimals, builds the whole and fraction parts and right-aligns
// the text to the mask's width. With two unit decimals, 123456 in "#,###" becomes (123456 + 50) /
// 100 = 1235, printed as 1,235.
std::string FormatWithMask(std::string_view mask, std::int64_t units, int unitDecimals) {
  const std::size_t point = mask.find('.');
  const std::string_view wholeMask = mask.substr(0, point);
  const int decimals =
      point == std::string_view::npos
          ? 0
          : static_cast<int>(
                std::count(mask.begin() + static_cast<std::ptrdiff_t>(point) + 1, mask.end(), '#'));
  const bool grouping = wholeMask.find(',') != std::string_view::npos;
  // Positions of the whole part: every "#" and every "," before the point.
  const int wholePositions = static_cast<int>(std::count(wholeMask.begin(), wholeMask.end(), '#') +
                                              std::count(wholeMask.begin(), wholeMask.end(), ','));

  // The magnitude is taken in unsigned arithmetic because the lowest 64-bit value has no positive
  // signed counterpart.
  const bool negative = units < 0;
  // Magnitude in units of the mask's decimals, rounded half away from zero.
  unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(units)
                                          : static_cast<unsigned long long>(units);
  if (decimals < unitDecimals) {
    unsigned long long divisor = 1;
    for (int i = decimals; i < unitDecimals; ++i) divisor *= 10;
    magnitude = (magnitude + divisor / 2) / divisor;
  } else {
    for (int i = unitDecimals; i < decimals; ++i) magnitude *= 10;
  }
  unsigned long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const unsigned long long whole = magnitude / scale;
  const unsigned long long fraction = magnitude % scale;

  std::string wholeText = std::to_string(whole);
  if (grouping) wholeText = GroupInThrees(wholeText);
  // A value that rounds to zero loses its sign: -4 thousandths at two decimals gives 0.00.
  if (negative && magnitude != 0) wholeText = std::string(1, '-') + wholeText;

  std::string text = wholeText;
  if (point != std::string_view::npos) {
    text.push_back('.');
    if (decimals > 0) {
      const std::string fractionText = std::to_string(fraction);
      // Puts back the leading zeros that the number lost: a fraction of 5 at two decimals becomes
      // "05".
      text += std::string(static_cast<std::size_t>(decimals) - fractionText.size(), '0');
      text += fractionText;
    }
  }

  // Sign and commas take up whole positions too: -1,234 needs 6, so "#,###" with its 5 gives
  // "%-1,234".
  if (static_cast<int>(wholeText.size()) > wholePositions) return "%" + text;
  const std::size_t width = mask.size();
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

PrintMask ParsePrintMask(std::string_view mask) {
  if (mask.size() > PrintMaskMostWidth) {
    throw std::length_error("print mask " + std::string(mask) + " is too wide");
  }
  PrintMask parsed;
  parsed.width = mask.size();
  const std::size_t point = mask.find('.');
  parsed.point = point != std::string_view::npos;
  const std::string_view wholeMask = mask.substr(0, point);
  if (parsed.point) {
    parsed.decimals = static_cast<int>(
        std::count(mask.begin() + static_cast<std::ptrdiff_t>(point) + 1, mask.end(), '#'));
  }
  parsed.grouping = wholeMask.find(',') != std::string_view::npos;
  parsed.wholePositions = static_cast<int>(std::count(wholeMask.begin(), wholeMask.end(), '#') +
                                           std::count(wholeMask.begin(), wholeMask.end(), ','));
  // Kept ready because both writers copy it for a value of 0. A mask with no whole position, such
  // as ".##", holds "%0.00" here.
  parsed.zero = FormatWithMask(mask, 0, 0);
  for (int i = 0; i < parsed.decimals; ++i) parsed.scale *= 10;
  // Must come last, as it reads the decimals, scale, grouping and whole positions set above.
  parsed.plainBelow = PlainBelow(mask, parsed);
  return parsed;
}

// Returns the length written. An overflowing value takes more than the mask's width, so out needs
// room for the "%" and the full text.
std::size_t FormatInto(const PrintMask& mask, std::int64_t units, int unitDecimals, char* out) {
  if (units == 0) {
    std::memcpy(out, mask.zero.data(), mask.zero.size());
    return mask.zero.size();
  }
  const int decimals = mask.decimals;
  const bool negative = units < 0;
  // The same arithmetic as FormatWithMask.
  unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(units)
                                          : static_cast<unsigned long long>(units);
  if (decimals < unitDecimals) {
    unsigned long long divisor = 1;
    for (int i = decimals; i < unitDecimals; ++i) divisor *= 10;
    magnitude = (magnitude + divisor / 2) / divisor;
  } else {
    for (int i = unitDecimals; i < decimals; ++i) magnitude *= 10;
  }
  unsigned long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  unsigned long long whole = magnitude / scale;
  unsigned long long fraction = magnitude % scale;

  // The text is put together from its end.
  char text[MaskedTextRoom];
  char* const end = text + sizeof text;
  char* at = end;
  if (mask.point) {
    for (int i = 0; i < decimals; ++i) {
      *--at = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    *--at = '.';
  }
  char* const wholeEnd = at;
  int digits = 0;
  // Runs at least once, so a whole part of 0 still prints a digit. The comma is written before the
  // fourth digit from the right, the seventh and so on.
  do {
    if (mask.grouping && digits > 0 && digits % 3 == 0) *--at = ',';
    *--at = static_cast<char>('0' + whole % 10);
    whole /= 10;
    ++digits;
  } while (whole != 0);
  if (negative && magnitude != 0) *--at = '-';
  const auto wholeLength = static_cast<int>(wholeEnd - at);
  const auto length = static_cast<std::size_t>(end - at);
  if (wholeLength > mask.wholePositions) {
    out[0] = '%';
    std::memcpy(out + 1, at, length);
    return length + 1;
  }
  if (length >= mask.width) {
    std::memcpy(out, at, length);
    return length;
  }
  const std::size_t blanks = mask.width - length;
  std::memset(out, ' ', blanks);
  std::memcpy(out + blanks, at, length);
  return mask.width;
}

// Writes straight into the field and never outside it. After a false return the field may be
// partly written, so the caller has to write over it or leave it out of the line.
bool FormatIntoField(const PrintMask& mask, std::int64_t units, int unitDecimals, char* field) {
  const std::size_t width = mask.width;
  // Values in this range are sure to fit, and equal decimals mean that no rounding is needed.
  if (unitDecimals == mask.decimals && units > 0 && units < mask.plainBelow) {
    WritePlain(mask, static_cast<std::uint32_t>(units), field);
    return true;
  }
  if (units == 0) {
    // A zero text of another length is an overflowed one, left to FormatInto.
    if (mask.zero.size() != width) return false;
    std::memcpy(field, mask.zero.data(), width);
    return true;
  }
  const int decimals = mask.decimals;
  const bool negative = units < 0;
  // The same arithmetic as FormatWithMask, the text written from the end of
  // the field towards its start.
  unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(units)
                                          : static_cast<unsigned long long>(units);
  if (decimals < unitDecimals) {
    unsigned long long divisor = 1;
    for (int i = decimals; i < unitDecimals; ++i) divisor *= 10;
    magnitude = (magnitude + divisor / 2) / divisor;
  } else {
    for (int i = unitDecimals; i < decimals; ++i) magnitude *= 10;
  }
  unsigned long long whole = magnitude / mask.scale;
  unsigned long long fraction = magnitude % mask.scale;
  char* at = field + width;
  if (mask.point) {
    // One check covers the point and all decimals; the whole part is checked character by
    // character.
    if (at - field < decimals + 1) return false;
    for (int i = 0; i < decimals; ++i) {
      *--at = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    *--at = '.';
  }
  char* const wholeEnd = at;
  int digits = 0;
  do {
    if (mask.grouping && digits > 0 && digits % 3 == 0) {
      if (at == field) return false;
      *--at = ',';
    }
    if (at == field) return false;
    *--at = static_cast<char>('0' + whole % 10);
    whole /= 10;
    ++digits;
  } while (whole != 0);
  // The sign needs a position of its own: -50 at two decimals fills "##.##" as -0.50, while -1000
  // finds no room.
  if (negative && magnitude != 0) {
    if (at == field) return false;
    *--at = '-';
  }
  // Staying inside the field is not enough when the mask has other characters: "$##" is 3 wide
  // with 2 whole positions, so 123 is refused.
  if (wholeEnd - at > mask.wholePositions) return false;
  while (at > field) *--at = ' ';
  return true;
}

}  // namespace ft
