#pragma once
// What the targets of the report date files ("HDRREC.DAT", "RPTDAT.DAT")
// share: what such a file gives, judged apart from the programs' reader,
// and the folders a program of the dispatcher runs in.
//
// A date file is one text line of three comma-separated values, month, day
// and year, each two digits, each in double quotes or not; the programs
// read its first 256 bytes up to the first line end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "storage/drives.h"

namespace ft::fuzz {

struct DateFields {
  std::string month, day, year;
};

// The line a reader of the file looks at.
inline std::string_view FirstDateLine(std::string_view bytes) {
  bytes = bytes.substr(0, 256);
  return bytes.substr(0, bytes.find_first_of("\r\n"));
}

inline bool TwoDigits(std::string_view text) {
  return text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9';
}

// A date line beyond doubt: three values cut by commas, each with blanks
// around it and two digits, in double quotes or not.
inline std::optional<DateFields> PlainDate(std::string_view line) {
  std::vector<std::string> values;
  for (std::string_view part : Parts(line, ",", 4)) {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (part.size() == 4 && part.front() == '"' && part.back() == '"') part = part.substr(1, 2);
    if (!TwoDigits(part)) return std::nullopt;
    values.emplace_back(part);
  }
  if (values.size() != 3) return std::nullopt;
  return DateFields{values[0], values[1], values[2]};
}

// Whether the line can have given the date a program took from it: each of
// its values two digits, and the line without its blanks and double quotes
// the three of them cut by commas.
inline bool CouldGive(std::string_view line, const DateFields& d) {
  if (!TwoDigits(d.month) || !TwoDigits(d.day) || !TwoDigits(d.year)) return false;
  std::string bare;
  for (const char c : line) {
    if (c != ' ' && c != '"') bare.push_back(c);
  }
  return bare == d.month + "," + d.day + "," + d.year;
}

// The date a printed line shows as "MM-DD-YY" from its byte at (from 0);
// std::nullopt when it shows none there.
inline std::optional<DateFields> PrintedDate(std::string_view line, std::size_t at) {
  if (line.size() < at + 8) return std::nullopt;
  const std::string_view date = line.substr(at, 8);
  if (date[2] != '-' || date[5] != '-') return std::nullopt;
  return DateFields{std::string(date.substr(0, 2)), std::string(date.substr(3, 2)),
                    std::string(date.substr(6, 2))};
}

// Whether a date printed is one the date file's first line can give, and
// that of a line that is a date beyond doubt.
inline void CheckPrintedDate(std::string_view line, const DateFields& date) {
  if (!CouldGive(line, date)) Fail("printed under a date the file does not give");
  const std::optional<DateFields> plain = PlainDate(line);
  if (plain && (date.month != plain->month || date.day != plain->day || date.year != plain->year)) {
    Fail("printed under another date than the file's");
  }
}

// Writes a snapshot's files and folders under dir.
inline void WriteTree(const std::filesystem::path& dir, const Tree& tree) {
  std::filesystem::create_directories(dir);
  for (const auto& [name, what] : tree) {
    if (what == "folder") std::filesystem::create_directories(dir / name);
    if (what.rfind("file ", 0) == 0) WriteBytes(dir / name, std::string_view(what).substr(5));
  }
}

// The folders of a run: root/data, the data folder, and root/outside with a
// folder for each diskette drive, which the run must never touch.
struct RunFolders {
  std::filesystem::path root, data, outside;
  DriveMap drives;

  explicit RunFolders(const std::string& name)
      : root(FreshFolder(name)), data(root / "data"), outside(root / "outside"), drives(data) {
    for (char letter = 'A'; letter <= 'P'; ++letter) {
      const std::filesystem::path drive = outside / "drives" / std::string(1, letter);
      std::filesystem::create_directories(drive);
      drives.Set(letter, drive);
    }
  }
};

}  // namespace ft::fuzz
