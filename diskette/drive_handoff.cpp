#include "diskette/drive_handoff.h"

#include <fstream>
#include <string>
#include <system_error>

#include "records/files.h"
#include "storage/fault.h"

namespace ft {

void WriteDriveHandOff(const Session& session, DriveLetter drive) {
  const auto path = session.File(DriveHandOffFile);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << '"' << drive << '"' << "\r\n";
  out.close();
  if (!out) throw FileFault("the drive hand-off " + path.string() + " cannot be written");
}

std::optional<DriveLetter> TakeDriveHandOff(const Session& session) {
  const auto path = session.File(DriveHandOffFile);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  std::string line;
  {
    std::ifstream in(path, std::ios::binary);
    std::getline(in, line);
  }
  std::filesystem::remove(path, ec);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // The one value without its surrounding quotes.
  if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
    line = line.substr(1, line.size() - 2);
  }
  if (line.size() != 1 || line[0] < 'A' || line[0] > 'P') return std::nullopt;
  return line[0];
}

}  // namespace ft
