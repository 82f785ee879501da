#pragma once
// The field tables of the two indexes and the name directory. An ID-index
// entry (13 bytes, 11 used) is the ID key and the master's record number;
// a name-index entry (33 bytes, 31 used) is the name, the ID key and the
// record number. Of either, the key a lookup compares is the used text
// without the record number behind it. The name directory (570 bytes, four
// record texts) is 94 entries of a character and the record of the name
// index where the names that begin with it start.
#include <array>

#include "records/field.h"

namespace ft {

inline constexpr int IdIndexLength = 13;
inline constexpr int NameIndexLength = 33;
inline constexpr int NameDirectoryLength = 570;
inline constexpr int NameDirectoryEntries = 94;

inline constexpr RecordField IdIndexKeyField{0, 5, FieldEncoding::IdKey, "ID key"};
inline constexpr RecordField IdIndexRecordField =
    FieldBehind(IdIndexKeyField, 6, FieldEncoding::ZeroFilled, "master record number");
inline constexpr int IdIndexUsed = IdIndexRecordField.End();

inline constexpr RecordField NameIndexNameField{0, 20, FieldEncoding::Padded, "name"};
inline constexpr RecordField NameIndexKeyField =
    FieldBehind(NameIndexNameField, 5, FieldEncoding::IdKey, "ID key");
inline constexpr RecordField NameIndexRecordField =
    FieldBehind(NameIndexKeyField, 6, FieldEncoding::ZeroFilled, "master record number");
inline constexpr int NameIndexUsed = NameIndexRecordField.End();

namespace directory_fields {
inline constexpr RecordField FirstCharacter{0, 1, FieldEncoding::Padded, "character"};
inline constexpr RecordField FirstStart =
    FieldBehind(FirstCharacter, 5, FieldEncoding::ZeroFilled, "start");
inline constexpr int EntryWidth = FirstCharacter.width + FirstStart.width;
}  // namespace directory_fields

// The character and the start of directory entry i (1..94).
constexpr RecordField DirectoryCharacterField(int i) {
  RecordField field = directory_fields::FirstCharacter;
  field.offset += directory_fields::EntryWidth * (i - 1);
  return field;
}
constexpr RecordField DirectoryStartField(int i) {
  RecordField field = directory_fields::FirstStart;
  field.offset += directory_fields::EntryWidth * (i - 1);
  return field;
}
inline constexpr int NameDirectoryUsed = DirectoryStartField(NameDirectoryEntries).End();
inline constexpr std::array<int, 4> NameDirectoryChunks{144, 144, 138, 138};

static_assert(IdIndexUsed == 11 && NameIndexUsed == 31);
static_assert(NameDirectoryUsed == 564);
static_assert(NameDirectoryChunks[0] + NameDirectoryChunks[1] + NameDirectoryChunks[2] +
                  NameDirectoryChunks[3] ==
              NameDirectoryUsed);

}  // namespace ft
