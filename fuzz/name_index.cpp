// The name index: each entry's name and ID key come back byte for byte and
// its record number as its value; the name directory built from the index
// gives for each character from blank to "}" the first entry whose name
// begins with it (0 where none does), in that order, and reads back from
// "ALF28001.DAT" as it was built.
#include "fuzz/support/record_checks.h"
#include "records/files.h"
#include "records/indexes.h"
#include "records/name_directory.h"

using namespace ft;
using namespace ft::fuzz;

namespace {

// Each entry's name and ID key come back byte for byte, its record number
// as its value; returns the records read.
std::vector<RecordRoundTrip> CheckEntries(std::string_view index) {
  std::vector<NameIndexEntry> entries;
  const auto records = RoundTrip(NameIndexKind, index, [&](const RecordTexts& texts) {
    entries.push_back(UnpackNameIndexEntry(texts.chunks[0]));
    return RecordTexts{{PackNameIndexEntry(entries.back())}, texts.tail};
  });
  for (std::size_t i = 0; i < records.size(); ++i) {
    const RecordRoundTrip& r = records[i];
    Check(entries[i].name == Before(r, NameIndexNameField), "the name reads as its characters");
    Check(entries[i].idKey == Before(r, NameIndexKeyField), "the ID key reads as its characters");
    const int rounded = RoundedValue(Before(r, NameIndexRecordField));
    Check(entries[i].recordNumber == (rounded > 0 ? rounded : 0),
          "the record number reads as its value, 0 when not above 0");
    CheckTextField("name", r, NameIndexNameField);
    CheckTextField("ID key", r, NameIndexKeyField);
    CheckNumberField("record number", r, NameIndexRecordField,
                     static_cast<float>(entries[i].recordNumber), Repack::KeepsFittingValue);
    CheckBytesBehind("bytes 32-33 of the name index entry", r, NameIndexUsed, NameIndexLength);
  }
  return records;
}

// The directory built from the index, written to "ALF28001.DAT" in folder.
NameDirectory BuildAndWrite(const std::filesystem::path& folder, std::string_view index) {
  WriteBytes(folder / "KWR28001.ADX", index);
  RecordFile file = RecordFile::Open(folder / "KWR28001.ADX", NameIndexKind.length);
  const NameDirectory directory = BuildNameDirectory(file);
  RecordFile out = CreateRecordFile(folder / "ALF28001.DAT", NameDirectoryKind.length);
  WriteNameDirectory(out, directory);
  out.Close();
  return directory;
}

// Each character from blank to "}" starts at the first entry whose name
// begins with it, 0 where none does.
void CheckStarts(const NameDirectory& directory, const std::vector<RecordRoundTrip>& records) {
  for (int c = 0; c < NameDirectoryEntries; ++c) {
    const auto& entry = directory.entries[static_cast<std::size_t>(c)];
    Check(entry.character == static_cast<char>(' ' + c), "the directory runs from blank to }");
    int first = 0;
    for (std::size_t i = 0; i < records.size() && first == 0; ++i) {
      if (records[i].before[0] == entry.character) first = static_cast<int>(i + 1);
    }
    if (entry.start != first) {
      Fail(std::string("the directory starts \"") + entry.character + "\" at " +
           std::to_string(entry.start) + ", its first name is entry " + std::to_string(first));
    }
  }
}

// The written directory: one record with blanks behind its entries, read
// back as it was built.
void CheckWritten(const std::filesystem::path& folder, const NameDirectory& directory) {
  const std::string written = ReadBytes(folder / "ALF28001.DAT");
  Check(written.size() == static_cast<std::size_t>(NameDirectoryLength),
        "the name directory is one record of 570 bytes");
  Check(written.substr(NameDirectoryUsed) ==
            std::string(static_cast<std::size_t>(NameDirectoryLength - NameDirectoryUsed), ' '),
        "bytes 565-570 of a new directory are blanks");
  RecordFile file = RecordFile::Open(folder / "ALF28001.DAT", NameDirectoryKind.length);
  RecordTexts texts;
  Check(ReadRecordAt(file, NameDirectoryKind, 1, texts) == 0, "the directory is read back");
  const NameDirectory back = UnpackNameDirectory(texts);
  for (std::size_t c = 0; c < back.entries.size(); ++c) {
    Check(back.entries[c].character == directory.entries[c].character &&
              back.entries[c].start == directory.entries[c].start,
          "the directory reads back as it was built");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view index = AsText(data, size);
  const std::vector<RecordRoundTrip> records = CheckEntries(index);
  static const std::filesystem::path folder = FreshFolder("name_index");
  const NameDirectory directory = BuildAndWrite(folder, index);
  CheckStarts(directory, records);
  CheckWritten(folder, directory);
  return 0;
}
