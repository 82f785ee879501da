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

// Each Windows-1252 byte as the UTF-8 of the character it stands for: the
// euro sign, typographic quotes, dashes and a few letters at 0x80 to 0x9F
// (the five codes it leaves unassigned stand for the control characters
// U+0081, U+008D, U+008F, U+0090 and U+009D), Latin-1 everywhere else.
std::string Cp1252ToUtf8(std::string_view cp1252);

// The UTF-8 text with each Latin letter followed by a combining grave,
// acute, circumflex, tilde, diaeresis, ring or cedilla (U+0300, U+0301,
// U+0302, U+0303, U+0308, U+030A, U+0327) written as the one precomposed
// character of Latin-1, as the composed normal form writes it: E + U+0301
// is U+00C9. Only the compositions that land in Latin-1 are made; other
// marks stay as they are (and a name then refuses them). A text that is
// not well-formed UTF-8 is given back unchanged.
std::string ComposedLatin1Letters(std::string_view utf8);

// The text without the blanks at its end.
std::string_view WithoutTrailingBlanks(std::string_view text);

}  // namespace ft
