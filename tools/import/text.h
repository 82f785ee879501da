#pragma once
// The texts of the files read: UTF-8 checked and turned into the Latin-1
// that the data files hold, blanks around a value, and a value shown in a
// message.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ft::importer {

// Whether text is well-formed UTF-8: no stray or missing continuation
// bytes, no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text);

// A well-formed UTF-8 text in Latin-1, one byte per character; or, when a
// character is beyond U+00FF, that character's code point.
struct Latin1Text {
  std::string text;
  std::optional<char32_t> beyond;
};
Latin1Text ToLatin1(std::string_view utf8);

// Each Latin-1 byte as the UTF-8 of the character with its code.
std::string Latin1ToUtf8(std::string_view latin1);

// "U+20AC".
std::string CodePoint(char32_t c);

// The text without the blanks and tabs around it.
std::string_view Trimmed(std::string_view text);
// The text without the blanks at its end.
std::string_view WithoutTrailingBlanks(std::string_view text);

// "1 rate", "2 rates".
std::string Counted(std::int64_t n, std::string_view one, std::string_view many);

// The text cut after the character that reaches most bytes, "..." behind
// it when something was cut.
std::string Cut(std::string_view text, std::size_t most);

// A value as a message shows it: in double quotes, cut after 30 bytes, a
// control character or a byte that is not UTF-8 as an escape (Escaped,
// records/shown_text.h).
std::string Shown(std::string_view text);

}  // namespace ft::importer
