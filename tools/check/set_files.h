#pragma once
// The files of one set of a department (current or history), each looked
// at before it is read: a file missing, something else in its place, or a
// length that is not a whole number of its records is reported; the files
// that stand are opened for reading only.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "records/files.h"
#include "storage/input_records.h"
#include "tools/check/report.h"

namespace ft::checker {

struct SetFile {
  std::string_view name;
  int length = 1;                      // record length
  std::optional<InputRecords> stream;  // none when missing or not a plain file

  // Whole records; 0 when the file is not there.
  std::int64_t Count() const { return stream ? stream->RecordCount() : 0; }
};

struct OpenedSet {
  SetFile control;
  SetFile master;
  SetFile idIndex;
  SetFile nameIndex;
  SetFile detail;
  SetFile summary;
  SetFile custom;
  SetFile rates;
  SetFile counters;
  SetFile directory;    // the name directory: the current set only
  bool absent = false;  // none of the set's files is there: nothing else was looked at
};

// Whether anything stands at one of the set's names (the name directory
// aside): a set that is not there at all has none of them.
bool AnySetFile(const std::filesystem::path& dir, const FileSet& set);

// Looks at and opens every file of the set in dir, and the name directory
// with it when asked, reporting what is wrong with each as a whole. When
// none of the set's files is there, one line says so and the set is absent.
OpenedSet OpenSet(const std::filesystem::path& dir, const FileSet& set, std::string_view setName,
                  bool withDirectory, Report& report);

}  // namespace ft::checker
