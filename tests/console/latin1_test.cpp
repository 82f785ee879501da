// The files' Latin-1 bytes and the characters of the terminal and of key
// scripts, both ways: every byte, the C1 controls, and the characters that
// no byte holds.
#include "console/latin1.h"

#include <gtest/gtest.h>

#include "console/keys.h"

namespace ft {
namespace {

// Bytes outside both ranges, 0x00 to 0x1F and 0x7F to 0x9F, must come out as a question mark: 0x7E
// shows as itself, 0x7F does not, and 0xA0 does again.
TEST(Latin1, EveryByteIsShownAsItsCharacterOrAsAQuestionMark) {
  // The counter is an int because an unsigned char wraps from 0xFF to 0 and the loop would never
  // end.
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const auto b = static_cast<unsigned char>(byte);
    const bool itself = (byte >= 0x20 && byte <= 0x7E) || byte >= 0xA0;
    EXPECT_EQ(ShowsAsItself(b), itself) << byte;
    EXPECT_EQ(ShownCharacter(b), itself ? static_cast<char32_t>(byte) : U'?') << byte;
  }
}

// The range starts at 0xA0, past ASCII, which takes one byte in UTF-8, and past the C1 controls,
// which are no key. Each byte here takes two: 0xE9 becomes 0xC3 0xA9, and decoding that must give
// 0xE9 back.
TEST(Latin1, EveryLatin1CharacterIsTypedAsItsByteAndWrittenBackTheSame) {
  for (int byte = 0xA0; byte <= 0xFF; ++byte) {
    const auto b = static_cast<unsigned char>(byte);
    EXPECT_EQ(CharacterKey(static_cast<char32_t>(byte)), byte) << byte;
    const std::string utf8 = Latin1ToUtf8(b);
    ASSERT_EQ(utf8.size(), 2u) << byte;
    const Utf8Character read = DecodeUtf8(utf8, 0);
    EXPECT_TRUE(read.valid) << byte;
    EXPECT_EQ(read.length, 2u) << byte;
    EXPECT_EQ(read.character, static_cast<char32_t>(byte)) << byte;
  }
  // A fixed expectation, since the round trip alone would also pass if writing and reading erred
  // in the same way.
  EXPECT_EQ(Latin1ToUtf8(0xDC), "\u00DC");
  EXPECT_EQ(CharacterKey(U'A'), 'A');
  EXPECT_EQ(CharacterKey(U'~'), '~');
}

TEST(Latin1, ControlsAndCharactersBeyondLatin1AreNoByte) {
  for (char32_t c1 = 0x80; c1 <= 0x9F; ++c1)
    EXPECT_EQ(CharacterKey(c1), KeyOther) << static_cast<int>(c1);
  // U+0100 is the first character past the last byte, 0xFF. These get a code of their own, apart
  // from the KeyOther of the C1 controls.
  for (const char32_t outside : {U'\u0100', U'\u0141', U'\u20AC', U'\u263A', U'\U0001F600'}) {
    EXPECT_EQ(CharacterKey(outside), KeyOutsideLatin1) << static_cast<int>(outside);
  }
}

// A malformed sequence yields its first byte, length 1 and valid false, so a reader that advances
// by the length goes on at the very next byte. Only the flag tells the stray byte 0xDC from a
// properly encoded U+00DC, which has length 2.
TEST(Latin1, Utf8IsReadWholeOrByteByByte) {
  const struct {
    const char* text;
    char32_t character;
    std::size_t length;
    bool valid;
  } cases[] = {
      {"A", U'A', 1, true},
      {"\u00E9x", U'\u00E9', 2, true},
      {"\u20AC", U'\u20AC', 3, true},
      {"\U0001F600", U'\U0001F600', 4, true},
      {"\x80", 0x80, 1, false},              // a continuation byte alone
      {"\xDCL", 0xDC, 1, false},             // a Latin-1 byte, not UTF-8
      {"\xC0\x80", 0xC0, 1, false},          // overlong
      {"\xE0\x80\x80", 0xE0, 1, false},      // overlong
      {"\xED\xA0\x80", 0xED, 1, false},      // a surrogate
      {"\xE2\x82", 0xE2, 1, false},          // cut short
      {"\xF4\x90\x80\x80", 0xF4, 1, false},  // beyond U+10FFFF
      {"\xFF", 0xFF, 1, false},
  };
  for (const auto& c : cases) {
    const Utf8Character read = DecodeUtf8(c.text, 0);
    EXPECT_EQ(read.character, c.character) << c.text;
    EXPECT_EQ(read.length, c.length) << c.text;
    EXPECT_EQ(read.valid, c.valid) << c.text;
  }
}

}  // namespace
}  // namespace ft
