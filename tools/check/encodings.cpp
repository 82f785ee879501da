#include "tools/check/encodings.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "records/format.h"
#include "records/indexes.h"

namespace ft::checker {

namespace {

// Texts remembered by FieldCheck before it starts again.
constexpr std::size_t RememberedTexts = 4096;

bool Digit(char c) { return c >= '0' && c <= '9'; }

// An empty text passes; PlainIdKey rules that case out before it calls.
bool AllDigits(std::string_view text) {
  for (const char c : text) {
    if (!Digit(c)) return false;
  }
  return true;
}

// Control characters of ASCII and of Latin-1.
bool Printable(unsigned char c) { return (c >= 0x20 && c < 0x7F) || c >= 0xA0; }

// Blanks, then a whole number's digits without a leading zero ("   42",
// "    0"): the form IdKey gives every whole ID.
bool PlainIdKey(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i == text.size()) return false;
  // "    0" passes because its zero is the last character; "   07" does not, and is left to the
  // conversion in Holds.
  if (text[i] == '0') return i + 1 == text.size();
  return AllDigits(text.substr(i));
}

std::string_view EncodingName(Encoding encoding) {
  switch (encoding) {
    case Encoding::ZeroFilled:
      return "a zero-filled number";
    case Encoding::IdKey:
      return "an ID right-aligned in blanks";
    case Encoding::Padded:
      return "a padded text";
  }
  return "its encoding";
}

}  // namespace

Field FieldOf(const RecordField& field, std::string name) {
  if (name.empty()) name = std::string(field.name);
  switch (field.encoding) {
    case FieldEncoding::ZeroFilled:
      return {field.offset, field.width, Encoding::ZeroFilled, std::move(name)};
    case FieldEncoding::IdKey:
      return {field.offset, field.width, Encoding::IdKey, std::move(name)};
    case FieldEncoding::Padded:
      return {field.offset, field.width, Encoding::Padded, std::move(name)};
    case FieldEncoding::Mbf:
      break;
  }
  throw std::logic_error("the check reads no MBF field as text: " + name);
}

std::string Quoted(std::string_view bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    // A plain char may be signed: without this step byte 0xE9 would be a negative number and print
    // as FFFFFFE9 instead of E9.
    const auto code = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (code >= 0x20 && code < 0x7F) {
      out.push_back(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", code);
      out += hex;
    }
  }
  return out + "\"";
}

std::string Shown(double value) {
  // The limit keeps the cast within long long and within the whole numbers a double holds exactly;
  // isfinite keeps infinities and NaN away from the cast.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  const std::string text = NumberToText(static_cast<float>(value));
  return value < 0 ? "-" + text : text;
}

bool FieldCheck::ZeroFilled(std::string_view text) {
  if (AllDigits(text)) return true;
  // The readers take the blanks in front of a number as its leading zeros,
  // and a field of blanks alone as 0: such a field is what ZeroFill writes
  // with zeros for those blanks. A blank behind the first other character
  // is no part of a number's text: a reader stops at it.
  const std::size_t numberAt = text.find_first_not_of(' ');
  if (numberAt == std::string_view::npos) return true;
  if (numberAt == 0) return AsWritten(text);
  std::string zeros(text);
  zeros.replace(0, numberAt, numberAt, '0');
  return AsWritten(zeros);
}

bool FieldCheck::AsWritten(std::string_view text) {
  // Plain digits are what ZeroFill writes for every whole number of up to
  // seven digits (the widest field), so only other texts need converting.
  if (AllDigits(text)) return true;
  // Beside digits ZeroFill writes only a point and an exponent ("7.5E-03").
  if (text.find_first_not_of("0123456789.E+-") != std::string_view::npos) return false;
  const std::string key(text);
  if (const auto it = zeroFilled_.find(key); it != zeroFilled_.end()) return it->second;
  const bool holds = ZeroFill(NumberFromText(text), static_cast<int>(text.size())) == text;
  if (zeroFilled_.size() >= RememberedTexts) zeroFilled_.clear();
  zeroFilled_.emplace(key, holds);
  return holds;
}

bool FieldCheck::Holds(std::string_view text, Encoding encoding) {
  switch (encoding) {
    case Encoding::ZeroFilled:
      return ZeroFilled(text);
    case Encoding::IdKey:
      // A text that is not in the plain form must come back unchanged from its conversion to a
      // number and back to a key.
      return PlainIdKey(text) || IdKey(NumberFromText(text)) == text;
    case Encoding::Padded:
      for (const char c : text) {
        if (!Printable(static_cast<unsigned char>(c))) return false;
      }
      return true;
  }
  return false;
}

std::optional<std::string> FieldCheck::Check(std::string_view record,
                                             const std::vector<Field>& fields) {
  const Field* first = nullptr;
  std::string firstText;
  int more = 0;
  std::string padded;
  for (const Field& field : fields) {
    const auto offset = static_cast<std::size_t>(field.offset);
    const auto width = static_cast<std::size_t>(field.width);
    // The min keeps substr from throwing when the record ends before the field begins; the text is
    // then empty and filled with blanks below.
    std::string_view text = record.substr(std::min(offset, record.size()), width);
    if (text.size() < width) {
      padded.assign(text);
      padded.resize(width, ' ');
      text = padded;
    }
    if (Holds(text, field.encoding)) continue;
    if (first == nullptr) {
      first = &field;
      // Copied, because text may be a view of padded, which a later short field overwrites.
      firstText = text;
    } else {
      ++more;
    }
  }
  if (first == nullptr) return std::nullopt;
  std::string line = "bytes " + std::to_string(first->offset + 1) + "-" +
                     std::to_string(first->offset + first->width) + " (" + first->name + ") hold " +
                     Quoted(firstText) + ", not " + std::string(EncodingName(first->encoding));
  if (more == 1) line += " (and 1 more field of this record)";
  if (more > 1) line += " (and " + std::to_string(more) + " more fields of this record)";
  return line;
}

}  // namespace ft::checker
