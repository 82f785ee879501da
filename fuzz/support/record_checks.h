#pragma once
// The round trip of a record layout through its files: the input is written
// as a file of the layout's record kind, every whole record is read, cut into
// its texts (checked against the bytes), unpacked and packed by the layout,
// and written to a second file. The checks of the fields then compare each
// record as it was with the record as it was written back.
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "records/field.h"
#include "records/format.h"
#include "storage/files.h"
#include "storage/record_file.h"

namespace ft::fuzz {

struct RecordRoundTrip {
  std::string before;  // the record as the file held it
  std::string after;   // the record as it was written back
  RecordTexts read;    // its texts as read
};

inline std::string Joined(const RecordTexts& texts) {
  std::string bytes;
  for (const auto& chunk : texts.chunks) bytes += chunk;
  return bytes + texts.tail;
}

// Repack gives the texts to write back for the texts read.
template <typename Repack>
std::vector<RecordRoundTrip> RoundTrip(const RecordKind& kind, std::string_view bytes,
                                       Repack repack) {
  static const std::filesystem::path folder = FreshFolder("records");
  const std::filesystem::path in = folder / "IN.DAT";
  const std::filesystem::path out = folder / "OUT.DAT";
  WriteBytes(in, bytes);
  const auto length = static_cast<std::size_t>(kind.length);
  std::vector<RecordRoundTrip> records;
  {
    RecordFile file = RecordFile::Open(in, kind.length);
    RecordFile copy = CreateRecordFile(out, kind.length);
    Check(file.RecordCount() == static_cast<std::int64_t>(bytes.size() / length),
          "a record file counts its whole records");
    RecordTexts texts;
    for (std::int64_t n = 1; n <= file.RecordCount(); ++n) {
      Check(ReadRecordAt(file, kind, n, texts) == 0, "a whole record is read");
      Check(texts.chunks.size() == kind.chunks.size(), "a record is read as one text a chunk");
      for (std::size_t i = 0; i < kind.chunks.size(); ++i) {
        Check(texts.chunks[i].size() == static_cast<std::size_t>(kind.chunks[i]),
              "each text read has the width of its chunk");
      }
      const std::string before(bytes.substr(static_cast<std::size_t>(n - 1) * length, length));
      if (Joined(texts) != before) {
        Fail("record " + std::to_string(n) + " is read as \"" + Printable(Joined(texts)) +
             "\", the file holds \"" + Printable(before) + "\"");
      }
      const RecordTexts packed = repack(texts);
      Check(packed.chunks.size() == kind.chunks.size(), "a record is packed as one text a chunk");
      for (std::size_t i = 0; i < kind.chunks.size(); ++i) {
        if (packed.chunks[i].size() != static_cast<std::size_t>(kind.chunks[i])) {
          Fail("text " + std::to_string(i + 1) + " is packed " +
               std::to_string(packed.chunks[i].size()) + " wide, its chunk is " +
               std::to_string(kind.chunks[i]));
        }
      }
      Check(packed.tail == texts.tail, "the bytes behind the fields are carried as read");
      WriteRecordAt(copy, kind, n, packed);
      records.push_back({before, {}, texts});
    }
    Check(ReadRecordAt(file, kind, file.RecordCount() + 1, texts) == -1,
          "nothing is read behind the last whole record");
    copy.Close();
  }
  const std::string written = ReadBytes(out);
  Check(written.size() == records.size() * length, "the copy holds a record for each read");
  for (std::size_t i = 0; i < records.size(); ++i) {
    records[i].after = written.substr(i * length, length);
  }
  return records;
}

// A text field comes back byte for byte.
inline void CheckTextField(const char* name, const RecordRoundTrip& r, std::size_t at,
                           std::size_t width) {
  if (r.before.substr(at, width) != r.after.substr(at, width)) {
    Fail(std::string(name) + " \"" + Printable(r.before.substr(at, width)) +
         "\" is written back as \"" + Printable(r.after.substr(at, width)) + "\"");
  }
}

inline void CheckTextField(const char* name, const RecordRoundTrip& r, const RecordField& field) {
  CheckTextField(name, r, field.At(), field.Width());
}
// The bytes of a record behind its used ones come back byte for byte.
inline void CheckBytesBehind(const char* name, const RecordRoundTrip& r, int used, int length) {
  CheckTextField(name, r, static_cast<std::size_t>(used), static_cast<std::size_t>(length - used));
}
// The characters of a field as the record held them before its round trip.
inline std::string_view Before(const RecordRoundTrip& r, const RecordField& field) {
  return field.In(r.before);
}

// What a layout promises for a number field written back unchanged.
enum class Repack {
  // The field reads back as the value it had, always: a layout that keeps
  // the characters a field was read as (the master, detail and pay-rate
  // records).
  KeepsValue,
  // The field reads back as its value where that value's own text fits the
  // field: a layout written from values alone (index entries, the name
  // directory), whose values the system computes anew.
  KeepsFittingValue,
};

// A zero-filled number field whose value the layout read as `value` (read
// back by `read`, as the layout reads it): it is written back as that
// value's zero-filled text, as the characters it had, or as the zero-filled
// text of the number those characters hold (a whole-number field read as
// the rounded ".10" may keep 0.1 as "0.1"), and reads back as the value it
// had as far as the layout promises.
inline void CheckNumberField(const char* name, const RecordRoundTrip& r, std::size_t at,
                             std::size_t width, float value, Repack promise,
                             float (*read)(std::string_view) = NumberFromText) {
  const std::string before = r.before.substr(at, width);
  const std::string after = r.after.substr(at, width);
  const std::string filled = ZeroFill(value, static_cast<int>(width));
  const auto report = [&](const char* what) {
    Fail(std::string(name) + " \"" + Printable(before) + "\", read as " + NumberToText(value) +
         ", is written back as \"" + Printable(after) + "\": " + what);
  };
  const std::string held = ZeroFill(NumberFromText(before), static_cast<int>(width));
  if (after != filled && after != before && after != held) {
    report("neither its value nor its characters");
  }
  const bool promised =
      promise == Repack::KeepsValue || (value >= 0 && NumberToText(value).size() <= width);
  if (promised && read(after) != value) report("its value changed");
}

inline void CheckNumberField(const char* name, const RecordRoundTrip& r, const RecordField& field,
                             float value, Repack promise,
                             float (*read)(std::string_view) = NumberFromText) {
  CheckNumberField(name, r, field.At(), field.Width(), value, promise, read);
}

// The value of a field read as a whole number: its decimal value rounded,
// 0 outside the range of an int.
inline int RoundedValue(std::string_view text) {
  const float value = std::round(NumberFromText(text));
  if (!(value > -2147483648.0f && value < 2147483647.0f)) return 0;
  return static_cast<int>(value);
}
inline float Rounded(std::string_view text) { return static_cast<float>(RoundedValue(text)); }

}  // namespace ft::fuzz
