#include "tools/import/text.h"

#include <cstdio>

#include "records/shown_text.h"
#include "records/utf8.h"

namespace ft::importer {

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

std::string Cut(std::string_view text, std::size_t most) {
  std::size_t at = 0;
  while (at < text.size() && at < most) {
    const Utf8Char d = DecodeUtf8At(text, at);
    at += d.length == 0 ? 1 : d.length;
  }
  return std::string(text.substr(0, at)) + (at < text.size() ? "..." : "");
}

std::string Shown(std::string_view text) { return "\"" + Escaped(Cut(text, 30)) + "\""; }

}  // namespace ft::importer
