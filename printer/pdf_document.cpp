#include "printer/pdf_document.h"

#include <algorithm>
#include <vector>

#include "printer/job_lines.h"
#include "printer/pdf_metadata.h"
#include "printer/pdf_objects.h"

namespace ft {

namespace {

// A little more than the type size from one baseline to the next, as a
// line printer spaces its lines; a text reader of the PDF then takes the
// distance of two baselines for as many lines as the printer gave.
constexpr float LineSpacing = 1.02f;

// The pages of the page tree's nodes below its root, each node's at most.
constexpr std::size_t PagesOfANode = 256;

// The colour space of the output intent, as its profile names it.
constexpr const char* SrgbName = "(sRGB IEC61966-2.1)";

std::size_t TrimmedLength(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? 0 : last + 1;
}

std::string UnreadableJob(const std::filesystem::path& job) {
  return "PDF: the printout " + job.filename().string() + " cannot be read";
}

std::string Ref(int object) { return std::to_string(object) + " 0 R"; }

// The six capital letters before a subset font's name that tell it from
// another subset of the same font.
std::string SubsetTag(const ShownBytes& shown) {
  std::uint64_t hash = 14695981039346656037ull;
  for (std::size_t byte = 0; byte < shown.size(); ++byte) {
    hash = (hash ^ (shown[byte] ? byte + 1 : 0)) * 1099511628211ull;
  }
  std::string tag;
  for (int i = 0; i < 6; ++i, hash /= 26) tag += static_cast<char>('A' + hash % 26);
  return tag;
}

// A document being written: its pages as they come, the rest at Finish.
class Document {
 public:
  Document(int out, const PdfResources& resources, const PageLayout& layout)
      : objects_(out), resources_(resources), layout_(layout) {
    catalog_ = objects_.Reserve();
    root_ = objects_.Reserve();
    font_ = objects_.Reserve();
    shown_.set(' ');
  }
  bool Failed() const { return objects_.Failed(); }
  void AddLine(std::string_view line);
  void EndPage();
  bool PageOpen() const { return !content_.empty(); }
  std::string Finish(const PdfInfo& info);

 private:
  void WritePageTree();
  std::string WriteFont();
  void WriteCatalog(const PdfInfo& info, int infoObject);

  PdfObjects objects_;
  const PdfResources& resources_;
  PageLayout layout_;
  int catalog_ = 0, root_ = 0, font_ = 0;
  std::string content_;     // of the page being written; empty between pages
  std::vector<int> pages_;  // the page objects, in their order
  std::vector<int> nodes_;  // the page tree's nodes below the root
  ShownBytes shown_;
};

// Shows the line on the page begun, or on a new one, and moves down a line.
void Document::AddLine(std::string_view line) {
  if (content_.empty()) {
    content_ = "BT\n/F1 " + PdfNumber(layout_.fontSize) + " Tf\n" + PdfNumber(layout_.lineSpacing) +
               " TL\n" + PdfNumber(layout_.left) + " " + PdfNumber(layout_.firstBaseline) + " Td\n";
  }
  std::string text = PdfText(line);
  text.resize(TrimmedLength(text));
  for (char& c : text) {
    // A character the font has no glyph for would show its "missing" box.
    if (resources_.font.GlyphOf(static_cast<unsigned char>(c)) == 0) c = '?';
    shown_.set(static_cast<unsigned char>(c));
  }
  if (!text.empty()) content_ += PdfString(text) + " Tj\n";
  content_ += "T*\n";
}

// Writes the page out with its lines; nothing of it stays in memory.
void Document::EndPage() {
  if (content_.empty()) return;
  content_ += "ET\n";
  if (pages_.size() % PagesOfANode == 0) nodes_.push_back(objects_.Reserve());
  const int page = objects_.Reserve();
  const int contents = objects_.Reserve();
  objects_.WriteStream(contents, "/Filter /FlateDecode", Deflated(content_));
  objects_.Write(page, "<</Type /Page /Parent " + Ref(nodes_.back()) + " /MediaBox [0 0 " +
                           PdfNumber(layout_.width) + " " + PdfNumber(layout_.height) +
                           "] /Resources <</Font <</F1 " + Ref(font_) + ">>>> /Contents " +
                           Ref(contents) + ">>");
  pages_.push_back(page);
  content_.clear();
}

void Document::WritePageTree() {
  std::string nodes;
  for (std::size_t n = 0; n < nodes_.size(); ++n) {
    const std::size_t first = n * PagesOfANode;
    const std::size_t end = std::min(pages_.size(), first + PagesOfANode);
    std::string kids;
    for (std::size_t p = first; p < end; ++p) kids += (p > first ? " " : "") + Ref(pages_[p]);
    objects_.Write(nodes_[n], "<</Type /Pages /Parent " + Ref(root_) + " /Kids [" + kids +
                                  "] /Count " + std::to_string(end - first) + ">>");
    nodes += (n > 0 ? " " : "") + Ref(nodes_[n]);
  }
  objects_.Write(
      root_, "<</Type /Pages /Kids [" + nodes + "] /Count " + std::to_string(pages_.size()) + ">>");
}

// The font of the characters shown, its program embedded; why it could
// not be, or empty.
std::string Document::WriteFont() {
  const TrueTypeFont& font = resources_.font;
  const std::string program = font.Subset(shown_);
  if (program.empty()) return "PDF: the font's glyphs are damaged";
  const FontMetrics& m = font.Metrics();
  const std::string name = "/" + SubsetTag(shown_) + "+" + resources_.fontName;
  std::string widths;
  for (int byte = 32; byte < 256; ++byte) {
    widths += (byte > 32 ? " " : "") + PdfNumber(font.WidthOf(static_cast<unsigned char>(byte)));
  }
  const int descriptor = objects_.Reserve();
  const int file = objects_.Reserve();
  objects_.Write(font_, "<</Type /Font /Subtype /TrueType /BaseFont " + name +
                            " /FirstChar 32 /LastChar 255 /Widths [" + widths +
                            "] /Encoding /WinAnsiEncoding /FontDescriptor " + Ref(descriptor) +
                            ">>");
  // Flags: nonsymbolic (32), and fixed pitch (1) when the font says so.
  objects_.Write(descriptor, "<</Type /FontDescriptor /FontName " + name + " /Flags " +
                                 std::to_string(m.fixedPitch ? 33 : 32) + " /FontBBox [" +
                                 std::to_string(m.box[0]) + " " + std::to_string(m.box[1]) + " " +
                                 std::to_string(m.box[2]) + " " + std::to_string(m.box[3]) +
                                 "] /ItalicAngle " + PdfNumber(m.italicAngle) + " /Ascent " +
                                 PdfNumber(m.ascent) + " /Descent " + PdfNumber(m.descent) +
                                 " /CapHeight " + PdfNumber(m.capHeight) +
                                 " /StemV 80 /FontFile2 " + Ref(file) + ">>");
  objects_.WriteStream(file, "/Filter /FlateDecode /Length1 " + std::to_string(program.size()),
                       Deflated(program));
  return "";
}

// The catalog with the XMP metadata and the sRGB output intent, and the
// document information that says the same as the metadata.
void Document::WriteCatalog(const PdfInfo& info, int infoObject) {
  const std::string title = PdfTitle(info.title);
  const int metadata = objects_.Reserve();
  objects_.WriteStream(metadata, "/Type /Metadata /Subtype /XML", XmpPacket(title, info.made));
  const int profile = objects_.Reserve();
  objects_.WriteStream(profile, "/N 3 /Filter /FlateDecode", Deflated(resources_.profile));
  const int intent = objects_.Reserve();
  objects_.Write(intent, std::string("<</Type /OutputIntent /S /GTS_PDFA1") +
                             " /OutputConditionIdentifier " + SrgbName + " /Info " + SrgbName +
                             " /DestOutputProfile " + Ref(profile) + ">>");
  objects_.Write(infoObject, "<</Title " + PdfString(title) + " /Creator " + PdfString(PdfCreator) +
                                 " /CreationDate " + PdfString(PdfDate(info.made)) + ">>");
  objects_.Write(catalog_, "<</Type /Catalog /Pages " + Ref(root_) + " /Metadata " + Ref(metadata) +
                               " /OutputIntents [" + Ref(intent) + "]>>");
}

std::string Document::Finish(const PdfInfo& info) {
  EndPage();
  WritePageTree();
  const std::string cause = WriteFont();
  if (!cause.empty()) return cause;
  const int infoObject = objects_.Reserve();
  WriteCatalog(info, infoObject);
  const int pages = static_cast<int>(pages_.size());
  return objects_.Finish(catalog_, infoObject, DocumentId(PdfTitle(info.title), info.made, pages));
}

}  // namespace

TypeShape ShapeOf(const TrueTypeFont& font) {
  TypeShape type;
  type.advance = font.WidthOf(' ') / 1000;
  type.ascent = font.Metrics().ascent / 1000;
  type.descent = -font.Metrics().descent / 1000;
  return type;
}

PageLayout FitPage(Paper paper, int columns, int rows, const TypeShape& type) {
  PageLayout layout;
  // Letter is 8.5 by 11 inches, A4 210 by 297 millimetres.
  layout.width = paper == Paper::A4 ? 595.276f : 612.0f;
  layout.height = paper == Paper::A4 ? 841.89f : 792.0f;
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  const float across = layout.width - 2 * PageMargin;
  const float down = layout.height - 2 * PageMargin;
  const float tall = LineSpacing * static_cast<float>(rows - 1) + type.ascent + type.descent;
  layout.fontSize = std::min(across / (type.advance * static_cast<float>(columns)), down / tall);
  layout.lineSpacing = LineSpacing * layout.fontSize;
  layout.left = (layout.width - type.advance * layout.fontSize * static_cast<float>(columns)) / 2;
  layout.firstBaseline = layout.height - PageMargin - type.ascent * layout.fontSize;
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

std::string WritePdf(const std::filesystem::path& job, const JobShape& shape, const PdfInfo& info,
                     const PdfResources& resources, int out) {
  JobLines lines(job);
  if (!lines.Opened()) return UnreadableJob(job);
  const TypeShape type = ShapeOf(resources.font);
  Document document(out, resources,
                    FitPage(info.paper, std::max(shape.columns, 80), shape.rows, type));
  std::string line;
  while (!document.Failed() && lines.Next(line)) {
    if (IsFormFeed(line)) {
      document.EndPage();
    } else {
      document.AddLine(line);
    }
  }
  if (lines.Failed()) return UnreadableJob(job);
  return document.Finish(info);
}

}  // namespace ft
