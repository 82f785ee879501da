// The Latin-1 of the data files and the UTF-8 of the files the tools read
// and write.
#include "toolkit/latin1.h"

#include <gtest/gtest.h>

#include <string>

namespace ft {
namespace {

TEST(ToolLatin1, EveryByteGoesToUtf8AndBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string utf8 = Latin1ToUtf8(all);
  EXPECT_EQ(utf8.size(), 128u + 2 * 128u);
  EXPECT_TRUE(IsUtf8(utf8));
  const Latin1Text back = ToLatin1(utf8);
  EXPECT_FALSE(back.beyond);
  EXPECT_EQ(back.text, all);
  EXPECT_EQ(Latin1ToUtf8("M\xDCLLER"), "M\u00DCLLER");
}

TEST(ToolLatin1, ACharacterBeyondLatin1OrBytesThatAreNotUtf8AreNamed) {
  struct Case {
    const char* utf8;
    char32_t beyond;
  };
  for (const Case& c : {Case{"caf\u00E9 \u20AC", 0x20AC}, Case{"ab\xFF", 0xFFFD},
                        Case{"\xC3", 0xFFFD}, Case{"\xED\xA0\x80", 0xFFFD}}) {
    const Latin1Text text = ToLatin1(c.utf8);
    ASSERT_TRUE(text.beyond) << c.utf8;
    EXPECT_EQ(*text.beyond, c.beyond) << c.utf8;
  }
}

TEST(ToolLatin1, WellFormedUtf8) {
  for (const char* good : {"", "plain", "\u00DC\u20AC\U0001F525"}) EXPECT_TRUE(IsUtf8(good));
  // Stray continuation, cut short, overlong, surrogate, beyond U+10FFFF.
  for (const char* bad : {"\x80", "a\xE2\x82", "\xC0\xAF", "\xED\xB0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_FALSE(IsUtf8(bad)) << bad;
  }
}

TEST(ToolLatin1, Windows1252BytesAreTheCharactersTheyStandFor) {
  EXPECT_EQ(Cp1252ToUtf8("plain, \"quoted\""), "plain, \"quoted\"");
  EXPECT_EQ(Cp1252ToUtf8("\x80\x8A\x93\x96\x9F"), "\u20AC\u0160\u201C\u2013\u0178");
  // The unassigned codes are the control characters of the same numbers.
  EXPECT_EQ(Cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
  EXPECT_EQ(Cp1252ToUtf8("\xA0\xC9\xFF"), "\u00A0\u00C9\u00FF");
}

TEST(ToolLatin1, ALetterAndItsMarkAreComposedWhereLatin1HoldsTheirLetter) {
  const std::pair<const char*, const char*> cases[] = {
      {"E\u0301", "\u00C9"},
      {"e\u0301", "\u00E9"},
      {"A\u0300A\u0302A\u0303", "\u00C0\u00C2\u00C3"},
      {"O\u0308U\u0308y\u0308", "\u00D6\u00DC\u00FF"},
      {"a\u030AC\u0327n\u0303", "\u00E5\u00C7\u00F1"},
      {"Y\u0301I\u0308", "\u00DD\u00CF"},
      // A second mark, a mark alone or on a letter that is composed already,
      // compositions beyond Latin-1 (Y with diaeresis, E with macron), a mark
      // on a letter beyond Latin-1 and on a digit: unchanged.
      {"E\u0301\u0301", "\u00C9\u0301"},
      {"\u0301E", "\u0301E"},
      {"\u00C9\u0301", "\u00C9\u0301"},
      {"Y\u0308E\u0304", "Y\u0308E\u0304"},
      {"\u0160\u0301 1\u0301", "\u0160\u0301 1\u0301"},
      {"\U0001F525"
       "E",
       "\U0001F525"
       "E"},
      {"\xFF"
       "E\xCC\x81",
       "\xFF"
       "E\xCC\x81"},
  };
  for (const auto& [decomposed, composed] : cases) {
    EXPECT_EQ(ComposedLatin1Letters(decomposed), composed) << decomposed;
  }
}

TEST(ToolLatin1, TrailingBlanksOnly) {
  EXPECT_EQ(WithoutTrailingBlanks("  BAKER MARY   "), "  BAKER MARY");
  EXPECT_EQ(WithoutTrailingBlanks("    "), "");
  EXPECT_EQ(WithoutTrailingBlanks("A\t"), "A\t");
}

}  // namespace
}  // namespace ft
