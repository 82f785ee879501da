/*
 * Walks the sorted name index once to note where each first character begins, and stores the
 * result as a single record.
 */
#include "records/name_directory.h"

#include "records/files.h"

namespace ft {

NameDirectory BuildNameDirectory(RecordFile& nameIndex) {
  NameDirectory directory;
  for (int i = 0; i < NameDirectoryEntries; ++i) {
    directory.entries[static_cast<std::size_t>(i)] = {static_cast<char>(' ' + i), 0};
  }
  const RecordKind kind{nameIndex.RecordLength(), {1}};
  RecordTexts texts;
  int found = 0;
  for (std::int64_t n = 1; found < NameDirectoryEntries && n <= 32767; ++n) {
    if (ReadRecordAt(nameIndex, kind, n, texts) != 0) break;
    // 'A' is 65 and blank 32, so a name in A gets entry 33; characters past "}" give 94 or more
    // and are skipped.
    const int i = static_cast<unsigned char>(texts.chunks[0][0]) - ' ';
    if (i < 0 || i >= NameDirectoryEntries) continue;
    auto& entry = directory.entries[static_cast<std::size_t>(i)];
    // Records count from 1, so 0 can stand for "not met yet".
    if (entry.start == 0) {
      entry.start = static_cast<int>(n);
      ++found;
    }
  }
  return directory;
}

void WriteNameDirectory(RecordFile& file, const NameDirectory& directory) {
  WriteRecordAt(file, NameDirectoryKind, 1, PackNameDirectory(directory));
}

}  // namespace ft
