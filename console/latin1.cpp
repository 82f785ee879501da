/*
 * Converts between the files' Latin-1 bytes, Unicode code points and UTF-8, keeping no state
 * between calls. Typed text goes through DecodeUtf8 to a code point, which CharacterKey turns into
 * a key code.
 */
#include "console/latin1.h"

#include "console/keys.h"

namespace ft {

bool ShowsAsItself(unsigned char byte) { return (byte >= 0x20 && byte < 0x7F) || byte >= 0xA0; }

char32_t ShownCharacter(unsigned char byte) {
  return ShowsAsItself(byte) ? static_cast<char32_t>(byte) : U'?';
}

int CharacterKey(char32_t character) {
  if (character < 0x80) return static_cast<int>(character);
  if (character < 0xA0) return KeyOther;
  if (character <= 0xFF) return static_cast<int>(character);
  return KeyOutsideLatin1;
}

Utf8Character DecodeUtf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Read without a bounds check, so at must be less than text.size().
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;  // below it the sequence is overlong
  // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 only values past U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1Fu, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0Fu, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07u, smallest = 0x10000;
  } else {
    return {lead, 1, false};
  }
  if (at + length > text.size()) return {lead, 1, false};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {lead, 1, false};
    // Each continuation byte adds six bits: 0xC3 0x9C gives 3, then 3 * 64 + 28 = 0xDC.
    value = (value << 6) | (byte(at + i) & 0x3Fu);
  }
  // The lead ranges alone still admit 0xE0 0x80 0x80 (overlong) and 0xED 0xA0 0x80 (a surrogate).
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return {lead, 1, false};
  }
  return {value, length, true};
}

std::string Latin1ToUtf8(unsigned char byte) {
  if (byte < 0x80) return std::string(1, static_cast<char>(byte));
  return {static_cast<char>(0xC0 | (byte >> 6)), static_cast<char>(0x80 | (byte & 0x3F))};
}

}  // namespace ft
