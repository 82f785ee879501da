/*
 * Reads a TrueType font held in memory and cuts it down to the glyphs of the bytes shown. Read
 * fills the table directory, then the metrics, then the glyph of each byte; that order matters,
 * since the metrics need the directory and the glyph lookup needs the glyph count. Subset collects
 * the glyphs to keep, copies them under their old numbers and builds a new font program round
 * them. A fault in the font travels as BadFont up to Read, which returns its text, or to Subset,
 * which returns an empty string.
 */
#include "printer/true_type.h"

#include <algorithm>
#include <map>

namespace ft {

namespace {

// A font program that is cut short or points outside itself.
struct BadFont {
  std::string why;
};

std::uint32_t Read(const std::string& bytes, std::size_t at, int size) {
  if (at + static_cast<std::size_t>(size) > bytes.size()) throw BadFont{"it is cut short"};
  std::uint32_t value = 0;
  // Big-endian, as TrueType stores its numbers: the bytes 01 02 give 0x0102.
  for (int i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}
std::uint16_t U16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(Read(bytes, at, 2));
}
std::int16_t I16(const std::string& bytes, std::size_t at) {
  return static_cast<std::int16_t>(U16(bytes, at));
}
std::uint32_t U32(const std::string& bytes, std::size_t at) { return Read(bytes, at, 4); }

void Put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value >> 8 & 0xff);
  out += static_cast<char>(value & 0xff);
}
void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value >> 16);
  Put16(out, value & 0xffff);
}
// Overwrites four bytes that must already be in out; it does not lengthen it.
void Set32(std::string& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>(value >> (24 - 8 * i) & 0xff);
}

// The sum of a table as big-endian 32-bit words, padded with zeros.
std::uint32_t CheckSum(const std::string& data) {
  std::uint32_t sum = 0;
  for (std::size_t at = 0; at < data.size(); at += 4) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      // Bytes past the end count as zero, so a table of 5 bytes is summed as two words.
      const auto byte = at + i < data.size() ? static_cast<unsigned char>(data[at + i]) : 0u;
      word = word << 8 | byte;
    }
    // Unsigned, so the sum wraps at 32 bits, as the font format defines it.
    sum += word;
  }
  return sum;
}

// The character WinAnsiEncoding gives a byte, as a Unicode code: Latin-1
// from the blank to "~" and from 160 on; 0 for none.
std::uint16_t CharacterOf(unsigned char byte) {
  if (byte >= 0x20 && byte < 0x7f) return byte;
  if (byte >= 0xa0) return byte;
  return 0;
}

// A reader may take WinAnsi 160 for the blank and 173 for the hyphen, as
// the encoding names them, rather than as Latin-1's own characters.
std::uint16_t SecondCharacterOf(unsigned char byte) {
  if (byte == 0xa0) return 0x20;
  if (byte == 0xad) return 0x2d;
  return 0;
}

// The tables a PDF reader uses to show the glyphs; the others (names,
// kerning, glyph substitution) are left out of the embedded program.
constexpr const char* KeptTables[] = {"OS/2", "cmap", "cvt ", "fpgm", "head",
                                      "hhea", "hmtx", "maxp", "prep"};

}  // namespace

// The pointer leads into tables_ and holds only until the next Read, which clears them.
const TrueTypeFont::Table* TrueTypeFont::Find(const std::string& tag) const {
  for (const Table& table : tables_) {
    if (table.tag == tag) return &table;
  }
  return nullptr;
}

const TrueTypeFont::Table& TrueTypeFont::Need(const std::string& tag) const {
  const Table* table = Find(tag);
  if (table == nullptr) throw BadFont{"it has no " + tag + " table"};
  return *table;
}

std::string TrueTypeFont::Read(std::string bytes) {
  // The bytes stay here even when reading fails, so the returned reason must be looked at before
  // the font is used.
  bytes_ = std::move(bytes);
  tables_.clear();
  try {
    const std::uint32_t version = U32(bytes_, 0);
    if (version != 0x00010000 && version != 0x74727565) throw BadFont{"it is not TrueType"};
    const std::uint16_t count = U16(bytes_, 4);
    for (std::uint16_t i = 0; i < count; ++i) {
      // A header of 12 bytes, then 16 for each table: tag, check sum, offset, length. Entry 2
      // starts at 44.
      const std::size_t entry = 12 + 16 * static_cast<std::size_t>(i);
      // Read first: when the last field lies inside the bytes the whole entry does, and the substr
      // below gets all four characters of the tag.
      const std::uint32_t length = U32(bytes_, entry + 12);  // the entry's last field
      Table table{bytes_.substr(entry, 4), U32(bytes_, entry + 8), length};
      // Added in 64 bits; in 32, offset 0xFFFFFFF0 and length 0x20 would wrap to 0x10 and pass.
      if (std::uint64_t{table.offset} + table.length > bytes_.size()) {
        throw BadFont{"a table lies outside it"};
      }
      tables_.push_back(table);
    }
    ReadMetrics();
    FindGlyphs();
  } catch (const BadFont& bad) {
    return bad.why;
  }
  return "";
}

void TrueTypeFont::ReadMetrics() {
  const Table& head = Need("head");
  const float units = U16(bytes_, head.offset + 18);
  if (units < 16) throw BadFont{"its units per em are wrong"};
  // Metrics are kept in thousandths of the em, as PDF counts them: with 2048 units to the em, 1024
  // becomes 500.
  const auto scaled = [units](float value) { return value * 1000 / units; };
  metrics_.unitsPerEm = units;
  for (int i = 0; i < 4; ++i) {
    metrics_.box[i] = static_cast<int>(scaled(I16(bytes_, head.offset + 36 + 2 * i)));
  }
  longOffsets_ = I16(bytes_, head.offset + 50) == 1;
  glyphCount_ = U16(bytes_, Need("maxp").offset + 4);
  const Table& hhea = Need("hhea");
  metrics_.ascent = scaled(I16(bytes_, hhea.offset + 4));
  metrics_.descent = scaled(I16(bytes_, hhea.offset + 6));
  horizontalMetrics_ = U16(bytes_, hhea.offset + 34);
  const Table& hmtx = Need("hmtx");
  // Each entry is an advance and a side bearing, 4 bytes together. Zero entries are refused
  // because WidthOf takes the last one as horizontalMetrics_ - 1.
  if (horizontalMetrics_ == 0 || hmtx.length < 4u * horizontalMetrics_) {
    throw BadFont{"its widths are cut short"};
  }
  const Table& loca = Need("loca");
  // There is one offset more than there are glyphs, since a glyph ends where the next one starts:
  // 100 glyphs with short offsets need 202 bytes.
  if (loca.length < (glyphCount_ + 1u) * (longOffsets_ ? 4u : 2u)) {
    throw BadFont{"its glyph offsets are cut short"};
  }
  // Looked up only so that a font without outlines is refused here and not first in Subset.
  Need("glyf");
  // Stands when the OS/2 table is missing, too short or below version 2, where the cap height came
  // in.
  metrics_.capHeight = metrics_.ascent;
  if (const Table* os2 = Find("OS/2");
      os2 != nullptr && os2->length >= 90 && U16(bytes_, os2->offset) >= 2) {
    metrics_.capHeight = scaled(I16(bytes_, os2->offset + 88));
  }
  if (const Table* post = Find("post"); post != nullptr && post->length >= 16) {
    // Signed fixed point with 16 bits of fraction: 0xFFF40000 is -12 degrees.
    metrics_.italicAngle =
        static_cast<float>(static_cast<std::int32_t>(U32(bytes_, post->offset + 4))) / 65536;
    metrics_.fixedPitch = U32(bytes_, post->offset + 12) != 0;
  }
}

// The glyph of code in the format 4 character map at offset; 0 for none.
std::uint16_t TrueTypeFont::CharacterGlyph(std::uint32_t offset, std::uint16_t code) const {
  // Twice the number of segments, which is the size in bytes of each of four parallel arrays. With
  // 3 segments it is 6: the ends lie at 14, the starts at 22 after two spare bytes, the deltas at
  // 28 and the ranges at 34.
  const std::size_t segments2 = U16(bytes_, offset + 6);
  const std::size_t ends = offset + 14;
  for (std::size_t s = 0; s < segments2; s += 2) {
    // Segments are sorted by their end, so the first that does not end before code is the only one
    // that can hold it.
    if (code > U16(bytes_, ends + s)) continue;
    const std::uint16_t start = U16(bytes_, ends + segments2 + 2 + s);
    if (code < start) return 0;
    const std::uint16_t delta = U16(bytes_, ends + 2 * segments2 + 2 + s);
    const std::size_t rangeAt = ends + 3 * segments2 + 2 + s;
    const std::uint16_t range = U16(bytes_, rangeAt);
    std::uint16_t glyph = code;
    if (range != 0) {
      // A range offset counts from its own place in the font, and leads to two bytes for each
      // character of the segment.
      glyph = U16(bytes_, rangeAt + range + 2 * static_cast<std::size_t>(code - start));
      if (glyph == 0) return 0;
    }
    // The sum wraps at 16 bits, which lets a delta be negative: code 65 with delta 0xFFC3 gives
    // glyph 4.
    glyph = static_cast<std::uint16_t>(glyph + delta);
    return glyph < glyphCount_ ? glyph : 0;
  }
  return 0;
}

// The glyph of each Latin-1 character through the Windows Unicode cmap,
// the one a PDF reader uses for a TrueType font of WinAnsiEncoding.
void TrueTypeFont::FindGlyphs() {
  const Table& cmap = Need("cmap");
  const std::uint16_t count = U16(bytes_, cmap.offset + 2);
  std::uint32_t map = 0;
  for (std::uint16_t i = 0; i < count && map == 0; ++i) {
    const std::size_t record = cmap.offset + 4 + 8 * static_cast<std::size_t>(i);
    // Platform 3 with encoding 1 is Windows Unicode; such a record in a format other than 4 is
    // passed over and the search goes on.
    if (U16(bytes_, record) != 3 || U16(bytes_, record + 2) != 1) continue;
    const std::uint32_t at = cmap.offset + U32(bytes_, record + 4);
    if (U16(bytes_, at) == 4) map = at;
  }
  if (map == 0) throw BadFont{"it has no Windows Unicode cmap"};
  for (int byte = 0; byte < 256; ++byte) {
    const std::uint16_t code = CharacterOf(static_cast<unsigned char>(byte));
    glyphs_[byte] = code == 0 ? 0 : CharacterGlyph(map, code);
  }
  if (GlyphOf(' ') == 0 || GlyphOf('?') == 0) throw BadFont{"it has no blank or \"?\""};
}

float TrueTypeFont::WidthOf(unsigned char byte) const {
  // Glyphs past the last entry share its advance; a fixed-pitch font may hold just one entry for
  // them all.
  const std::uint16_t glyph = std::min<std::uint16_t>(glyphs_[byte], horizontalMetrics_ - 1);
  return static_cast<float>(U16(bytes_, Need("hmtx").offset + 4 * std::size_t{glyph})) * 1000 /
         metrics_.unitsPerEm;
}

// Counted from the start of the glyf table. Short offsets are stored halved, so 150 means byte
// 300. The glyph may be glyphCount_ itself, whose entry is the end of the last glyph.
std::uint32_t TrueTypeFont::GlyphStart(std::uint16_t glyph) const {
  const std::uint32_t loca = Need("loca").offset;
  return longOffsets_ ? U32(bytes_, loca + 4 * std::size_t{glyph})
                      : 2 * std::uint32_t{U16(bytes_, loca + 2 * std::size_t{glyph})};
}

// The glyphs of the shown bytes, glyph 0, and every glyph a kept composite
// glyph is made of.
std::vector<bool> TrueTypeFont::KeptGlyphs(const ShownBytes& shown) const {
  std::vector<bool> kept(glyphCount_, false);
  std::vector<std::uint16_t> pending{0};
  for (int byte = 0; byte < 256; ++byte) {
    if (!shown[static_cast<std::size_t>(byte)]) continue;
    pending.push_back(glyphs_[byte]);
    if (const std::uint16_t second = SecondCharacterOf(static_cast<unsigned char>(byte))) {
      pending.push_back(glyphs_[second]);
    }
  }
  const std::uint32_t glyf = Need("glyf").offset;
  while (!pending.empty()) {
    const std::uint16_t glyph = pending.back();
    pending.pop_back();
    // Skipping glyphs already kept also ends the walk when composites name each other in a ring.
    if (glyph >= glyphCount_ || kept[glyph]) continue;
    kept[glyph] = true;
    const std::uint32_t start = GlyphStart(glyph);
    // An empty glyph starts where the next does, and fewer than 10 bytes cannot hold a glyph
    // header. A negative contour count marks a composite.
    if (GlyphStart(static_cast<std::uint16_t>(glyph + 1)) - start < 10 ||
        I16(bytes_, glyf + start) >= 0) {
      continue;  // empty, or simple: drawn by its own contours
    }
    std::size_t at = glyf + start + 10;
    // Flag 0x20 says that another part follows; it is set at first to enter the loop.
    for (std::uint16_t flags = 0x20; (flags & 0x20) != 0;) {
      flags = U16(bytes_, at);
      pending.push_back(U16(bytes_, at + 2));
      // Flags and glyph number take 4 bytes, the placement 4 as words or 2 as bytes; then comes a
      // scale of 2, 4 or 8 bytes, or none. Flags 0x21 move on by 8.
      at += 4 + ((flags & 0x01) != 0 ? 4 : 2);
      at += (flags & 0x08) != 0 ? 2 : (flags & 0x40) != 0 ? 4 : (flags & 0x80) != 0 ? 8 : 0;
    }
  }
  return kept;
}

// The glyf table of the kept glyphs, and their offsets into loca.
std::string TrueTypeFont::SubsetGlyphs(const std::vector<bool>& kept, std::string& loca) const {
  const Table& glyf = Need("glyf");
  std::string glyphs;
  loca.clear();
  // Runs one past the last glyph to write the closing offset. A dropped glyph gets the same offset
  // as its successor and so is empty; as no number changes, cmap, hmtx and the composites'
  // references stay valid.
  for (std::uint16_t glyph = 0; glyph <= glyphCount_; ++glyph) {
    if (longOffsets_) {
      Put32(loca, static_cast<std::uint32_t>(glyphs.size()));
    } else {
      Put16(loca, static_cast<std::uint32_t>(glyphs.size() / 2));
    }
    if (glyph == glyphCount_ || !kept[glyph]) continue;
    const std::uint32_t start = GlyphStart(glyph);
    const std::uint32_t end = GlyphStart(static_cast<std::uint16_t>(glyph + 1));
    if (end < start || std::uint64_t{end} > glyf.length) throw BadFont{"a glyph lies outside it"};
    glyphs.append(bytes_, glyf.offset + start, end - start);
    // Padding to four keeps each offset even, so that halving it loses nothing: 14 bytes become
    // 16, stored as 8.
    glyphs.resize((glyphs.size() + 3) / 4 * 4, '\0');
  }
  return glyphs;
}

std::string TrueTypeFont::Subset(const ShownBytes& shown) const {
  try {
    return SubsetProgram(shown);
  } catch (const BadFont&) {
    return "";
  }
}

std::string TrueTypeFont::SubsetProgram(const ShownBytes& shown) const {
  std::map<std::string, std::string> tables;  // in the order of their tags
  for (const char* tag : KeptTables) {
    if (const Table* table = Find(tag)) tables[tag] = bytes_.substr(table->offset, table->length);
  }
  // SubsetGlyphs fills the loca entry in place; a std::map keeps references good while other
  // entries are added.
  tables["glyf"] = SubsetGlyphs(KeptGlyphs(shown), tables["loca"]);
  Set32(tables["head"], 8, 0);  // the whole font's check sum, set below
  const auto count = static_cast<std::uint16_t>(tables.size());
  std::uint16_t power = 1;
  std::uint16_t selector = 0;
  // Finds the largest power of two not above count, for the directory's search fields: 11 tables
  // give power 8, selector 3, then 128 and 48.
  while (power * 2 <= count) {
    power = static_cast<std::uint16_t>(power * 2);
    ++selector;
  }
  std::string font;
  Put32(font, 0x00010000);
  Put16(font, count);
  Put16(font, 16u * power);
  Put16(font, selector);
  Put16(font, 16u * count - 16u * power);
  std::string body;
  std::size_t headAt = 0;
  // Table offsets count from the start of the font, so the directory's size comes first: 188 bytes
  // for 11 tables.
  const std::size_t bodyAt = 12 + 16 * std::size_t{count};
  for (auto& [tag, data] : tables) {
    if (tag == "head") headAt = bodyAt + body.size();
    font += tag;
    Put32(font, CheckSum(data));
    Put32(font, static_cast<std::uint32_t>(bodyAt + body.size()));
    // The length leaves out the padding added to the body below.
    Put32(font, static_cast<std::uint32_t>(data.size()));
    body += data;
    body.resize((body.size() + 3) / 4 * 4, '\0');
  }
  font += body;
  // Summed while the field is still zero, so that the finished font adds up to the constant, as
  // the format asks.
  Set32(font, headAt + 8, 0xB1B0AFBAu - CheckSum(font));
  return font;
}

}  // namespace ft
