/*
 * Builds the text a PDF printout carries about itself: dates, title, XMP packet and identifier.
 * PdfDate and XmpDate both start from the breakdown made by Local, so one time gives the same
 * moment in either notation. XmpPacket expects a title that has been through PdfTitle, and passes
 * it through Utf8 and then XmlText before embedding it. Nothing is kept between calls.
 */
#include "printer/pdf_metadata.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace ft {

namespace {

struct LocalTime {
  std::tm fields{};
  long offset = 0;  // minutes east of UTC
};

LocalTime Local(std::time_t time) {
  LocalTime local;
  localtime_r(&time, &local.fields);
  local.fields.tm_sec = std::min(local.fields.tm_sec, 59);  // a leap second
  // tm_gmtoff counts seconds: 3600 gives 60 minutes, and -12600, west of UTC, gives -210.
  local.offset = local.fields.tm_gmtoff / 60;
  return local;
}

// A byte from 0x80 up becomes two: 0xe9 puts its top two bits in 0xc3 and its low six in 0xa9.
std::string Utf8(std::string_view latin1) {
  std::string out;
  for (char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xc0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3f));
    }
  }
  return out;
}

// Quotes pass unescaped, so the result fits between tags but not inside an attribute value.
std::string XmlText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '&') {
      out += "&amp;";
    } else {
      out += c;
    }
  }
  return out;
}

// FNV-1a over the text, from the seed given.
std::uint64_t Hash(std::string_view text, std::uint64_t seed) {
  std::uint64_t hash = seed;
  for (char c : text) {
    // The cast stops a byte above 127 from being sign-extended, which would disturb the upper bits
    // of the hash.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

std::string PdfDate(std::time_t time) {
  const LocalTime local = Local(time);
  char text[64];
  std::strftime(text, sizeof text, "D:%Y%m%d%H%M%S", &local.fields);
  // Copied out first, since the offset is formatted into the same buffer.
  std::string date = text;
  if (local.offset == 0) return date + "Z";
  // The sign is printed apart and the digits come from the absolute value, as a negative remainder
  // would bring its own minus: -210 gives -03'30'.
  std::snprintf(text, sizeof text, "%c%02ld'%02ld'", local.offset > 0 ? '+' : '-',
                std::labs(local.offset) / 60 % 24, std::labs(local.offset) % 60);
  return date + text;
}

std::string XmpDate(std::time_t time) {
  const LocalTime local = Local(time);
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local.fields);
  std::string date = text;
  if (local.offset == 0) return date + "Z";
  std::snprintf(text, sizeof text, "%c%02ld:%02ld", local.offset > 0 ? '+' : '-',
                std::labs(local.offset) / 60 % 24, std::labs(local.offset) % 60);
  return date + text;
}

std::string PdfTitle(std::string_view title) {
  std::string out(title);
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    // One byte replaces one byte, so the length stays; 0x7f, the delete character, counts as
    // unprintable.
    if (byte < 0x20 || byte >= 0x7f) c = '?';
  }
  return out;
}

std::string XmpPacket(std::string_view title, std::time_t made) {
  return "<?xpacket begin=\"\xef\xbb\xbf\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
         "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
         "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
         "<rdf:Description rdf:about=\"\"\n"
         " xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
         " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
         " xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
         "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
         XmlText(Utf8(title)) +
         "</rdf:li></rdf:Alt></dc:title>\n"
         "<xmp:CreatorTool>" +
         std::string(PdfCreator) + "</xmp:CreatorTool>\n<xmp:CreateDate>" + XmpDate(made) +
         "</xmp:CreateDate>\n"
         "<pdfaid:part>2</pdfaid:part>\n"
         "<pdfaid:conformance>B</pdfaid:conformance>\n"
         "</rdf:Description>\n"
         "</rdf:RDF>\n"
         "</x:xmpmeta>\n"
         "<?xpacket end=\"w\"?>";
}

std::string DocumentId(std::string_view title, std::time_t made, int pages) {
  // The newlines keep the numbers apart: time 12 with 3 pages and time 1 with 23 would otherwise
  // hash alike.
  const std::string text =
      std::string(title) + '\n' + std::to_string(made) + '\n' + std::to_string(pages);
  char id[40];
  // Two seeds over the same text give two halves of 16 digits, zero-padded so the length is always
  // 32.
  std::snprintf(id, sizeof id, "%016llx%016llx",
                static_cast<unsigned long long>(Hash(text, 14695981039346656037ull)),
                static_cast<unsigned long long>(Hash(text, 0x9e3779b97f4a7c15ull)));
  return id;
}

}  // namespace ft
