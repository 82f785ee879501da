/*
 * Small text helpers for values and counts in messages: Shown cuts a value with Cut first and
 * escapes the piece afterwards, so its limit counts the bytes of the value and not those of the
 * escapes.
 */
#include "tools/import/text.h"

#include <cstdio>

#include "records/shown_text.h"
#include "records/utf8.h"

namespace ft::importer {

std::string CodePoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// A look at each end (a field's blanks are few, and most fields have none).
std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t first = 0;
  std::size_t end = text.size();
  while (first < end && blank(text[first])) ++first;
  while (end > first && blank(text[end - 1])) --end;
  return text.substr(first, end - first);
}

std::string Counted(std::int64_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

std::string Cut(std::string_view text, std::size_t most) {
  std::size_t at = 0;
  while (at < text.size() && at < most) {
    const Utf8Char d = DecodeUtf8At(text, at);
    // A length of 0 still moves on one byte, so the loop ends. A character begun below the limit
    // is taken whole: two bytes at 29 with most 30 give 31.
    at += d.length == 0 ? 1 : d.length;
  }
  return std::string(text.substr(0, at)) + (at < text.size() ? "..." : "");
}

std::string Shown(std::string_view text) { return "\"" + Escaped(Cut(text, 30)) + "\""; }

}  // namespace ft::importer
