/*
 * Walks byte strings one character at a time: DecodeAt checks the UTF-8 at a position and gives
 * the code point with its length, and IsUtf8, ToLatin1 and Shown advance by that length. Length 0
 * is the sign of malformed bytes, so a caller must test it before advancing, or its loop would
 * stand still. Trimmed and WithoutTrailingBlanks return views into the caller's text, which must
 * outlive them.
 */
#include "tools/import/text.h"

#include <cstdio>

namespace ft::importer {

namespace {

// The character that starts at text[at] and its length in bytes; length 0
// where the bytes there are not well-formed UTF-8.
struct Decoded {
  char32_t c = 0;
  std::size_t length = 0;
};

Decoded DecodeAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t c = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
    least = 0x10000;
  } else {
    return {};
  }
  if (at + length > text.size()) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) return {};
    c = (c << 6) | (next & 0x3F);
  }
  // The lead byte alone lets some bad forms through: E0 80 AF decodes to 0x2F, below the least
  // 0x800 of three bytes, and F4 90 80 80 to 0x110000.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
  return {c, length};
}

}  // namespace

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Decoded d = DecodeAt(text, at);
    if (d.length == 0) return false;
    at += d.length;
  }
  return true;
}

Latin1Text ToLatin1(std::string_view utf8) {
  Latin1Text out;
  out.text.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const Decoded d = DecodeAt(utf8, at);
    if (d.length == 0 || d.c > 0xFF) {
      // Malformed bytes count as U+FFFD, so beyond is set for them too; text then holds just the
      // characters before the stop.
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
      // 0xE9 becomes C3 A9: its top two bits (3) go into the first byte, its low six (0x29) into
      // the second.
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return out;
}

std::string CodePoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string Counted(std::int64_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

std::string Shown(std::string_view text) {
  constexpr std::size_t Most = 30;
  std::string out = "\"";
  std::size_t at = 0;
  // The limit is tested where a character starts, so none is split; one that starts at byte 29 may
  // end past 30.
  while (at < text.size() && at < Most) {
    const Decoded d = DecodeAt(text, at);
    if (d.length == 0 || d.c < 0x20 || d.c == 0x7F || (d.c >= 0x80 && d.c < 0xA0)) {
      out.push_back('?');
      // After a malformed byte reading resumes at the very next one.
      at += d.length == 0 ? 1 : d.length;
      continue;
    }
    out.append(text.substr(at, d.length));
    at += d.length;
  }
  if (at < text.size()) out += "...";
  return out + "\"";
}

}  // namespace ft::importer
