#pragma once
// A PDF printout read back with the poppler tools (pdfinfo, pdftotext), and
// the printer text it was made from, both as pages of lines to compare.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/tmux.h"

namespace ft::test {

inline bool PopplerAvailable() {
  return std::system(
             "command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1") == 0;
}

using Page = std::vector<std::string>;

// A page as both sides can be compared: the lines without trailing blanks,
// without the blank lines above and below the text, and without the
// indentation all the lines share (pdftotext counts the columns from the
// edge of the paper).
inline Page ComparablePage(Page lines) {
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  while (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::size_t indent = std::string::npos;
  for (const std::string& line : lines) {
    if (!line.empty()) indent = std::min(indent, line.find_first_not_of(' '));
  }
  if (indent == std::string::npos) return lines;
  for (std::string& line : lines) {
    if (!line.empty()) line.erase(0, indent);
  }
  return lines;
}

// Latin-1 text as UTF-8, the control characters as "?".
inline std::string Utf8FromLatin1(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || (byte >= 0x7f && byte < 0xa0)) {
      out += '?';
    } else if (byte < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xc0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3f));
    }
  }
  return out;
}

// The printer pages of printer text (lines ended by CR LF, pages by
// form-feed lines), each as ComparablePage makes it; a page without a line
// is no page.
inline std::vector<Page> PrinterPages(const std::string& bytes) {
  std::vector<Page> pages;
  bool open = false;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    const std::string line = bytes.substr(start, end - start);
    start = end + 2;
    if (line == "\f") {
      open = false;
      continue;
    }
    if (!open) pages.emplace_back();
    open = true;
    pages.back().push_back(Utf8FromLatin1(line));
  }
  for (Page& page : pages) page = ComparablePage(page);
  return pages;
}

struct PdfWord {
  double xMin, yMin, xMax, yMax;  // from the top left corner of the paper
  std::string text;
};

struct PdfRead {
  int pages = 0;                       // pdfinfo "Pages"
  std::vector<std::string> pageSizes;  // pdfinfo of each page: "612 x 792 pts (letter)"
  double width = 0, height = 0;        // of the first page, in points
  double pitch = 0;                    // the width of a character
  std::vector<PdfWord> words;
  std::vector<Page> text;  // each page as pdftotext -layout reads it, as ComparablePage makes it
};

// The number after `name="` in text from `from` on; 0 when there is none.
inline double Attribute(const std::string& text, std::size_t from, const std::string& name) {
  const std::size_t at = text.find(name + "=\"", from);
  return at == std::string::npos ? 0 : std::strtod(text.c_str() + at + name.size() + 2, nullptr);
}

// Reads the PDF file back. pdftotext -layout is told the width of a
// character, measured on the longest word of letters and digits, so that
// it counts the columns as a line printer does.
inline PdfRead ReadPdf(const std::filesystem::path& file) {
  PdfRead read;
  const std::string quoted = Quote(file.string());
  const std::string info = RunCommand("pdfinfo " + quoted + " 2>&1");
  if (const std::size_t at = info.find("\nPages:"); at != std::string::npos) {
    read.pages = std::atoi(info.c_str() + at + 8);
  }
  std::istringstream sizes(
      RunCommand("pdfinfo -f 1 -l " + std::to_string(read.pages) + " " + quoted + " 2>&1"));
  for (std::string line; std::getline(sizes, line);) {
    const std::size_t at = line.find(" size: ");
    if (line.rfind("Page ", 0) != 0 || at == std::string::npos) continue;
    read.pageSizes.push_back(line.substr(line.find_first_not_of(' ', at + 7)));
  }
  const std::string boxes = RunCommand("pdftotext -bbox " + quoted + " - 2>&1");
  if (const std::size_t at = boxes.find("<page "); at != std::string::npos) {
    read.width = Attribute(boxes, at, "width");
    read.height = Attribute(boxes, at, "height");
  }
  std::size_t longest = 0;
  for (std::size_t at = boxes.find("<word "); at != std::string::npos;
       at = boxes.find("<word ", at + 1)) {
    const std::size_t open = boxes.find('>', at) + 1;
    PdfWord w{Attribute(boxes, at, "xMin"), Attribute(boxes, at, "yMin"),
              Attribute(boxes, at, "xMax"), Attribute(boxes, at, "yMax"),
              boxes.substr(open, boxes.find("</word>", open) - open)};
    const bool alphanumeric = std::all_of(w.text.begin(), w.text.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) != 0;
    });
    if (alphanumeric && w.text.size() > longest) {
      longest = w.text.size();
      read.pitch = (w.xMax - w.xMin) / static_cast<double>(w.text.size());
    }
    read.words.push_back(std::move(w));
  }
  if (read.pitch <= 0) return read;
  std::ostringstream pitch;
  pitch << read.pitch;
  const std::string text =
      RunCommand("pdftotext -layout -fixed " + pitch.str() + " " + quoted + " - 2>&1");
  std::size_t start = 0;
  for (std::size_t ff = text.find('\f'); ff != std::string::npos; ff = text.find('\f', start)) {
    Page page;
    std::istringstream lines(text.substr(start, ff - start));
    for (std::string line; std::getline(lines, line);) page.push_back(line);
    read.text.push_back(ComparablePage(page));
    start = ff + 1;
  }
  return read;
}

}  // namespace ft::test
