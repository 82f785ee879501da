#pragma once
// One field of a record layout: where it stands in the record's bytes, its
// width, how it is stored and the name it is reported under. Every layout
// of records/ describes its fields once as a table of these; pack, unpack,
// the readers that take a field straight from a record's bytes and the
// check of a department's files all take the places from that table.
#include <array>
#include <cstddef>
#include <string_view>

namespace ft {

enum class FieldEncoding {
  ZeroFilled,  // a number as digits with leading zeros (ZeroFill)
  Padded,      // a text filled with blanks to the width (PadText)
  IdKey,       // an ID's text right-aligned in blanks, compared as text
  Mbf,         // a single in its four MBF bytes
};

// The bytes of an MBF single.
inline constexpr int MbfWidth = 4;

struct RecordField {
  int offset = 0;  // counted from 0
  int width = 0;
  FieldEncoding encoding = FieldEncoding::Padded;
  std::string_view name;

  constexpr int End() const { return offset + width; }
  constexpr std::size_t At() const { return static_cast<std::size_t>(offset); }
  constexpr std::size_t Width() const { return static_cast<std::size_t>(width); }
  // The place behind the field's last byte.
  constexpr std::size_t Behind() const { return At() + Width(); }
  // The field's characters in a record's bytes as the file holds them: none
  // when the record ends before the field, those there are when it ends
  // inside it.
  constexpr std::string_view In(std::string_view record) const {
    if (At() >= record.size()) return {};
    return record.substr(At(), Width());
  }
};

// The field that follows field on the record, of the given width, encoding
// and name.
constexpr RecordField FieldBehind(const RecordField& field, int width, FieldEncoding encoding,
                                  std::string_view name = {}) {
  return {field.End(), width, encoding, name};
}

// The k-th (1..) of a run of fields of one width that follow each other
// from first on.
constexpr RecordField FieldOfRun(const RecordField& first, int k) {
  return {first.offset + first.width * (k - 1), first.width, first.encoding, first.name};
}

// The widths of the record texts of a layout that are cut behind the given
// fields, in record order.
template <std::size_t N>
constexpr std::array<int, N> ChunkWidths(const std::array<RecordField, N>& lastOfChunk) {
  std::array<int, N> widths{};
  int at = 0;
  for (std::size_t i = 0; i < N; ++i) {
    widths[i] = lastOfChunk[i].End() - at;
    at = lastOfChunk[i].End();
  }
  return widths;
}

}  // namespace ft
