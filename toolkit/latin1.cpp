/*
 * Converts text between UTF-8, Latin-1 and Windows-1252, and joins base letters with their
 * combining marks. The UTF-8 readers step through the text by the length DecodeUtf8At gives, where
 * 0 means the bytes do not decode. A loop must therefore stop on 0 or have checked the whole text
 * with IsUtf8 first, or it would never advance.
 */
#include "toolkit/latin1.h"

#include <array>

#include "records/utf8.h"

namespace ft {

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char d = DecodeUtf8At(text, at);
    if (d.length == 0) return false;
    at += d.length;
  }
  return true;
}

Latin1Text ToLatin1(std::string_view utf8) {
  Latin1Text out;
  out.text.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Char d = DecodeUtf8At(utf8, at);
    // The first character that does not fit ends the conversion: "a" followed by U+20AC leaves "a"
    // in text and U+20AC in beyond. Malformed bytes are told as U+FFFD.
    if (d.length == 0 || d.c > 0xFF) {
      out.beyond = d.length == 0 ? char32_t{0xFFFD} : d.c;
      return out;
    }
    out.text.push_back(static_cast<char>(d.c));
    at += d.length;
  }
  return out;
}

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size());
  for (const char c : latin1) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      out.push_back(c);
    } else {
      // A Latin-1 byte is its own code point, so two UTF-8 bytes are enough: 0xE9 becomes 0xC3
      // 0xA9.
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return out;
}

namespace {

// Expects a valid code point and does not check it. U+20AC takes the three-byte branch and becomes
// 0xE2 0x82 0xAC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The characters of Windows-1252 at 0x80 to 0x9F.
constexpr std::array<char32_t, 32> Cp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A base letter and a combining mark, and the Latin-1 letter they make.
struct Composition {
  char32_t base;
  char32_t mark;
  char32_t composed;
};
// Capital Y with 0x0308 has no entry because its composed letter, U+0178, lies outside Latin-1.
constexpr std::array<Composition, 53> Compositions{
    {{U'A', 0x0300, 0xC0}, {U'A', 0x0301, 0xC1}, {U'A', 0x0302, 0xC2}, {U'A', 0x0303, 0xC3},
     {U'A', 0x0308, 0xC4}, {U'A', 0x030A, 0xC5}, {U'C', 0x0327, 0xC7}, {U'E', 0x0300, 0xC8},
     {U'E', 0x0301, 0xC9}, {U'E', 0x0302, 0xCA}, {U'E', 0x0308, 0xCB}, {U'I', 0x0300, 0xCC},
     {U'I', 0x0301, 0xCD}, {U'I', 0x0302, 0xCE}, {U'I', 0x0308, 0xCF}, {U'N', 0x0303, 0xD1},
     {U'O', 0x0300, 0xD2}, {U'O', 0x0301, 0xD3}, {U'O', 0x0302, 0xD4}, {U'O', 0x0303, 0xD5},
     {U'O', 0x0308, 0xD6}, {U'U', 0x0300, 0xD9}, {U'U', 0x0301, 0xDA}, {U'U', 0x0302, 0xDB},
     {U'U', 0x0308, 0xDC}, {U'Y', 0x0301, 0xDD}, {U'a', 0x0300, 0xE0}, {U'a', 0x0301, 0xE1},
     {U'a', 0x0302, 0xE2}, {U'a', 0x0303, 0xE3}, {U'a', 0x0308, 0xE4}, {U'a', 0x030A, 0xE5},
     {U'c', 0x0327, 0xE7}, {U'e', 0x0300, 0xE8}, {U'e', 0x0301, 0xE9}, {U'e', 0x0302, 0xEA},
     {U'e', 0x0308, 0xEB}, {U'i', 0x0300, 0xEC}, {U'i', 0x0301, 0xED}, {U'i', 0x0302, 0xEE},
     {U'i', 0x0308, 0xEF}, {U'n', 0x0303, 0xF1}, {U'o', 0x0300, 0xF2}, {U'o', 0x0301, 0xF3},
     {U'o', 0x0302, 0xF4}, {U'o', 0x0303, 0xF5}, {U'o', 0x0308, 0xF6}, {U'u', 0x0300, 0xF9},
     {U'u', 0x0301, 0xFA}, {U'u', 0x0302, 0xFB}, {U'u', 0x0308, 0xFC}, {U'y', 0x0301, 0xFD},
     {U'y', 0x0308, 0xFF}}};

char32_t Composed(char32_t base, char32_t mark) {
  for (const Composition& c : Compositions) {
    if (c.base == base && c.mark == mark) return c.composed;
  }
  // 0 can stand for "no such pair" because no entry composes to it.
  return 0;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size());
  for (const char c : cp1252) {
    const auto code = static_cast<unsigned char>(c);
    // Outside 0x80 to 0x9F the byte is the code point. The five bytes Windows-1252 leaves
    // undefined, such as 0x81, map to the control codes of the same number, so no byte is refused.
    AppendUtf8(out, code >= 0x80 && code < 0xA0 ? Cp1252High[code - 0x80] : char32_t{code});
  }
  return out;
}

std::string ComposedLatin1Letters(std::string_view utf8) {
  // Malformed text comes back unchanged, which also guarantees the loop below a length above 0.
  if (!IsUtf8(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Utf8Char d = DecodeUtf8At(utf8, at);
    at += d.length;
    // Every base in the table is ASCII, so other characters skip the lookup. A composed letter is
    // not tried again: "a", 0x0300, 0x0301 gives U+00E0 and then the second mark as it was.
    if (at < utf8.size() && d.c < 0x80) {
      const Utf8Char next = DecodeUtf8At(utf8, at);
      if (const char32_t composed = Composed(d.c, next.c)) {
        AppendUtf8(out, composed);
        at += next.length;
        continue;
      }
    }
    AppendUtf8(out, d.c);
  }
  return out;
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  // Only spaces are cut, not tabs or line ends. The result is a view into the caller's text and
  // must not outlive it.
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace ft
