#pragma once
// A print job as a PDF document: one page for each printer page, the lines
// in a monospaced font embedded in the file, sized so that the widest line
// (80 columns at least) and the longest page of the job fit inside the
// margins. The document is made as PDF/A-2b, which archives keep: every
// font embedded, XMP metadata, and an sRGB output intent.
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "printer/pdf_resources.h"

namespace ft {

enum class Paper { Letter, A4 };

// Where the lines go on a page, in points from the bottom left corner.
struct PageLayout {
  float width = 0;  // of the paper
  float height = 0;
  float fontSize = 0;
  float lineSpacing = 0;  // from one baseline to the next
  float left = 0;         // where the first column begins
  float firstBaseline = 0;
};

// Half an inch on each side of the paper.
inline constexpr float PageMargin = 36;

// A monospaced font's character as parts of its type size.
struct TypeShape {
  float advance = 0.6f;  // the width of every character
  float ascent = 0.8f;   // the top of the tallest glyph above the baseline
  float descent = 0.2f;  // the bottom of the lowest below it
};

// The shape of the characters of the font read.
TypeShape ShapeOf(const TrueTypeFont& font);

// The largest type of that shape that fits columns characters across and
// rows lines down inside the margins of paper, the tallest glyph of the
// first line and the lowest of the last included; the lines begin at the
// top margin, the columns centred across.
PageLayout FitPage(Paper paper, int columns, int rows, const TypeShape& type);

// The pages of a job gathered in a file, each line ended by CR LF as the
// printer receives it. The pages are the runs of lines between form-feed
// lines; a run without a line makes no page, so that a job of nothing but
// form feeds has none.
struct JobShape {
  int pages = 0;
  int rows = 0;       // the most lines a page holds, down to its last one not blank
  int columns = 0;    // the widest line, without its trailing blanks
  std::string cause;  // why the job could not be read; empty when it was
};
JobShape MeasureJob(const std::filesystem::path& job);

// A printer line as the font shows it: the bytes are Latin-1, as the data
// files hold them, which WinAnsiEncoding shows as they are from the blank
// to "~" and from 160 on; every other byte, a control character, is shown
// as "?".
std::string PdfText(std::string_view line);

struct PdfInfo {
  Paper paper = Paper::Letter;
  std::string title;
  std::time_t made = 0;  // the creation date
};

// Writes the PDF of the job gathered in the file job, measured as shape,
// on the open descriptor out, each page as soon as its lines are read: the
// font, which holds the glyphs of the characters shown, and the document's
// catalog follow the last page. Returns why it could not; empty when it
// was written whole.
std::string WritePdf(const std::filesystem::path& job, const JobShape& shape, const PdfInfo& info,
                     const PdfResources& resources, int out);

}  // namespace ft
