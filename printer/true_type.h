#pragma once
// A TrueType font program as a PDF embeds it for lines of Latin-1 text:
// the glyph of each character, the metrics a PDF font dictionary states,
// and the program cut down to the glyphs a document shows. The glyphs not
// shown keep their numbers with no outline, so that the font's own
// character map (cmap) and widths (hmtx) stay valid as they are.
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

namespace ft {

// The Latin-1 bytes a document shows, each a character of the font.
using ShownBytes = std::bitset<256>;

// In thousandths of the type size, as a PDF font descriptor states them.
struct FontMetrics {
  float unitsPerEm = 1000;
  float ascent = 0;     // the top of the tallest glyph above the baseline
  float descent = 0;    // the bottom of the lowest below it, negative
  float capHeight = 0;  // the top of the capital letters
  float italicAngle = 0;
  bool fixedPitch = false;
  int box[4] = {0, 0, 0, 0};  // the bounding box of all glyphs
};

class TrueTypeFont {
 public:
  // Reads a font program; why it cannot be embedded for Latin-1 text
  // ("no Windows Unicode cmap"), or empty when it can.
  std::string Read(std::string bytes);
  const FontMetrics& Metrics() const { return metrics_; }
  // The glyph a PDF reader shows for the byte in WinAnsiEncoding; 0 (the
  // font's "missing" glyph) for a byte that is no character there.
  std::uint16_t GlyphOf(unsigned char byte) const { return glyphs_[byte]; }
  // The width of the byte's glyph in thousandths of the type size.
  float WidthOf(unsigned char byte) const;
  // The font program holding the glyphs of the bytes shown (and the
  // missing glyph, and the parts of composite glyphs), all others empty;
  // empty when the glyphs of the program read are damaged.
  std::string Subset(const ShownBytes& shown) const;

 private:
  struct Table {
    std::string tag;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };
  const Table* Find(const std::string& tag) const;
  const Table& Need(const std::string& tag) const;
  std::uint16_t CharacterGlyph(std::uint32_t offset, std::uint16_t code) const;
  void FindGlyphs();
  void ReadMetrics();
  std::vector<bool> KeptGlyphs(const ShownBytes& shown) const;
  std::uint32_t GlyphStart(std::uint16_t glyph) const;
  std::string SubsetProgram(const ShownBytes& shown) const;
  std::string SubsetGlyphs(const std::vector<bool>& kept, std::string& loca) const;

  std::string bytes_;
  std::vector<Table> tables_;
  std::uint16_t glyphCount_ = 0;
  std::uint16_t horizontalMetrics_ = 0;  // the glyphs with a width of their own
  bool longOffsets_ = false;             // of loca
  std::uint16_t glyphs_[256] = {};
  FontMetrics metrics_;
};

}  // namespace ft
