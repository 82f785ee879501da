#include "diskette/drive_handoff.h"

#include <string>

#include "records/files.h"
#include "storage/fault.h"
#include "storage/files.h"

namespace ft {

namespace {
// The hand-off is one short line; more than this is no hand-off.
constexpr std::size_t MostRead = 256;
}  // namespace

void WriteDriveHandOff(const Session& session, DriveLetter drive) {
  const auto path = session.File(DriveHandOffFile);
  try {
    WriteTextFile(path, "\"" + std::string(1, drive) + "\"\r\n");
  } catch (const FileFault& fault) {
    if (fault.DiskFull()) throw;  // which says so, with the file's name
    throw FileFault("the drive hand-off " + path.string() + " cannot be written");
  }
}

std::optional<DriveLetter> TakeDriveHandOff(const Session& session) {
  const auto path = session.File(DriveHandOffFile);
  const std::optional<std::string> text = ReadTextFile(path, MostRead);
  if (!text) return std::nullopt;
  RemoveFile(path);
  std::string line = text->substr(0, text->find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // The one value without its surrounding quotes.
  if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
    line = line.substr(1, line.size() - 2);
  }
  if (line.size() != 1 || line[0] < 'A' || line[0] > 'P') return std::nullopt;
  return line[0];
}

}  // namespace ft
