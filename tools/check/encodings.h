#pragma once
// Whether the fields of a record hold their encodings, as the programs read
// them: a zero-filled number is what ZeroFill writes for its value (digits
// with leading zeros, a point where there is a fraction, the exponent form
// for a value below 0.01 as the programs write it), where any of the leading
// zeros may be blanks and a field of blanks alone is 0, as the readers and
// the masters of the wider system take them; an ID key, which the lookups
// compare as text, is the number's text right-aligned in blanks; a padded
// text holds printable characters only (no control character such as the
// zero bytes of a file that was lengthened without being written).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "records/field.h"

namespace ft::checker {

enum class Encoding { ZeroFilled, IdKey, Padded };

// One field of a record layout; offset counted from 0.
struct Field {
  int offset;
  int width;
  Encoding encoding;
  std::string name;
};

// A field of a layout's table under the name the check reports it by (the
// table's own name where none is given). An MBF field has no encoding the
// check reads.
Field FieldOf(const RecordField& field, std::string name = {});

// The text as it is shown in a line: in double quotes, every byte that is
// not a printable ASCII character as \xNN, a quote or backslash after a
// backslash.
std::string Quoted(std::string_view bytes);

// A number of the files as it is shown: a whole number as its digits,
// anything else as its decimal text, with a minus sign when negative.
std::string Shown(double value);

class FieldCheck {
 public:
  // Whether text holds the encoding.
  bool Holds(std::string_view text, Encoding encoding);

  // What is wrong with the record's fields: "bytes a-b (name) hold "...",
  // not a zero-filled number" for the first field that does not hold its
  // encoding, and how many more do not; std::nullopt when every field holds
  // it. A record shorter than a field reads as blanks there.
  std::optional<std::string> Check(std::string_view record, const std::vector<Field>& fields);

 private:
  bool ZeroFilled(std::string_view text);
  // Whether text, its leading blanks made zeros, is what ZeroFill writes.
  bool AsWritten(std::string_view text);
  // The answers for the texts that are not plain digits (rates with their
  // points, mostly), which take a conversion each; bounded, so a file of
  // many different texts cannot fill memory.
  std::unordered_map<std::string, bool> zeroFilled_;
};

}  // namespace ft::checker
