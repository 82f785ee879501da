#include "printer/pdf_document.h"

#include <hpdf.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>

#include "storage/fault.h"
#include "storage/input_file.h"

namespace ft {

namespace {

// Courier's characters are all 0.6 of the type size wide.
constexpr float CharacterWidth = 0.6f;
// A little more than the type size from one baseline to the next, as a
// line printer spaces its lines; a text reader of the PDF then takes the
// distance of two baselines for as many lines as the printer gave.
constexpr float LineSpacing = 1.02f;
// The top of the tallest character above its baseline, as part of the size.
constexpr float Ascent = 0.8f;

// Reads the lines of a gathered job, each ended by CR LF. A line feed
// without a carriage return before it stays inside the line; text after
// the last line feed is a line of its own.
class JobLines {
 public:
  explicit JobLines(const std::filesystem::path& job) {
    try {
      in_ = InputFile::Open(job);
    } catch (const FileFault&) {
      in_.reset();
    }
  }
  bool Opened() const { return in_.has_value(); }
  bool Failed() const { return failed_; }
  bool Next(std::string& line) {
    line.clear();
    std::string piece;
    bool any = false;
    for (;;) {
      bool ended = false;  // by a line feed
      if (!NextPiece(piece, ended)) return any;
      any = true;
      if (!ended) {  // text after the last line feed
        line += piece;
        return true;
      }
      if (!piece.empty() && piece.back() == '\r') {
        piece.pop_back();
        line += piece;
        return true;
      }
      line += piece;  // a line feed inside the text of a line
      line += '\n';
    }
  }

 private:
  static constexpr std::size_t ReadSize = 64 * 1024;

  // The bytes up to the next line feed, which is taken but not kept; false
  // when nothing is left.
  bool NextPiece(std::string& piece, bool& ended) {
    piece.clear();
    bool any = false;
    for (;;) {
      if (at_ == buffer_.size() && !Fill()) return any;
      any = true;
      const std::size_t feed = buffer_.find('\n', at_);
      const std::size_t end = feed == std::string::npos ? buffer_.size() : feed;
      piece.append(buffer_, at_, end - at_);
      if (feed != std::string::npos) {
        at_ = feed + 1;
        ended = true;
        return true;
      }
      at_ = buffer_.size();
    }
  }

  // Reads the next bytes of the job; false at its end or on a read error.
  bool Fill() {
    if (!in_ || failed_) return false;
    try {
      in_->ReadAt(offset_, ReadSize, buffer_);
    } catch (const FileFault&) {
      failed_ = true;
      buffer_.clear();
    }
    at_ = 0;
    offset_ += static_cast<std::int64_t>(buffer_.size());
    return !buffer_.empty();
  }

  std::optional<InputFile> in_;
  std::string buffer_;
  std::size_t at_ = 0;
  std::int64_t offset_ = 0;
  bool failed_ = false;
};

bool IsFormFeed(const std::string& line) { return line.size() == 1 && line[0] == '\f'; }

std::size_t TrimmedLength(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? 0 : last + 1;
}

// The first error the library reported while the document was made.
struct LibraryErrors {
  HPDF_STATUS error = HPDF_OK;
  HPDF_STATUS detail = HPDF_OK;
};

void OnLibraryError(HPDF_STATUS error, HPDF_STATUS detail, void* data) {
  auto* errors = static_cast<LibraryErrors*>(data);
  // The end of the saved document is reported as an error too.
  if (error == HPDF_STREAM_EOF || errors->error != HPDF_OK) return;
  errors->error = error;
  errors->detail = detail;
}

std::string LibraryCause(const LibraryErrors& errors) {
  char text[64];
  std::snprintf(text, sizeof text, "PDF: the PDF library failed (error %04X, %u)",
                static_cast<unsigned>(errors.error), static_cast<unsigned>(errors.detail));
  return text;
}

std::string UnreadableJob(const std::filesystem::path& job) {
  return "PDF: the printout " + job.filename().string() + " cannot be read";
}

using Document = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)>;

HPDF_Date DateOf(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  HPDF_Date date{};
  date.year = local.tm_year + 1900;
  date.month = local.tm_mon + 1;
  date.day = local.tm_mday;
  date.hour = local.tm_hour;
  date.minutes = local.tm_min;
  date.seconds = std::min(local.tm_sec, 59);
  const long offset = local.tm_gmtoff / 60;  // minutes east of UTC
  date.ind = offset == 0 ? 'Z' : offset > 0 ? '+' : '-';
  date.off_hour = static_cast<HPDF_INT>(std::labs(offset) / 60 % 24);
  date.off_minutes = static_cast<HPDF_INT>(std::labs(offset) % 60);
  return date;
}

// A new document of info, its font Courier; why it could not be made, or
// empty.
std::string StartDocument(Document& doc, LibraryErrors& errors, const PdfInfo& info,
                          HPDF_Font& font) {
  doc.reset(HPDF_New(OnLibraryError, &errors));
  if (!doc) return "PDF: the PDF library has no memory";
  HPDF_Doc d = doc.get();
  HPDF_SetCompressionMode(d, HPDF_COMP_ALL);
  HPDF_SetInfoAttr(d, HPDF_INFO_CREATOR, "firetrain");
  HPDF_SetInfoAttr(d, HPDF_INFO_TITLE, info.title.c_str());
  HPDF_SetInfoDateAttr(d, HPDF_INFO_CREATION_DATE, DateOf(info.made));
  font = HPDF_GetFont(d, "Courier", "WinAnsiEncoding");
  if (font == nullptr) return LibraryCause(errors);
  return "";
}

// A new page of the layout, its text begun at the first baseline; none
// when the library cannot add one.
HPDF_Page StartPage(HPDF_Doc d, HPDF_Font font, const PageLayout& layout) {
  HPDF_Page page = HPDF_AddPage(d);
  if (page == nullptr) return nullptr;
  HPDF_Page_SetWidth(page, layout.width);
  HPDF_Page_SetHeight(page, layout.height);
  HPDF_Page_BeginText(page);
  HPDF_Page_SetFontAndSize(page, font, layout.fontSize);
  HPDF_Page_SetTextLeading(page, layout.lineSpacing);
  HPDF_Page_MoveTextPos(page, layout.left, layout.firstBaseline);
  return page;
}

// Shows the lines of the job on pages of their own between the form feeds,
// until the lines end or the library reports an error.
void WritePages(HPDF_Doc d, HPDF_Font font, const PageLayout& layout, JobLines& lines,
                const LibraryErrors& errors) {
  std::string line;
  HPDF_Page page = nullptr;  // the page being written; none after a form feed
  while (errors.error == HPDF_OK && lines.Next(line)) {
    if (IsFormFeed(line)) {
      if (page != nullptr) HPDF_Page_EndText(page);
      page = nullptr;
      continue;
    }
    if (page == nullptr) {
      page = StartPage(d, font, layout);
      if (page == nullptr) break;
    }
    std::string text = PdfText(line);
    text.resize(TrimmedLength(text));
    if (!text.empty()) HPDF_Page_ShowText(page, text.c_str());
    HPDF_Page_MoveToNextLine(page);
  }
  if (page != nullptr) HPDF_Page_EndText(page);
}

}  // namespace

PageLayout FitPage(Paper paper, int columns, int rows) {
  PageLayout layout;
  // Letter is 8.5 by 11 inches, A4 210 by 297 millimetres.
  layout.width = paper == Paper::A4 ? 595.276f : 612.0f;
  layout.height = paper == Paper::A4 ? 841.89f : 792.0f;
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  const float across = layout.width - 2 * PageMargin;
  const float down = layout.height - 2 * PageMargin;
  layout.fontSize = std::min(across / (CharacterWidth * static_cast<float>(columns)),
                             down / (LineSpacing * static_cast<float>(rows)));
  layout.lineSpacing = LineSpacing * layout.fontSize;
  layout.left = (layout.width - CharacterWidth * layout.fontSize * static_cast<float>(columns)) / 2;
  layout.firstBaseline = layout.height - PageMargin - Ascent * layout.fontSize;
  return layout;
}

JobShape MeasureJob(const std::filesystem::path& job) {
  JobShape shape;
  JobLines lines(job);
  if (!lines.Opened()) {
    shape.cause = UnreadableJob(job);
    return shape;
  }
  std::string line;
  bool pageOpen = false;
  int row = 0;
  while (lines.Next(line)) {
    if (IsFormFeed(line)) {
      pageOpen = false;
      continue;
    }
    if (!pageOpen) {
      pageOpen = true;
      ++shape.pages;
      row = 0;
    }
    ++row;
    const std::size_t length = TrimmedLength(line);
    if (length > 0) {
      shape.rows = std::max(shape.rows, row);
      shape.columns = std::max(shape.columns, static_cast<int>(length));
    }
  }
  if (lines.Failed()) shape.cause = UnreadableJob(job);
  return shape;
}

std::string PdfText(std::string_view line) {
  std::string text(line);
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || (byte >= 0x7f && byte < 0xa0)) c = '?';
  }
  return text;
}

struct PdfDocument::State {
  LibraryErrors errors;
  Document doc{nullptr, &HPDF_Free};
};

PdfDocument::PdfDocument() : state_(std::make_unique<State>()) {}

PdfDocument::~PdfDocument() = default;

std::string PdfDocument::Make(const std::filesystem::path& job, const JobShape& shape,
                              const PdfInfo& info) {
  LibraryErrors& errors = state_->errors;
  HPDF_Font font = nullptr;
  const std::string started = StartDocument(state_->doc, errors, info, font);
  if (!started.empty()) return started;
  const PageLayout layout = FitPage(info.paper, std::max(shape.columns, 80), shape.rows);
  JobLines lines(job);
  if (!lines.Opened()) return UnreadableJob(job);
  WritePages(state_->doc.get(), font, layout, lines, errors);
  if (lines.Failed()) return UnreadableJob(job);
  if (errors.error != HPDF_OK) return LibraryCause(errors);
  if (HPDF_SaveToStream(state_->doc.get()) != HPDF_OK) return LibraryCause(errors);
  return "";
}

std::string PdfDocument::WriteTo(int out) {
  HPDF_Doc d = state_->doc.get();
  if (d == nullptr) return "PDF: nothing was made";
  HPDF_ResetStream(d);
  for (;;) {
    HPDF_BYTE buffer[65536];
    HPDF_UINT32 size = sizeof buffer;
    const HPDF_STATUS status = HPDF_ReadFromStream(d, buffer, &size);
    if (status != HPDF_OK && status != HPDF_STREAM_EOF) return LibraryCause(state_->errors);
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n = ::write(out, buffer + done, size - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return std::string("PDF: ") + std::strerror(n < 0 ? errno : EIO);
      done += static_cast<std::size_t>(n);
    }
    if (status == HPDF_STREAM_EOF || size == 0) return "";
  }
}

}  // namespace ft
