// A PDF printout keeps as archives ask: its font embedded as a subset that
// draws every Latin-1 letter, XMP metadata that says what the document
// information says, and an sRGB output intent with its profile.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <regex>
#include <sstream>

#include "printer/pdf_printer.h"
#include "storage/fault.h"
#include "tests/support/folder.h"
#include "tests/support/pdf_reading.h"

namespace ft::test {
namespace {

// 24 December 2026, 12:00:05 UTC.
constexpr std::time_t Noon = 1798113605;

bool Installed(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// The PDF file of the lines printed as one job into dir.
std::filesystem::path PrintPdf(const std::filesystem::path& dir,
                               const std::vector<std::string>& lines) {
  PdfPrinter pdf(dir, dir, Paper::Letter, [] { return Noon; });
  pdf.BeginRun("RPTMIND");
  for (const std::string& line : lines) pdf.PrintLine(line);
  pdf.EndJob();
  return pdf.Files().empty() ? std::filesystem::path() : dir / pdf.Files()[0];
}

// The value after "name:" on its line of a tool's report.
std::string Field(const std::string& report, const std::string& name) {
  const std::size_t at = report.find(name + ":");
  if (at == std::string::npos) return "";
  const std::size_t start = report.find_first_not_of(' ', at + name.size() + 1);
  return report.substr(start, report.find('\n', start) - start);
}

// A date of pdfinfo -isodates as XMP writes it: pdfinfo leaves out the
// minutes of an offset of whole hours ("+01" for "+01:00").
std::string XmpForm(std::string date) {
  const std::size_t sign = date.find_last_of("+-");
  if (sign != std::string::npos && sign > 10 && date.size() - sign == 3) date += ":00";
  return date;
}

// The first file of the places that is there.
std::string FirstOf(const std::vector<ResourcePlace>& places) {
  for (const ResourcePlace& place : places) {
    const std::string bytes = ReadFileBytes(place.file);
    if (!bytes.empty()) return bytes;
  }
  return "";
}

// The pixels not white of a page rendered in grey by pdftoppm (a PGM file).
int Ink(const std::string& pgm) {
  std::istringstream header(pgm);
  std::string magic;
  int width = 0, height = 0, top = 0;
  header >> magic >> width >> height >> top;
  const auto start = static_cast<std::size_t>(header.tellg()) + 1;
  const auto size = static_cast<std::size_t>(width * height);
  if (magic != "P5" || pgm.size() < start + size) return -1;
  return static_cast<int>(
      std::count_if(pgm.begin() + static_cast<long>(start), pgm.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 255; }));
}

TEST(PdfArchive, TheFontIsEmbeddedAsASubsetOfTheCharactersShown) {
  if (!Installed("pdffonts")) GTEST_SKIP() << "poppler-utils is not installed";
  TempDir dir;
  const auto file = PrintPdf(dir.path(), {"M\xdcLLER JOS\xc9", "", "   10.50"});
  ASSERT_FALSE(file.empty());
  std::istringstream fonts(RunCommand("pdffonts " + Quote(file.string()) + " 2>&1"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(fonts, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u);  // the heading, its rule, and the one font
  std::istringstream font(lines[2]);
  std::string name, type, encoding, embedded, subset;
  font >> name >> type >> encoding >> embedded >> subset;
  EXPECT_TRUE(std::regex_match(name, std::regex("[A-Z]{6}\\+[A-Za-z0-9-]+"))) << name;
  EXPECT_EQ(type, "TrueType");
  EXPECT_EQ(encoding, "WinAnsi");
  EXPECT_EQ(embedded, "yes");
  EXPECT_EQ(subset, "yes");
  // The outlines of a few letters, not of the whole font.
  EXPECT_LT(ReadFileBytes(file).size() * 4, FirstOf(FontPlaces()).size());
}

TEST(PdfArchive, EveryLatin1CharacterIsDrawnAndTheBlanksAreNot) {
  if (!Installed("pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed";
  TempDir dir;
  std::vector<std::string> lines;  // a page for each character
  std::vector<unsigned char> shown;
  for (int byte = 0x20; byte < 0x100; ++byte) {
    if (byte >= 0x7f && byte < 0xa0) continue;  // control characters, shown as "?"
    shown.push_back(static_cast<unsigned char>(byte));
    lines.emplace_back(1, static_cast<char>(byte));
    lines.push_back("\f");
  }
  const auto file = PrintPdf(dir.path(), lines);
  ASSERT_FALSE(file.empty());
  const int status = std::system(
      ("pdftoppm -gray -r 36 " + Quote(file.string()) + " " + Quote((dir.path() / "page").string()))
          .c_str());
  ASSERT_EQ(status, 0);
  std::vector<std::filesystem::path> pages;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    if (entry.path().extension() == ".pgm") pages.push_back(entry.path());
  }
  std::sort(pages.begin(), pages.end());  // "page-001.pgm" on
  ASSERT_EQ(pages.size(), shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const bool blank = shown[i] == 0x20 || shown[i] == 0xa0;
    const int ink = Ink(ReadFileBytes(pages[i]));
    EXPECT_EQ(ink > 0, !blank) << "character " << static_cast<int>(shown[i]) << ": " << ink;
  }
}

TEST(PdfArchive, MetadataAndOutputIntentSayWhatTheFileIs) {
  if (!PopplerAvailable()) GTEST_SKIP() << "poppler-utils is not installed";
  TempDir dir;
  const auto file = PrintPdf(dir.path(), {"M\xdcLLER JOS\xc9"});
  ASSERT_FALSE(file.empty());
  const std::string title = file.stem().string();  // the report and when it was printed
  const std::string quoted = Quote(file.string());
  const std::string info = RunCommand("pdfinfo -isodates " + quoted + " 2>&1");
  EXPECT_EQ(Field(info, "Title"), title);
  EXPECT_EQ(Field(info, "Creator"), "firetrain");
  EXPECT_EQ(Field(info, "Metadata Stream"), "yes");
  const std::string xmp = RunCommand("pdfinfo -meta " + quoted + " 2>&1");
  for (const std::string& held : {
           "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" + title + "</rdf:li>",
           std::string("<xmp:CreatorTool>firetrain</xmp:CreatorTool>"),
           "<xmp:CreateDate>" + XmpForm(Field(info, "CreationDate")) + "</xmp:CreateDate>",
           std::string("<pdfaid:part>2</pdfaid:part>"),
           std::string("<pdfaid:conformance>B</pdfaid:conformance>"),
       }) {
    EXPECT_NE(xmp.find(held), std::string::npos) << held << "\n" << xmp;
  }
  EXPECT_EQ(xmp.rfind("<?xpacket begin=", 0), 0u) << xmp;
  // The output intent names the profile, whose stream holds it as it was
  // installed.
  const std::string bytes = ReadFileBytes(file);
  EXPECT_EQ(bytes.substr(0, 10), "%PDF-1.7\n%");
  EXPECT_NE(bytes.find("/OutputIntents ["), std::string::npos);
  const std::smatch intent = [&] {
    std::smatch m;
    std::regex_search(bytes, m, std::regex("/S /GTS_PDFA1 [^>]*/DestOutputProfile (\\d+) 0 R"));
    return m;
  }();
  ASSERT_FALSE(intent.empty());
  const std::string object =
      "\n" + intent[1].str() + " 0 obj\n<</N 3 /Filter /FlateDecode /Length ";
  const std::size_t at = bytes.find(object);
  ASSERT_NE(at, std::string::npos);
  const std::size_t length = std::stoul(bytes.substr(at + object.size()));
  const std::size_t data = bytes.find(">>\nstream\n", at) + 10;
  const std::string profile = FirstOf(ProfilePlaces());
  std::string inflated(profile.size(), '\0');
  uLongf size = static_cast<uLongf>(inflated.size());
  ASSERT_EQ(
      uncompress(reinterpret_cast<Bytef*>(inflated.data()), &size,
                 reinterpret_cast<const Bytef*>(bytes.data() + data), static_cast<uLong>(length)),
      Z_OK);
  EXPECT_EQ(inflated, profile);
}

// A font that is not installed, or is damaged, is told as such; the
// printout is kept, and no PDF is made.
TEST(PdfArchive, AMissingOrDamagedFontIsToldAndThePrintoutKept) {
  const std::string font = FirstOf(FontPlaces());
  std::string outside = font;
  if (outside.size() > 24) outside.replace(20, 4, "\x7f\xff\xff\xff");  // a table's offset
  const struct {
    const char* what;
    std::string bytes;  // of the font file; none for no file
    const char* cause;
  } cases[] = {
      {"no font", "", "PDF: no font: install fonts-dejavu-core"},
      {"not a font", "<html>not a font</html>",
       "PDF: the font FONT.ttf is damaged: it is not TrueType"},
      {"cut short", font.substr(0, 20), "PDF: the font FONT.ttf is damaged: it is cut short"},
      {"a table outside", outside, "PDF: the font FONT.ttf is damaged: a table lies outside it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (font.empty() && !c.bytes.empty()) continue;  // made from the installed font
    TempDir dir;
    if (!c.bytes.empty()) WriteFileBytes(dir.path() / "FONT.ttf", c.bytes);
    PdfPrinter pdf(dir.path(), dir.path(), Paper::A4, [] { return Noon; },
                   {{dir.path() / "FONT.ttf", "fonts-dejavu-core"}});
    pdf.BeginRun("RPTMIND");
    pdf.PrintLine("ADAMS");
    std::string cause, kept;
    try {
      pdf.EndJob();
    } catch (const PrinterFault& fault) {
      cause = fault.what();
      kept = fault.KeptFile();
    }
    EXPECT_EQ(cause, c.cause);
    EXPECT_EQ(kept, "PRINTER-RPTMIND-001.TXT");
    EXPECT_EQ(ReadFileBytes(dir.path() / kept), "ADAMS\r\n");
    EXPECT_FALSE(pdf.Printed());
  }
}

}  // namespace
}  // namespace ft::test
