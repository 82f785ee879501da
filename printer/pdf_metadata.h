#pragma once
// What a PDF printout says about itself, alike in its document information
// and in its XMP metadata packet, as an archive format asks: its title, the
// program that made it and when, and that it is made as PDF/A-2b.
#include <ctime>
#include <string>
#include <string_view>

namespace ft {

// The program named as the creator of every printout.
inline constexpr std::string_view PdfCreator = "firetrain";

// A time as a PDF date of the local time and its offset from UTC:
// "D:20261224130005+01'00'", "D:20261224120005Z".
std::string PdfDate(std::time_t time);

// The same time as XMP writes it: "2026-12-24T13:00:05+01:00".
std::string XmpDate(std::time_t time);

// A title both places can hold alike, in the characters their encodings
// share: a byte that is no printable ASCII character is shown as "?".
std::string PdfTitle(std::string_view title);

// The XMP packet of a printout of that title (PdfTitle) made at that time.
std::string XmpPacket(std::string_view title, std::time_t made);

// 32 hexadecimal digits that tell this file from others: its identifier.
std::string DocumentId(std::string_view title, std::time_t made, int pages);

}  // namespace ft
