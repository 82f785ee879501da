#pragma once
// Whether a department's name directory "ALF28001.DAT" is in step with its
// name index: the directory read back names, for every character, the
// first entry that BuildNameDirectory finds in the name index.
#include <filesystem>
#include <string>

#include "records/files.h"
#include "records/indexes.h"
#include "records/name_directory.h"
#include "storage/record_file.h"
#include "tests/support/folder.h"

namespace ft::test {

// "" when the directory is in step; otherwise what is wrong with it.
inline std::string DirectoryOutOfStep(const std::filesystem::path& dir) {
  const std::filesystem::path path = dir / NameDirectoryFile;
  if (!std::filesystem::exists(path)) return "no name directory";
  const std::string bytes = ReadFileBytes(path);
  if (bytes.size() != static_cast<std::size_t>(NameDirectoryKind.length)) {
    return "a name directory of " + std::to_string(bytes.size()) + " bytes";
  }
  RecordFile names = RecordFile::Open(dir / CurrentSet.nameIndex, NameIndexKind.length);
  const NameDirectory expected = BuildNameDirectory(names);
  RecordFile file = RecordFile::Open(path, NameDirectoryKind.length);
  RecordTexts texts;
  ReadRecordAt(file, NameDirectoryKind, 1, texts);
  const NameDirectory read = UnpackNameDirectory(texts);
  for (std::size_t i = 0; i < read.entries.size(); ++i) {
    const NameDirectory::Entry& want = expected.entries[i];
    const NameDirectory::Entry& got = read.entries[i];
    if (got.character != want.character || got.start != want.start) {
      return "entry " + std::to_string(i + 1) + " is '" + std::string(1, got.character) + "' " +
             std::to_string(got.start) + ", the name index gives '" +
             std::string(1, want.character) + "' " + std::to_string(want.start);
    }
  }
  return "";
}

}  // namespace ft::test
