#pragma once
// The characters a printer destination receives. The data files hold
// Latin-1 bytes ("MÜLLER" has 0xDC); a printer file or a print command gets
// them in UTF-8 unless the printer wants the files' own bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ft {

enum class PrinterCharset {
  Utf8,    // each byte 0xA0-0xFF as its character in UTF-8, 0x80-0x9F as "?"
  Latin1,  // the bytes as the files hold them
};

// "utf-8" or "latin1", in any case; nullopt for any other name.
std::optional<PrinterCharset> PrinterCharsetNamed(std::string_view name);

// How many bytes text takes in charset: its own size for ASCII or Latin-1.
std::size_t SizeInCharset(std::string_view text, PrinterCharset charset);

// The most bytes any text of size characters takes in a charset.
inline constexpr std::size_t MostSizeInCharset(std::size_t size) { return 2 * size; }

// Writes text in charset at out, which has room for SizeInCharset bytes
// (or MostSizeInCharset); returns the end of what was written.
char* EncodeInCharset(std::string_view text, PrinterCharset charset, char* out);

// text in charset, as a string.
std::string InCharset(std::string_view text, PrinterCharset charset);

}  // namespace ft
