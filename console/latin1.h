#pragma once
// The characters of the data files. Every text in the files is Latin-1
// (ISO 8859-1), one byte a character: the bytes 0xA0..0xFF are the letters
// and signs of Western Europe with the same numbers in Unicode (0xDC is "Ü"),
// 0x80..0x9F are control characters. The files never change encoding; the
// terminal shows their bytes and turns typed characters back into them, and
// key scripts, written in UTF-8, are read the same way.
#include <cstddef>
#include <string>
#include <string_view>

namespace ft {

// Shown on the message line when a character is typed that no Latin-1 byte
// holds (the euro sign, letters of Eastern Europe, an emoji): the key
// answers nothing.
inline constexpr std::string_view OutsideLatin1Message =
    "THAT CHARACTER CANNOT BE STORED - USE LETTERS OF WESTERN EUROPE ONLY";

// Whether a byte of the files is a character that can be shown as itself:
// printable ASCII and 0xA0..0xFF. Control characters, DEL and the C1 range
// are not; they are shown as "?", so that nothing a file holds can move the
// cursor or reach the terminal as a control.
bool ShowsAsItself(unsigned char byte);

// The Unicode character a byte of the files is shown as: the character of
// the same number where ShowsAsItself, otherwise "?".
char32_t ShownCharacter(unsigned char byte);

// The key a typed character (a Unicode code point) delivers: ASCII as
// itself, U+00A0..U+00FF as its Latin-1 byte (a code 0xA0..0xFF), the C1
// controls U+0080..U+009F as KeyOther (ignored, as the other control keys
// are), and anything beyond Latin-1 as KeyOutsideLatin1, which the consoles
// refuse with OutsideLatin1Message.
int CharacterKey(char32_t character);

// One character read from UTF-8 text at offset at: its code point and the
// number of bytes it takes (at least 1). An ill-formed sequence (a stray
// byte, a cut or overlong sequence, a surrogate) is one byte, not valid.
struct Utf8Character {
  char32_t character;
  std::size_t length;
  bool valid;
};
Utf8Character DecodeUtf8(std::string_view text, std::size_t at);

// A Latin-1 byte written as UTF-8 (the way a key script types it).
std::string Latin1ToUtf8(unsigned char byte);

}  // namespace ft
