#include "tools/import/values.h"

#include <algorithm>

#include "toolkit/latin1.h"
#include "tools/import/text.h"

namespace ft::importer {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number of digits with at most one point and at least one digit,
// in units of 10^-decimals; digits behind those decimals must be zeros
// (1.50 is 1.5 with one decimal). No units for anything else: for a value
// beyond limit units (tooLarge set), for more decimals (tooManyDecimals
// set), or for a text that is no such number (neither set).
struct Decimal {
  std::optional<std::int64_t> units;
  bool tooManyDecimals = false;
  bool tooLarge = false;
};

Decimal DecimalValue(std::string_view text, int decimals, std::int64_t limit) {
  Decimal out;
  // Past this the number is too large whatever its decimals (and cannot overflow).
  constexpr std::int64_t Huge = 1'000'000'000'000;
  std::int64_t units = 0;
  bool anyDigit = false;
  std::size_t i = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    anyDigit = true;
    units = std::min(Huge, units * 10 + (text[i] - '0'));
  }
  int taken = 0;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      anyDigit = true;
      if (taken < decimals) {
        units = std::min(Huge, units * 10 + (text[i] - '0'));
        ++taken;
      } else if (text[i] != '0') {
        out.tooManyDecimals = true;
      }
    }
  }
  if (!anyDigit || i != text.size()) {
    out.tooManyDecimals = false;
    return out;
  }
  for (; taken < decimals; ++taken) units = std::min(Huge, units * 10);
  out.tooLarge = units > limit;
  if (out.tooLarge || out.tooManyDecimals) return out;
  out.units = units;
  return out;
}

// A whole number from first to last, written in digits (leading zeros allowed).
std::optional<int> WholeIn(std::string_view text, int first, int last, std::string& why,
                           std::string_view what) {
  // A few digits alone, as nearly every such field is, read at once.
  if (!text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), IsDigit)) {
    int value = 0;
    for (const char c : text) value = value * 10 + (c - '0');
    if (value >= first && value <= last) return value;
  }
  const Decimal d = DecimalValue(text, 0, last);
  if (d.units && *d.units >= first && text.find('.') == std::string_view::npos) {
    return static_cast<int>(*d.units);
  }
  why = Shown(text) + " is not " + std::string(what);
  return std::nullopt;
}

// The number's text with a decimal comma written as a point: the text
// itself where it has no comma to change, else the changed copy in room.
std::string_view WithDecimalPoint(std::string_view text, bool decimalComma, std::string& room) {
  if (!decimalComma || text.find('.') != std::string_view::npos) return text;
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return text;
  room.assign(text);
  room[comma] = '.';
  return room;
}

const char* DecimalMark(bool decimalComma) { return decimalComma ? "a comma" : "a point"; }

}  // namespace

std::optional<int> IdValue(std::string_view text, std::string& why) {
  return WholeIn(text, 1, MostId, why, "an ID number (a whole number from 1 to 99999)");
}

std::optional<int> MonthValue(std::string_view text, std::string& why) {
  return WholeIn(text, 1, 12, why, "a month (1 for January to 12 for December)");
}

std::optional<int> LevelValue(std::string_view text, std::string& why) {
  if (text == "I") return 1;
  if (text == "II") return 2;
  if (text == "III") return 3;
  why = Shown(text) + " is not a level (I, II or III)";
  return std::nullopt;
}

std::optional<int> CategoryValue(std::string_view text, std::string& why) {
  return WholeIn(text, 1, 28, why, "a category (1 to 28)");
}

std::optional<int> HoursValue(std::string_view text, std::string& why, bool decimalComma) {
  std::string room;
  const Decimal d = DecimalValue(WithDecimalPoint(text, decimalComma, room), 1, MostTenths);
  if (d.units) return static_cast<int>(*d.units);
  if (d.tooManyDecimals) {
    why = Shown(text) + " has more than one decimal (hours are kept in tenths)";
  } else if (d.tooLarge) {
    why = Shown(text) + " is more than the 99.9 hours a cell holds";
  } else {
    why = Shown(text) + " is not a number of hours (0 to 99.9, " + DecimalMark(decimalComma) +
          " before the decimal)";
  }
  return std::nullopt;
}

std::optional<std::int32_t> RateValue(std::string_view text, std::string& why, bool decimalComma) {
  std::string room;
  const Decimal d = DecimalValue(WithDecimalPoint(text, decimalComma, room), 4, MostRate);
  if (d.units) return static_cast<std::int32_t>(*d.units);
  if (d.tooManyDecimals) {
    why = Shown(text) + " has more than four decimals";
  } else if (d.tooLarge) {
    why = Shown(text) + " is more than 99.9999, the largest rate";
  } else {
    why = Shown(text) + " is not a rate (0 to 99.9999, " + DecimalMark(decimalComma) +
          " before the decimals)";
  }
  return std::nullopt;
}

std::optional<std::string> NameValue(std::string_view utf8, std::string& why) {
  // Text of ASCII characters alone has nothing to compose and is its own
  // Latin-1.
  const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  const Latin1Text latin1 =
      ascii ? Latin1Text{std::string(utf8), std::nullopt} : ToLatin1(ComposedLatin1Letters(utf8));
  if (latin1.beyond) {
    why = Shown(utf8) + " holds the character " + CodePoint(*latin1.beyond) +
          ", which a name cannot hold (names are kept in Latin-1)";
    return std::nullopt;
  }
  for (const char c : latin1.text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0)) {
      why = Shown(utf8) + " holds the control character " + CodePoint(code);
      return std::nullopt;
    }
  }
  const std::string_view name = WithoutTrailingBlanks(latin1.text);
  if (name.size() > NameWidth) {
    why = Shown(utf8) + " has " + std::to_string(name.size()) +
          " characters, more than the 20 a name holds";
    return std::nullopt;
  }
  return std::string(name);
}

}  // namespace ft::importer
