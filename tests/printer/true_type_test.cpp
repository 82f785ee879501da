// The TrueType program a PDF embeds: cut down to the glyphs shown, still a
// font whose characters map to the same glyphs; and a damaged program is
// refused with a reason, never read outside its bytes.
#include "printer/true_type.h"

#include <gtest/gtest.h>

#include <random>

#include "printer/pdf_resources.h"
#include "tests/support/folder.h"

namespace ft {
namespace {

std::string InstalledFont() {
  for (const ResourcePlace& place : FontPlaces()) {
    std::string bytes = test::ReadFileBytes(place.file);
    if (!bytes.empty()) return bytes;
  }
  return "";
}

TEST(TrueTypeFont, ASubsetIsAFontOfTheSameGlyphsAndMetrics) {
  const std::string bytes = InstalledFont();
  if (bytes.empty()) GTEST_SKIP() << "no monospaced font is installed";
  TrueTypeFont font;
  ASSERT_EQ(font.Read(bytes), "");
  EXPECT_TRUE(font.Metrics().fixedPitch);
  EXPECT_GT(font.Metrics().ascent, 0);
  EXPECT_LT(font.Metrics().descent, 0);
  ShownBytes shown;
  for (unsigned char c : std::string("ADAMS M\xdcLLER \xe7")) shown.set(c);
  const std::string program = font.Subset(shown);
  ASSERT_FALSE(program.empty());
  EXPECT_LT(program.size() * 3, bytes.size());
  TrueTypeFont subset;
  ASSERT_EQ(subset.Read(program), "");
  for (int byte = 0x20; byte < 0x100; ++byte) {
    const auto c = static_cast<unsigned char>(byte);
    EXPECT_EQ(subset.GlyphOf(c), font.GlyphOf(c)) << byte;
    EXPECT_EQ(subset.WidthOf(c), font.WidthOf(c)) << byte;
  }
  // The same glyphs kept again: the program is made alike every time.
  EXPECT_EQ(subset.Subset(shown), program);
}

TEST(TrueTypeFont, ADamagedProgramIsRefusedOrCutWithoutReadingOutsideIt) {
  const std::string bytes = InstalledFont();
  if (bytes.empty()) GTEST_SKIP() << "no monospaced font is installed";
  ShownBytes all;
  all.set();
  std::mt19937 random(20261224);
  int refused = 0;
  for (int trial = 0; trial < 300; ++trial) {
    std::string damaged = bytes;
    // Most of a font's pointers are in its first kilobytes: the table
    // directory, head, hhea, maxp and the character map.
    const std::size_t span = trial % 2 == 0 ? 4096 : damaged.size();
    for (int n = 0; n < 1 + trial % 8; ++n) {
      damaged[random() % span] = static_cast<char>(random());
    }
    if (trial % 10 == 0) damaged.resize(random() % damaged.size());
    TrueTypeFont font;
    const std::string why = font.Read(std::move(damaged));
    if (!why.empty()) {
      ++refused;
      continue;
    }
    font.Subset(all);  // a program or none, never a read outside it
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace ft
