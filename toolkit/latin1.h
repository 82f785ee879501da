#pragma once
// The texts of the data files, which hold Latin-1 padded with blanks, and
// the UTF-8 of the files the tools read and write.
#include <optional>
#include <string>
#include <string_view>

namespace ft {

// Whether text is well-formed UTF-8: no stray or missing continuation
// bytes, no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text);

// A well-formed UTF-8 text in Latin-1, one byte per character; or, when a
// character is beyond U+00FF, that character's code point (U+FFFD where the
// text is not well-formed).
struct Latin1Text {
  std::string text;
  std::optional<char32_t> beyond;
};
Latin1Text ToLatin1(std::string_view utf8);

// Each Latin-1 byte as the UTF-8 of the character with its code.
std::string Latin1ToUtf8(std::string_view latin1);

// The text without the blanks at its end.
std::string_view WithoutTrailingBlanks(std::string_view text);

}  // namespace ft
