#pragma once
// A print job as a PDF document: one page for each printer page, the lines
// in Courier, one of the standard PDF fonts that a reader has without
// embedding, sized so that the widest line (80 columns at least) and the
// longest page of the job fit inside the margins.
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace ft {

enum class Paper { Letter, A4 };

// Where the lines go on a page, in points from the bottom left corner.
struct PageLayout {
  float width = 0;  // of the paper
  float height = 0;
  float fontSize = 0;     // a character is 0.6 of it wide
  float lineSpacing = 0;  // from one baseline to the next
  float left = 0;         // where the first column begins
  float firstBaseline = 0;
};

// Half an inch on each side of the paper.
inline constexpr float PageMargin = 36;

// The largest type that fits columns characters across and rows lines down
// inside the margins of paper; the lines begin at the top margin, the
// columns centred across.
PageLayout FitPage(Paper paper, int columns, int rows);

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
// files hold them, which the font's WinAnsiEncoding shows as they are from
// the blank to "~" and from 160 on; every other byte, a control character,
// is shown as "?".
std::string PdfText(std::string_view line);

struct PdfInfo {
  Paper paper = Paper::Letter;
  std::string title;
  std::time_t made = 0;  // the creation date
};

// The PDF of a print job, held until it is written.
class PdfDocument {
 public:
  PdfDocument();
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;
  // Makes the PDF of the job gathered in the file job, measured as shape.
  // Returns why it could not; empty when it was made.
  std::string Make(const std::filesystem::path& job, const JobShape& shape, const PdfInfo& info);
  // Writes the PDF made on the open descriptor out, as it is taken from
  // the library. Returns why it could not; empty when it was written.
  std::string WriteTo(int out);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace ft
