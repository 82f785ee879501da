// A department whose number fields hold blanks where the writers put
// zeros, as the masters of the wider system may: the programs read each
// blank there as 0, so the check holds it sound; a letter, a second point
// or a blank behind the number in such a field is still named with its
// file, record and field.
#include <gtest/gtest.h>

#include <functional>

#include "records/control.h"
#include "records/files.h"
#include "records/master.h"
#include "tests/support/department.h"
#include "tests/tools/check/check_support.h"

namespace ft {
namespace {

using test::Poke;
using Lines = std::vector<std::string>;
using Path = std::filesystem::path;

// Where field f of a master starts, counted from 0.
std::size_t MasterFieldAt(int field) {
  std::size_t at = 0;
  for (int f = 1; f < field; ++f) at += static_cast<std::size_t>(MasterFieldWidth(f));
  return at;
}

// Five fire fighters, IDs 101 to 105, "FIGHTER 01" to "FIGHTER 05", with
// every file of the current set written as the programs write it.
void WriteDepartment(const Path& dir) {
  const test::Department department = test::Department::Numbered(5);
  department.Write(dir);
  ControlRecord control;
  for (auto& title : control.AchievementTitle) title = "ACHIEVE";
  for (std::size_t k = 0; k < 28; ++k) control.CategoryTitle[k] = test::FixtureTitles()[k];
  control.McsMonth[0] = {"03", "MAR"};
  control.McsMonth[1] = {"09", "SEP"};
  test::WriteFileBytes(dir / CurrentSet.control,
                       PackControlRecord(control).chunks[0] + std::string(14, 'c'));
  test::WriteFileBytes(dir / CurrentSet.custom,
                       std::string(static_cast<std::size_t>(department.customCount) * 215, 'u'));
}

// Blanks where zeros were, in every kind of record that has number fields.
void BlankTheZeros(const Path& dir) {
  const Path masters = dir / CurrentSet.master;
  Poke(masters, 0, "  101");                     // master 1: its ID behind blanks
  Poke(masters, MasterFieldAt(6), "     ");      // field 6 empty
  Poke(masters, MasterFieldAt(43), "      ");    // field 43 empty
  Poke(masters, 510 + MasterFieldAt(11), " 7");  // master 2: leading blanks
  Poke(masters, 510 + MasterFieldAt(9), "  12");
  Poke(masters, 510 + MasterFieldAt(54), "   3.5");
  for (int f = 2; f <= MasterFieldCount; ++f) {  // master 3: every number empty but its ID
    if (!MasterFieldIsNumber(f)) continue;
    Poke(masters, 2 * 510 + MasterFieldAt(f), std::string(static_cast<std::size_t>(MasterFieldWidth(f)), ' '));
  }
  const Path detail = dir / CurrentSet.detail;
  Poke(detail, 515 + 5, "  " + std::string(9, ' ') + " 15");  // record 2: code, cells 1-4
  Poke(detail, 13 * 515, "  102");                             // record 14: its ID
  const Path rates = dir / CurrentSet.rates;
  Poke(rates, 0, "  101");
  Poke(rates, 5, "   12.5");           // current rate of July
  Poke(rates, 89 + 7 * 11, "       ");  // prior rate of June
  Poke(dir / CurrentSet.idIndex, 5, "     1");         // entry 1 at master 1
  Poke(dir / CurrentSet.nameIndex, 33 + 25, "     2");  // entry 2 at master 2
  // The directory's entry for "F", with which every name begins.
  Poke(dir / NameDirectoryFile, 6 * static_cast<std::size_t>('F' - ' ') + 1, "    1");
  Poke(dir / CurrentSet.control, 176, " 3");  // MCS month 1, March
}

TEST(CheckBlanks, BlanksForZerosInEveryKindOfRecordAreSound) {
  test::TempDir dir;
  WriteDepartment(dir.path());
  ASSERT_EQ(test::Check({dir.path().string()}).status, 0) << "the department as written";
  BlankTheZeros(dir.path());
  const test::CheckRun run = test::Check({dir.path().string()});
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

TEST(CheckBlanks, WhatNoReaderTakesAsTheValueIsStillReported) {
  const struct {
    const char* what;
    std::function<void(const Path&)> damage;
    Lines lines;
  } cases[] = {
      {"a letter in a master's number",
       [](const Path& d) { Poke(d / CurrentSet.master, MasterFieldAt(43), "  4O  "); },
       {"KWR28001.DAT: record 1: bytes 293-298 (field 43) hold \"  4O  \", not a zero-filled "
        "number"}},
      {"a letter in an hours cell",
       [](const Path& d) { Poke(d / CurrentSet.detail, 515 + 16, " 1S"); },
       {"KWR28002.DAT: record 2: bytes 17-19 (hours of July, cell 4) hold \" 1S\", not a "
        "zero-filled number"}},
      {"a second point in a rate",
       [](const Path& d) { Poke(d / CurrentSet.rates, 5, "  1.2.5"); },
       {"KWR28005.DAT: record 1: bytes 6-12 (current rate of July) hold \"  1.2.5\", not a "
        "zero-filled number"}},
      {"a blank behind an index's record number",
       [](const Path& d) { Poke(d / CurrentSet.idIndex, 5, "    1 "); },
       {"KWR28001.IDX: record 1: bytes 6-11 (master record number) hold \"    1 \", not a "
        "zero-filled number",
        "KWR28001.IDX: no entry for master 1 (ID 101)"}},
      {"an ID key of blanks, which the lookup compares as text",
       [](const Path& d) { Poke(d / CurrentSet.idIndex, 0, "     "); },
       {"KWR28001.IDX: record 1: bytes 1-5 (ID key) hold \"     \", not an ID right-aligned in "
        "blanks",
        "KWR28001.IDX: no entry for master 1 (ID 101)"}},
      {"a master ID of blanks, which reads as 0",
       [](const Path& d) { Poke(d / CurrentSet.master, 0, "     "); },
       {"KWR28001.DAT: record 1: bytes 1-5 (field 1, ID number) hold \"     \", read as ID 0, "
        "not an ID number from 1 to 99999",
        "KWR28005.DAT: record 1: holds ID 101, but master 1 has ID 0",
        "KWR28002.DAT: records 1-12: hold ID 101, but master 1 has ID 0",
        "KWR28001.IDX: record 1: ID 101 points at master 1, which is ID 0",
        "KWR28001.IDX: no entry for master 1 (ID 0)",
        "KWR28001.ADX: record 1: \"FIGHTER 01\" (ID 101) points at master 1, which is "
        "\"FIGHTER 01\" (ID 0)",
        "KWR28001.ADX: no entry for master 1 (\"FIGHTER 01\", ID 0)"}},
      {"an MCS month whose blank stands behind its digit",
       [](const Path& d) { Poke(d / CurrentSet.control, 176, "3 "); },
       {"KWR28000.DAT: record 1: bytes 177-181 (MCS month 1) hold \"3 MAR\", not a month number "
        "\"01\" to \"12\" with its abbreviation, nor a number and three blanks"}},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    WriteDepartment(dir.path());
    BlankTheZeros(dir.path());
    c.damage(dir.path());
    const test::CheckRun run = test::Check({dir.path().string()});
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.Lines(), c.lines) << c.what;
  }
}

}  // namespace
}  // namespace ft
