#include "diskette/reader.h"

#include "storage/fault.h"

namespace ft {

DisketteReader::DisketteReader(InputFile file, int recordLength)
    : file_(std::move(file)), recordLength_(recordLength) {}

std::optional<DisketteReader> DisketteReader::Open(const std::filesystem::path& path,
                                                   int recordLength) {
  try {
    std::optional<InputFile> file = InputFile::Open(path);
    if (!file) return std::nullopt;
    return DisketteReader(std::move(*file), recordLength);
  } catch (const FileFault&) {
    // Whatever stands in the drive under the name (a folder, a file that
    // cannot be read) is not the file asked for: the caller says so and asks
    // for the right diskette, which is how a diskette fault is reported.
    return std::nullopt;
  }
}

bool DisketteReader::Read(std::int64_t n, std::string& record) {
  if (n < 1 || n > RecordCount()) return false;
  bool whole = false;
  try {
    file_.ReadAt((n - 1) * recordLength_, static_cast<std::size_t>(recordLength_), record);
    // Shorter than when it was opened: the diskette was changed meanwhile.
    whole = record.size() == static_cast<std::size_t>(recordLength_);
  } catch (const FileFault&) {
    whole = false;
  }
  if (!whole) throw FileFault("the diskette file " + file_.Path().string() + " cannot be read");
  return true;
}

}  // namespace ft
