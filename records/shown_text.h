#pragma once
// Text that comes from outside the program (the fields and headings of a
// file read, a file name, a message that quotes one) as a line of a
// terminal or of a log shows it: every character that a terminal would act
// on instead of showing written as an escape, so that such a text can
// neither move the cursor, change colours or the title, nor break the line
// it stands in:
//
//   tab, line feed, carriage return      \t  \n  \r
//   the other C0 controls and DEL        \x00 .. \x1f, \x7f
//   a byte that is not UTF-8             \xNN (the byte)
//   C1 controls, line and paragraph
//   separators, bidirectional controls   \uNNNN (the character)
//
// Every other UTF-8 character stays as it is, so names with accented
// letters read as they are written. The escapes are themselves printable
// ASCII, so escaping a text twice gives what escaping it once gives.
#include <string>
#include <string_view>

namespace ft {

std::string Escaped(std::string_view text);

// Whether the text holds nothing that Escaped would write as an escape.
bool IsShownAsIs(std::string_view text);

}  // namespace ft
