#include "records/encoding.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace ft {

// MBF single: bytes 1-3 the mantissa, least significant first, sign in the
// top bit of byte 3, an implied leading 1; byte 4 the exponent, biased so
// that the value is 0.1mmm... (binary) x 2^(exponent - 128). An IEEE single
// 1.mmm x 2^(e - 127) therefore has the MBF exponent e + 2.
std::optional<std::string> ToMbf(float value) {
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0.0f) return std::string(4, '\0');
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t sign = bits >> 31;
  int exponent = static_cast<int>((bits >> 23) & 0xFF);
  std::uint32_t mantissa = bits & 0x7FFFFF;
  if (exponent == 0) {
    // A denormal single: normalise it; MBF reaches down to 2^-128.
    while ((mantissa & 0x800000) == 0) {
      mantissa <<= 1;
      --exponent;
    }
    mantissa &= 0x7FFFFF;
    ++exponent;
  }
  const int mbfExponent = exponent + 2;
  if (mbfExponent > 255) return std::nullopt;  // 2^127 and more: too large
  std::string bytes(4, '\0');
  if (mbfExponent < 1) {
    // Below MBF's smallest value 2^-128: what lies above its half, 2^-129, is
    // nearer to it than to 0.
    if (mbfExponent == 0 && mantissa != 0) {
      bytes[2] = static_cast<char>(sign << 7);
      bytes[3] = 1;
    }
    return bytes;
  }
  bytes[0] = static_cast<char>(mantissa & 0xFF);
  bytes[1] = static_cast<char>((mantissa >> 8) & 0xFF);
  bytes[2] = static_cast<char>(((mantissa >> 16) & 0x7F) | (sign << 7));
  bytes[3] = static_cast<char>(mbfExponent);
  return bytes;
}

float FromMbf(std::string_view bytes) {
  if (bytes.size() < 4) return 0.0f;
  const auto byte = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]));
  };
  const int exponent = static_cast<int>(byte(3));
  if (exponent == 0) return 0.0f;
  const std::uint32_t mantissa = byte(0) | (byte(1) << 8) | ((byte(2) & 0x7F) << 16) | 0x800000;
  const double value = std::ldexp(static_cast<double>(mantissa), exponent - 128 - 24);
  return static_cast<float>((byte(2) & 0x80) ? -value : value);
}

}  // namespace ft
