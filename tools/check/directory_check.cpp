/*
 * Holds the name directory against the first positions that the walk of the name index collected.
 * The record's start fields are checked as text first, then the entries are compared one by one,
 * and a last pass looks for characters that begin names but were met in no entry. The table of
 * characters already seen links the last two steps: it drops repeated entries in the first and
 * tells the second what is missing. Without the collected positions only the text check is made.
 */
#include "tools/check/directory_check.h"

#include <array>
#include <string>
#include <vector>

#include "records/files.h"
#include "records/indexes.h"
#include "records/record_texts.h"

namespace ft::checker {

namespace {

// The characters a directory is made for: the blank to "}".
constexpr unsigned char FirstListed = ' ';
constexpr unsigned char LastListed = '}';

// Each start field is named by its entry number, so that a line about a bad field says which entry
// it belongs to.
std::vector<Field> DirectoryFields() {
  std::vector<Field> fields;
  for (int i = 1; i <= NameDirectoryEntries; ++i) {
    fields.push_back(FieldOf(DirectoryStartField(i), "start of entry " + std::to_string(i)));
  }
  return fields;
}

std::string Character(char c) { return Quoted(std::string_view(&c, 1)); }

}  // namespace

void CheckDirectory(SetFile& directory, const std::optional<NameStarts>& starts,
                    std::string_view nameIndexFile, FieldCheck& fields, Report& report) {
  if (!directory.stream) return;
  std::string record;
  if (!directory.stream->Read(1, record)) {
    report.Add(directory.name, FaultKind::File,
               "record 1 is missing: the file holds no name directory");
    return;
  }
  // A bad start field does not end the check: the other entries can still be compared, and the
  // loop below passes over the bad ones itself.
  if (const auto wrong = fields.Check(record, DirectoryFields())) {
    report.Add(directory.name, FaultKind::Encoding, Record(1) + *wrong);
  }
  if (!starts) return;
  const NameDirectory read = UnpackNameDirectory(CutTexts(record, NameDirectoryChunks));
  const std::string names(nameIndexFile);
  std::array<bool, 256> listed{};
  for (std::size_t i = 0; i < read.entries.size(); ++i) {
    const NameDirectory::Entry& entry = read.entries[i];
    const auto c = static_cast<unsigned char>(entry.character);
    if (listed[c]) continue;  // the search takes the first entry of a character
    // Marked before the start is looked at, so a character whose start is unreadable is not
    // reported a second time as having no entry.
    listed[c] = true;
    const std::string_view startText = DirectoryStartField(static_cast<int>(i) + 1).In(record);
    if (!fields.Holds(startText, Encoding::ZeroFilled)) continue;  // reported above
    // 0 means that no name begins with the character. If the first name with "B" is record 15, an
    // entry "B" with start 12 is reported, and so is one with start 0.
    const std::int64_t expected = starts->first[c];
    if (entry.start == expected) continue;
    const std::string said =
        "entry " + std::to_string(i + 1) + " (" + Character(entry.character) + ")" +
        (entry.start == 0 ? " is 0" : " starts at " + std::to_string(entry.start));
    const std::string truth =
        expected == 0 ? "no name of " + names + " begins with " + Character(entry.character)
                      : "the names beginning with " + Character(entry.character) +
                            " start at record " + std::to_string(expected) + " of " + names;
    report.Add(directory.name, FaultKind::Directory, Record(1) + said + ", but " + truth);
  }
  for (unsigned c = FirstListed; c <= LastListed; ++c) {
    if (listed[c] || starts->first[c] == 0) continue;
    report.Add(directory.name, FaultKind::Directory,
               Record(1) + "no entry for " + Character(static_cast<char>(c)) +
                   ", with which the names from record " + std::to_string(starts->first[c]) +
                   " of " + names + " begin");
  }
}

}  // namespace ft::checker
