#pragma once
// The files of the current set that the entry of training hours works on:
// the masters, the ID index and the detail file, each opened only when it
// is there (a missing one is not made empty), the category titles of the
// control record, and the fire fighter of an ID with his detail records.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "records/control_fields.h"
#include "records/detail.h"
#include "records/master.h"
#include "storage/record_file.h"

namespace ft {

struct HoursFiles {
  RecordFile master;
  RecordFile idIndex;
  RecordFile detail;
  int indexSize = 0;  // entries of the ID index in use
};

// The files of the department in dir, or the message for row 24 that says
// what is missing (and nothing opened).
struct HoursFilesOrWhy {
  std::optional<HoursFiles> files;
  std::string why;
};
HoursFilesOrWhy OpenHoursFiles(const std::filesystem::path& dir);

// The fire fighter of an ID: his master's record number and master, or why
// there is none to work on ("INVALID ID NO", a master or a detail group
// that the files do not hold).
struct FighterFound {
  std::int64_t record = 0;
  MasterRecord master;
  std::string why;  // empty when found
};
FighterFound FindFighter(HoursFiles& files, float id);

// The current-year records of a level of master n: categories 1-14, then
// 15-28, adjacent in the group.
using LevelRecords = std::array<DetailRecord, 2>;
LevelRecords ReadCurrentLevel(HoursFiles& files, std::int64_t master, int level);
// Writes them back in one write and syncs the file.
void WriteCurrentLevel(HoursFiles& files, std::int64_t master, int level,
                       const LevelRecords& records);
// The cell of training month f (1..12) and category (1..28) in a level's pair.
int& CellOf(LevelRecords& records, int trainingMonth, int category);

// One detail record of master n: the current-year record of a level that
// holds a category; read, and written back alone and synced.
DetailRecord ReadCategoryRecord(HoursFiles& files, std::int64_t master, int level, int category);
void WriteCategoryRecord(HoursFiles& files, std::int64_t master, int level, int category,
                         const DetailRecord& record);

// Hours in tenths as a field of one decimal shows them: " 2.5", "99.9";
// a value the field cannot hold (a damaged cell) as "****".
std::string HoursText(int tenths);

}  // namespace ft
