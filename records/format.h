#pragma once
// Formatting of numbers and texts into fixed-width pieces.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ft {

// The two digits of each number from 0 to 99, "00" to "99", at twice the
// number: what the writers of whole numbers take two digits at a time from.
inline constexpr std::array<char, 200> DigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

// The seven-significant-digit text of a single without its sign position:
// 5 -> "5", 12.5 -> "12.5", 0.75 -> ".75", -5 -> "5", 0.0007 -> "7E-04".
// A whole number below 10,000,000 (the IDs, hours cells, codes and counts
// of the records) is its digits, written without the general rounding.
std::string NumberToText(float number);

// NumberToText the general way, by the seven significant digits of every
// number: what the short way for whole numbers is held against.
std::string NumberToTextBySignificantDigits(float number);

// The width characters ZeroFill(value, width) gives, written at out: for a
// whole number below 10,000,000 without any allocation (the packing of the
// hours cells and record codes of a whole detail file).
void ZeroFillWhole(std::uint32_t value, int width, char* out);

// The width characters RepackNumber(value, stored, width) gives for a
// whole value from 0 to the largest the field's digits hold, written at out
// straight from its digits, when stored is empty (a new record) or all
// digits (as nearly every zero-filled field of a file is): the packing of
// whole detail files. False, with nothing written, for anything else, which
// takes RepackNumber.
bool RepackWholeDigits(std::int64_t value, std::string_view stored, int width, char* out);

// The text filled with blanks and cut to exactly width characters.
std::string PadText(std::string_view text, int width);

// The last width characters of Zeros40 joined with NumberToText(number):
// 3 in 2 -> "03", 12.5 in 7 -> "00012.5".
std::string ZeroFill(float number, int width);

// The decimal value of a zero-filled field: its leading number, blanks and
// an empty field read as 0 ("00012.5" -> 12.5, "12AB" -> 12). Also reads the
// exponent form NumberToText writes ("7E-04").
float NumberFromText(std::string_view text);

// The width characters of a zero-filled field that are to hold a number the
// run computed: ZeroFill where the number's text fits the field. Otherwise
// the text of the value nearest to the number that the field can hold, in
// the forms NumberToText writes (fewer decimals, fewer significant digits
// in the exponent form, a "-" in front of a negative number, and at the
// field's bounds its largest or smallest value), never a text cut at its
// front: 0.00999 in 6 positions is ".00999", 100 in 2 is "99", -3 in 3 is
// "-03".
std::string FitNumber(float number, int width);

// The width characters to write back into a zero-filled field that was
// read as the characters stored and now holds number. A number that stored
// still reads as (the field's value unchanged) is written with ZeroFill
// where that reads back as the same number, and as the stored characters
// themselves where it does not ("0.00999" in 7 positions stays, instead of
// becoming ".99E-03", a tenth of it); a number computed anew takes
// FitNumber.
std::string RepackNumber(float number, std::string_view stored, int width);

}  // namespace ft
