#pragma once
// The department the tests of the hours entry work on: three fire fighters,
// one of them marked deleted, the fixture's category titles, and the
// detail file's bytes with one cell changed, to compare with.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "records/control.h"
#include "records/detail.h"
#include "records/files.h"
#include "records/format.h"
#include "records/rates.h"
#include "storage/record_file.h"
#include "tests/support/department.h"
#include "tests/support/folder.h"

namespace ft::test {

// ID 9001 ADAMS JO, ID 42 SMITH JOHN marked deleted, ID 305 BROWN TED; the
// detail cells as the builder numbers them (July, level 1, category 3 of
// master n holds 13n + 9 tenths), the fixture's category titles.
inline Department ThreePeople() {
  Department d = Department::Numbered(3);
  d.fighters[0].id = 9001;
  d.fighters[0].name = "ADAMS JO";
  d.fighters[1].id = 42;
  d.fighters[1].name = "SMITH JOHN";
  d.fighters[1].deleted = true;
  d.fighters[2].id = 305;
  d.fighters[2].name = "BROWN TED";
  return d;
}

inline void WriteTitles(const std::filesystem::path& dir) {
  ControlRecord control;
  for (std::size_t k = 0; k < 28; ++k) control.CategoryTitle[k] = FixtureTitles()[k];
  RecordFile file = RecordFile::Open(dir / CurrentSet.control, ControlKind.length);
  WriteRecordAt(file, ControlKind, 1, PackControlRecord(control));
  file.Close();
}

// Every file of the folder by name.
inline std::map<std::string, std::string> FilesIn(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    files[entry.path().filename().string()] = ReadFileBytes(entry.path());
  }
  return files;
}

// The detail bytes with the current-year cell of master n, level, category
// and calendar month holding tenths.
inline std::string WithCell(std::string bytes, std::int64_t master, int level, int category, int month,
                     int tenths) {
  const std::int64_t record = DetailRecordOf(master, level, category, false);
  const auto at = static_cast<std::size_t>((record - 1) * DetailLength +
                                           CategoryCellField(TrainingMonth(month), category).At());
  bytes.replace(at, 3, ZeroFill(static_cast<float>(tenths), 3));
  return bytes;
}

}  // namespace ft::test
