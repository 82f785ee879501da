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

TEST(ToolLatin1, TrailingBlanksOnly) {
  EXPECT_EQ(WithoutTrailingBlanks("  BAKER MARY   "), "  BAKER MARY");
  EXPECT_EQ(WithoutTrailingBlanks("    "), "");
  EXPECT_EQ(WithoutTrailingBlanks("A\t"), "A\t");
}

}  // namespace
}  // namespace ft
