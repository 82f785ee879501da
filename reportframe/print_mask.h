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

// Hours held in tenths, amounts held in cents.
inline std::string FormatTenths(std::string_view mask, std::int64_t tenths) {
  return FormatWithMask(mask, tenths, 1);
}
inline std::string FormatCents(std::string_view mask, std::int64_t cents) {
  return FormatWithMask(mask, cents, 2);
}

}  // namespace ft
