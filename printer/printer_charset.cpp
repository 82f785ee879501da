/*
 * Turns Latin-1 bytes into the bytes a printer destination receives. SizeInCharset tells the room
 * needed and EncodeInCharset then writes without checking it, so the two must agree on each byte;
 * InCharset runs them in that order.
 */
#include "printer/printer_charset.h"

#include <cctype>
#include <cstdint>
#include <cstring>

namespace ft {

namespace {

// The control characters of Latin-1 above ASCII have no place on paper.
constexpr unsigned char FirstPrintableHigh = 0xA0;

// Whether every byte of text is below 0x80, looked at eight at a time.
bool IsAscii(std::string_view text) {
  constexpr std::uint64_t High = 0x8080808080808080ULL;
  const char* at = text.data();
  std::size_t left = text.size();
  std::uint64_t bits = 0;
  for (; left >= 8; left -= 8, at += 8) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    // A high byte anywhere leaves its top bit set in bits, so one test at the end is enough.
    bits |= word;
  }
  for (; left > 0; --left, ++at) bits |= static_cast<unsigned char>(*at);
  return (bits & High) == 0;
}

}  // namespace

std::optional<PrinterCharset> PrinterCharsetNamed(std::string_view name) {
  std::string lower;
  for (char c : name) {
    lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  if (lower == "utf-8") return PrinterCharset::Utf8;
  if (lower == "latin1") return PrinterCharset::Latin1;
  return std::nullopt;
}

std::size_t SizeInCharset(std::string_view text, PrinterCharset charset) {
  if (charset == PrinterCharset::Latin1 || IsAscii(text)) return text.size();
  std::size_t size = text.size();
  for (char c : text) {
    // Only these bytes grow, as 0x80 to 0x9F become a single "?": "MÜLLER" goes from 6 bytes to 7.
    if (static_cast<unsigned char>(c) >= FirstPrintableHigh) ++size;
  }
  return size;
}

char* EncodeInCharset(std::string_view text, PrinterCharset charset, char* out) {
  if (charset == PrinterCharset::Latin1 || IsAscii(text)) {
    // An empty view may hold a null pointer, which memcpy must not be given.
    if (!text.empty()) std::memcpy(out, text.data(), text.size());
    return out + text.size();
  }
  // 0xDC, for one, becomes 0xC3 0x9C: its top two bits go into the first byte, the low six into
  // the second.
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      *out++ = c;
    } else if (byte < FirstPrintableHigh) {
      *out++ = '?';
    } else {
      // U+00A0..U+00FF: two bytes, 110000xx 10xxxxxx.
      *out++ = static_cast<char>(0xC0 | (byte >> 6));
      *out++ = static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

std::string InCharset(std::string_view text, PrinterCharset charset) {
  std::string out(SizeInCharset(text, charset), '\0');
  EncodeInCharset(text, charset, out.data());
  return out;
}

}  // namespace ft
