#pragma once
// Print masks: "#" is a digit position, one "." the decimal point (the
// number of "#" behind it is the number of decimals the value is rounded
// to, halves away from zero), a "," before the point groups the whole part
// in threes and counts as one more digit position. The value is right-
// aligned in the mask's width; a negative value gets "-" in front of its
// first digit. A value whose whole part needs more positions than the mask
// has is printed in full behind a "%", and the line grows by that much.
//
// Values are exact fixed-point numbers: units with unitDecimals decimals
// (tenths of an hour: 1, cents: 2, whole numbers: 0).
#include <cstdint>
#include <string>
#include <string_view>

namespace ft {

std::string FormatWithMask(std::string_view mask, std::int64_t units, int unitDecimals);

// A print mask taken apart once, for the lines that print it many times:
// FormatInto writes what FormatWithMask gives into a fixed buffer.
struct PrintMask {
  std::size_t width = 0;         // the mask's characters
  bool point = false;            // the mask has a decimal point
  int decimals = 0;              // "#" behind the point
  bool grouping = false;         // "," before the point
  int wholePositions = 0;        // "#" and "," before the point
  std::string zero;              // the text of 0, the most printed value
  unsigned long long scale = 1;  // 10 to the power of decimals
  // A mask of "#" and "," before the point and "#" behind it only: values
  // from 0 to below this many units of its decimals are written straight
  // from their digits (0 for any other mask).
  std::uint32_t plainBelow = 0;
};

// The longest mask FormatInto takes, and the room its text needs: the width
// of the mask, or "%", a sign, twenty digits grouped and the decimals.
inline constexpr std::size_t PrintMaskMostWidth = 32;
inline constexpr std::size_t MaskedTextRoom = 64;

// Throws std::length_error for a mask wider than PrintMaskMostWidth.
PrintMask ParsePrintMask(std::string_view mask);

// Writes FormatWithMask(mask, units, unitDecimals) at out (MaskedTextRoom
// characters); returns its length.
std::size_t FormatInto(const PrintMask& mask, std::int64_t units, int unitDecimals, char* out);

// Writes the text of FormatWithMask(mask, units, unitDecimals) into the
// mask's width at field, straight in place, and returns true; false (with
// the field's characters undefined) when that text overflows the mask.
bool FormatIntoField(const PrintMask& mask, std::int64_t units, int unitDecimals, char* field);

// Hours held in tenths, amounts held in cents.
inline std::string FormatTenths(std::string_view mask, std::int64_t tenths) {
  return FormatWithMask(mask, tenths, 1);
}
inline std::string FormatCents(std::string_view mask, std::int64_t cents) {
  return FormatWithMask(mask, cents, 2);
}

}  // namespace ft
