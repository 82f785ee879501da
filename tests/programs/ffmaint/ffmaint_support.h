#pragma once
// A run of the fire fighter maintenance on a small department: IDs 101,
// 102 (marked deleted) and 103, named "FIGHTER 01" to "FIGHTER 03", and
// the bytes of every file of the folder before and after.
#include <functional>
#include <map>
#include <string>

#include "records/control.h"
#include "records/files.h"
#include "storage/files.h"
#include "tests/support/department.h"
#include "tests/support/harness.h"

namespace ft::test {

inline Department ThreeFighters() {
  Department d = Department::Numbered(3);
  d.fighters[1].deleted = true;
  return d;
}

// Every file of the folder, by name.
inline std::map<std::string, std::string> FolderFiles(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const std::string& name : FileNamesIn(dir)) files[name] = ReadFileBytes(dir / name);
  return files;
}

// The department with its control record and its three custom titles, as
// firetrain-check finds it sound.
inline void WriteWhole(const Department& d, const std::filesystem::path& dir) {
  d.Write(dir);
  RecordFile control = RecordFile::Open(dir / CurrentSet.control, ControlLength);
  WriteRecordAt(control, ControlKind, 1, PackControlRecord(ControlRecord{}));
  control.Close();
  WriteFileBytes(dir / CurrentSet.custom, std::string(3 * CustomLength, ' '));
}

struct FighterRun {
  Harness h;
  Department d = ThreeFighters();
  std::map<std::string, std::string> before;
  RunResult result;

  // Writes the department (unless it is to be none), lets change alter the
  // folder, then runs FFMAINT on the keys.
  explicit FighterRun(const std::string& keys, const std::function<void(FighterRun&)>& change = {},
                      bool department = true) {
    if (department) WriteWhole(d, h.Dir());
    if (change) change(*this);
    before = FolderFiles(h.Dir());
    h.console.AddKeys(keys);
    result = h.Run("FFMAINT");
  }
  std::string Bytes(std::string_view file) const { return ReadFileBytes(h.Dir() / file); }
  std::map<std::string, std::string> After() const { return FolderFiles(h.Dir()); }
  void ExpectCursor(int row, int column) const {
    EXPECT_EQ(h.console.CursorRow(), row);
    EXPECT_EQ(h.console.CursorColumn(), column);
  }
};

// The screen waiting for an ID.
constexpr std::string_view FighterEmptyScreen = R"(
KWS20001                    FIRE FIGHTER MAINTENANCE                  F1 = MENU

                    ID NUMBER  _____


                    NAME       ____________________

                    DELETED (Y/N) _












                              DATA CORRECT (Y/N) _




)";

}  // namespace ft::test
