#pragma once
// The characters of a UTF-8 text, one at a time.
#include <cstddef>
#include <string_view>

namespace ft {

// The character that starts at text[at] (at < text.size()) and its length
// in bytes; length 0 where the bytes there are not well-formed UTF-8: a
// stray or missing continuation byte, an overlong form, a surrogate, or a
// code beyond U+10FFFF.
struct Utf8Char {
  char32_t c = 0;
  std::size_t length = 0;
};
Utf8Char DecodeUtf8At(std::string_view text, std::size_t at);

}  // namespace ft
