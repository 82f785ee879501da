/*
 * Walks text one UTF-8 character at a time, either writing escapes for what must not reach a
 * terminal or telling whether there is any such character. Both functions rest on the same decoder
 * and the same test for hidden controls, so their conditions must change together.
 */
#include "records/shown_text.h"

#include "records/utf8.h"

namespace ft {

namespace {

// The characters beyond ASCII that a terminal acts on or that turn the
// order or the lines of the text around it.
bool IsHiddenControl(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

constexpr char Hex[] = "0123456789abcdef";

void AppendHex(std::string& out, std::string_view prefix, char32_t value, int digits) {
  out += prefix;
  for (int d = digits - 1; d >= 0; --d) out.push_back(Hex[(value >> (4 * d)) & 0xF]);
}

}  // namespace

std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char d = DecodeUtf8At(text, at);
    // Length 0 means no character could be decoded here; one byte is escaped and decoding resumes
    // at the next.
    if (d.length == 0) {
      AppendHex(out, "\\x", static_cast<unsigned char>(text[at]), 2);
      ++at;
      continue;
    }
    const char32_t c = d.c;
    if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      AppendHex(out, "\\x", c, 2);
    } else if (IsHiddenControl(c)) {
      // Four digits are enough, as the hidden controls end at 0x2069.
      AppendHex(out, "\\u", c, 4);
    } else {
      out.append(text.substr(at, d.length));
    }
    at += d.length;
  }
  return out;
}

bool IsShownAsIs(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char d = DecodeUtf8At(text, at);
    if (d.length == 0 || d.c < 0x20 || d.c == 0x7F || IsHiddenControl(d.c)) return false;
    at += d.length;
  }
  return true;
}

}  // namespace ft
