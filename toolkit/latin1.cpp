#include "toolkit/latin1.h"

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

std::string_view WithoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace ft
