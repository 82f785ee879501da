#pragma once
// The field encodings: zero-filled numbers and padded texts (ZeroFill,
// PadText and NumberFromText in records/format.h) and the 4-byte MBF single.
#include <optional>
#include <string>
#include <string_view>

namespace ft {

// The 4-byte MBF form of a single, in file order; std::nullopt when the
// value lies outside what MBF can hold (it is then refused, never wrapped).
std::optional<std::string> ToMbf(float value);
// The value of 4 MBF bytes (exponent byte 0 is 0 whatever the rest holds).
float FromMbf(std::string_view bytes);

}  // namespace ft
