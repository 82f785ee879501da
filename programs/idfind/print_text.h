#pragma once
// Numbers and columns of the printed list and of the search screen.
#include <cstddef>
#include <string>
#include <string_view>

namespace ft {

// A number in a print mask of wholeDigits "#" positions, a point and
// decimals "#" positions behind it ("#####" is 5, 0; "##.####" is 2, 4):
// rounded halves away from zero and right-aligned; a value whose whole part
// needs more positions prints in full behind "%".
std::string MaskNumber(double value, int wholeDigits, int decimals = 0);

// The room MaskNumberInto writes into, and the widest mask it takes.
inline constexpr std::size_t MaskNumberRoom = 64;
inline constexpr int MaskNumberMostDigits = 20;
inline constexpr int MaskNumberMostDecimals = 17;

// Writes MaskNumber(value, wholeDigits, decimals) at out (MaskNumberRoom
// characters) without an allocation (a wider mask takes MaskNumber's way);
// returns its length.
std::size_t MaskNumberInto(double value, int wholeDigits, int decimals, char* out);

// Prints text at print position column (from 1): the line is filled with
// blanks up to column - 1 first (a line already longer simply goes on).
void PlaceAt(std::string& line, int column, std::string_view text);

// The number held in an ID key: its characters without the leading blanks.
float KeyNumber(std::string_view key);

}  // namespace ft
