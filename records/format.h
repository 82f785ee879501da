#pragma once
// Formatting of numbers and texts into fixed-width pieces.
#include <string>
#include <string_view>

namespace ft {

// The seven-significant-digit text of a single without its sign position:
// 5 -> "5", 12.5 -> "12.5", 0.75 -> ".75", -5 -> "5", 0.0007 -> "7E-04".
std::string NumberToText(float number);

// The text filled with blanks and cut to exactly width characters.
std::string PadText(std::string_view text, int width);

// The last width characters of Zeros40 joined with NumberToText(number):
// 3 in 2 -> "03", 12.5 in 7 -> "00012.5".
std::string ZeroFill(float number, int width);

// The decimal value of a zero-filled field: its leading number, blanks and
// an empty field read as 0 ("00012.5" -> 12.5, "12AB" -> 12). Also reads the
// exponent form NumberToText writes ("7E-04").
float NumberFromText(std::string_view text);

}  // namespace ft
