#pragma once
// The values of the columns, read from a field's text (blanks around it
// already taken away, and not empty). Each gives the value, or leaves it
// out and says in why what is wrong, in words that follow the column's
// name in a message.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ft::importer {

inline constexpr int MostId = 99999;
inline constexpr int MostTenths = 999;        // 99.9 hours a cell
inline constexpr int MostRate = 999999;       // 99.9999, in ten-thousandths
inline constexpr std::size_t NameWidth = 20;  // characters of a name

// An ID number, 1 to 99999.
std::optional<int> IdValue(std::string_view text, std::string& why);
// A calendar month, 1 (January) to 12.
std::optional<int> MonthValue(std::string_view text, std::string& why);
// A level, I, II or III: 1 to 3.
std::optional<int> LevelValue(std::string_view text, std::string& why);
// A category, 1 to 28.
std::optional<int> CategoryValue(std::string_view text, std::string& why);
// Hours with at most one decimal, 0 to 99.9: in tenths. With decimalComma
// (a file separated by semicolons) the decimals may stand behind a comma
// ("2,5") as well as behind a point.
std::optional<int> HoursValue(std::string_view text, std::string& why, bool decimalComma = false);
// A rate with at most four decimals, 0 to 99.9999: in ten-thousandths; a
// decimal comma as for the hours.
std::optional<std::int32_t> RateValue(std::string_view text, std::string& why,
                                      bool decimalComma = false);
// A name as the files hold it: the UTF-8 text, a letter and its combining
// mark composed into one character (ComposedLatin1Letters), in Latin-1, without its
// trailing blanks (the blanks in front are part of it), at most 20
// characters, none of them a control character.
std::optional<std::string> NameValue(std::string_view utf8, std::string& why);

}  // namespace ft::importer
