// The cells with hours kept within a room: where a department's do not fit,
// the detail file is walked again for each run of entries in ID order. The
// rows are those of one walk, and a file cut meanwhile stops the rows with
// the message a walk gives for it.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "records/detail.h"
#include "records/files.h"
#include "storage/fault.h"
#include "tests/tools/export/export_support.h"
#include "tools/export/csv.h"
#include "tools/export/export_set.h"
#include "tools/export/rows.h"

namespace ft::exporter {
namespace {

// Fire fighters in no order of their IDs: some deleted, some with no
// hours, some with every cell of the year (current and prior), the others
// with a few cells. The last master, Damaged, has one cell, made a text
// of tenths beyond what a kept cell holds, so that its records are read
// again.
constexpr int Damaged = 40;

test::Department MixedFighters() {
  std::mt19937 random(11);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  test::Department department;
  for (int i = 1; i <= 40; ++i) {
    test::Fighter f{.id = static_cast<float>(1 + (i * 37) % 97),
                    .name = "FIGHTER " + std::to_string(i),
                    .deleted = i % 9 == 0,
                    .current = test::RatesAll(10.0f + static_cast<float>(i % 5)),
                    .prior = test::RatesAll(9.5f)};
    if (i == Damaged) {
      f.hours.push_back({1, 1, 1, 5});
    } else if (i % 7 == 3) {
      for (int l = 1; l <= 3; ++l) {
        for (int c = 1; c <= 28; ++c) {
          for (int m = 1; m <= 12; ++m) {
            f.hours.push_back({l, c, m, 1 + (l + c + m) % 400});
            f.hours.push_back({l, c, m, 2 + (l * c + m) % 300, true});
          }
        }
      }
    } else if (i % 4 != 0) {
      for (int k = pick(30); k > 0; --k) {
        f.hours.push_back({1 + pick(3), 1 + pick(28), 1 + pick(12), 1 + pick(999), pick(2) == 0});
      }
    }
    department.fighters.push_back(f);
  }
  return department;
}

void WriteMixed(const std::filesystem::path& dir) {
  test::WriteCurrent(dir, MixedFighters());
  const std::filesystem::path detail = dir / CurrentSet.detail;
  std::string bytes = test::ReadFileBytes(detail);
  const auto record = static_cast<std::size_t>(DetailRecordOf(Damaged, 1, 1, false) - 1);
  bytes.replace(record * DetailLength + CategoryCellField(7, 1).At(), 3, "1E5");
  test::WriteFileBytes(detail, bytes);
}

// What the export's forms make of the set: the cells' and the fire
// fighters' rows, one walk after the other as the workbook's sheets are,
// and each fire fighter as Read gives it.
std::string Everything(ExportSet& set) {
  std::ostringstream out;
  {
    CsvWriter csv(out);
    WriteCellRows(set, csv);
    WriteWideRows(set, csv);
  }
  for (int p = 1; p <= set.Entries(); ++p) {
    const std::optional<ExportFighter> fighter = set.Read(p);
    if (!fighter) continue;
    out << fighter->id << ':';
    for (std::size_t m = 0; m < Months; ++m) {
      ForEachHoursCell(*fighter, m, [&](std::size_t l, std::size_t c) {
        out << ' ' << m << '/' << l << '/' << c << '=' << fighter->tenths[l][c][m];
      });
    }
    out << '\n';
  }
  return out.str();
}

TEST(ExportWalks, RowsWithinAnyRoomAreThoseOfOneWalk) {
  test::TempDir dir;
  WriteMixed(dir.path());
  for (const Year year : {Year::Current, Year::Prior}) {
    ExportSet whole(dir.path(), CurrentSet, year);
    const std::string expected = Everything(whole);
    EXPECT_EQ(whole.CellWalks(), 1);
    if (year == Year::Current) {  // the damaged cell, read again
      ASSERT_NE(expected.find("\n26,FIGHTER 40,1,I,1,FIRE,10000.0,"), std::string::npos);
    }
    // No room, less than one fire fighter's year, a few fire fighters',
    // and nearly all (six of them): each run of entries still holds one at least.
    for (const std::size_t room :
         {std::size_t{0}, std::size_t{1}, std::size_t{700}, std::size_t{2500}, std::size_t{6000}}) {
      ExportSet set(dir.path(), CurrentSet, year, room);
      EXPECT_EQ(Everything(set), expected) << "room " << room;
      EXPECT_GT(set.CellWalks(), 2) << "room " << room;
    }
  }
}

TEST(ExportWalks, AFileCutBeforeALaterWalkStopsTheRowsAsOneWalkDoes) {
  // The cut falls inside the last group, which one walk reads again for
  // its damaged cell and the others read for the cells of a run of entries.
  const std::int64_t cut = DetailGroupStart(Damaged) + 4;
  for (const std::size_t room : {KeptCellsAtMost, std::size_t{0}, std::size_t{1500}}) {
    test::TempDir dir;
    WriteMixed(dir.path());
    ExportSet set(dir.path(), CurrentSet, Year::Current, room);
    std::filesystem::resize_file(dir.path() / CurrentSet.detail,
                                 static_cast<std::uintmax_t>((cut - 1) * DetailLength));
    std::ostringstream out;
    CsvWriter csv(out);
    std::string said = "no fault";
    try {
      WriteCellRows(set, csv);
    } catch (const FileFault& fault) {
      said = fault.what();
    }
    EXPECT_EQ(said, "cannot read KWR28002.DAT: record " + std::to_string(cut) +
                        " is no longer whole (the file was cut while it was read)")
        << "room " << room;
  }
}

}  // namespace
}  // namespace ft::exporter
