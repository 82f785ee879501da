// Outside text as a terminal line shows it: what a terminal would act on
// written as an escape, every other character as it is.
#include "records/shown_text.h"

#include <gtest/gtest.h>

namespace ft {
namespace {

TEST(ShownText, ControlsAndBytesThatAreNotTextBecomeEscapes) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"", ""},
      {"BAKER, MARY \"PAT\" O'NEIL", "BAKER, MARY \"PAT\" O'NEIL"},
      {"M\xC3\xBCLLER \xE2\x82\xAC \xF0\x9F\x94\xA5",
       "M\xC3\xBCLLER \xE2\x82\xAC \xF0\x9F\x94\xA5"},
      {"C:\\x1b\\n", "C:\\x1b\\n"},  // a backslash stays: escaping again changes nothing
      {"A\tB\nC\rD", "A\\tB\\nC\\rD"},
      {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
      {std::string("a\0b\x01\x1f\x7f", 6), "a\\x00b\\x01\\x1f\\x7f"},
      // Latin-1 bytes, a cut and an overlong sequence, a surrogate: not UTF-8.
      {"M\xDCLLER", "M\\xdcLLER"},
      {"AB\xC3", "AB\\xc3"},
      {"\xC0\xAF\xED\xA0\x80", "\\xc0\\xaf\\xed\\xa0\\x80"},
      // C1 controls (CSI), line separators and bidirectional overrides.
      {"\xC2\x9BJ\xC2\x85", "\\u009bJ\\u0085"},
      {"\xC2\xA0\xC2\xBF", "\xC2\xA0\xC2\xBF"},
      {"A\xE2\x80\xA8-\xE2\x80\xAE-\xE2\x81\xA6", "A\\u2028-\\u202e-\\u2066"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(Escaped(c.text), c.shown);
    EXPECT_EQ(Escaped(c.shown), c.shown);
    EXPECT_TRUE(IsShownAsIs(c.shown));
    EXPECT_EQ(IsShownAsIs(c.text), c.text == c.shown);
  }
}

TEST(ShownText, EveryByteAloneIsShownAsPrintableAscii) {
  for (int b = 0; b < 256; ++b) {
    const std::string shown = Escaped(std::string(1, static_cast<char>(b)));
    for (const char c : shown) {
      EXPECT_TRUE(c >= ' ' && c <= '~') << b;
    }
    EXPECT_EQ(shown.size() == 1, b >= 0x20 && b <= 0x7E) << b;
  }
}

}  // namespace
}  // namespace ft
