#pragma once
// The texts of the files read: a code point named, blanks around a value,
// counts, and a value shown in a message. Their UTF-8 checked and turned
// into the Latin-1 of the data files: toolkit/latin1.h.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ft::importer {

// "U+20AC".
std::string CodePoint(char32_t c);

// The text without the blanks and tabs around it.
std::string_view Trimmed(std::string_view text);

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
