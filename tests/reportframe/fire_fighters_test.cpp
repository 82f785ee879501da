// The table of fire fighters the walks over all of them read from gives
// each one as its master and pay-rate records read: names of every length
// (held without their trailing blanks), a master file that ends inside its
// last record, and rates beyond what 32 bits hold in ten-thousandths.
#include "reportframe/fire_fighters.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "records/files.h"
#include "records/master.h"
#include "records/rates.h"
#include "reportframe/frame.h"
#include "tests/support/department.h"
#include "tests/support/folder.h"

namespace ft {
namespace {

using test::Fighter;

// Master n as read from its records.
FireFighter AsRead(RecordFile& master, RecordFile& rates, std::int64_t n) {
  const std::string_view record = master.ViewRecords(n, 1);
  FireFighter fighter;
  fighter.masterRecord = n;
  fighter.name = std::string(MasterFighterName.In(record));
  fighter.deleted = MasterDeletedMark.In(record) == "D";
  if (!fighter.deleted) {
    const std::string_view payRates = rates.ViewRecords(n, 1);
    for (int m = 1; m <= 12; ++m) {
      fighter.rates[static_cast<std::size_t>(m - 1)] =
          RateTenThousandths(CurrentRateOf(payRates, m));
    }
  }
  return fighter;
}

void ExpectAsRead(const std::filesystem::path& dir, std::uintmax_t masterBytes) {
  const std::filesystem::path masters = dir / "HST28001.DAT";
  if (masterBytes != 0) std::filesystem::resize_file(masters, masterBytes);
  RecordFile master = RecordFile::Open(masters, MasterKind.length);
  RecordFile rates = RecordFile::Open(dir / "HST28005.DAT", RatesKind.length);
  const FireFighterTable table(master, &rates);
  for (std::int64_t n = 1; n <= master.RecordCount(); ++n) {
    FireFighter held;
    held.rates.fill(-1);  // what the table gives is filled in whole
    table.Fill(n, held);
    const FireFighter read = AsRead(master, rates, n);
    EXPECT_EQ(held.name, read.name) << n;
    EXPECT_EQ(held.deleted, read.deleted) << n;
    if (!read.deleted) {
      EXPECT_EQ(held.rates, read.rates) << n;
    }
  }
}

TEST(FireFighterTable, GivesEachFireFighterAsTheRecordsRead) {
  std::array<float, 12> large = test::RatesAll(12.5f);
  large[3] = 9.0e9f;  // a damaged rate, beyond 32 bits once in ten-thousandths
  const Fighter fighters[] = {
      {.id = 101, .name = "ADAMS JOHN", .current = test::RatesAll(10.0f)},
      {.id = 102, .name = "ABCDEFGHIJKLMNOPQRST", .current = test::RatesAll(0.01f)},
      {.id = 103, .name = "", .current = test::RatesAll(99.99f)},
      {.id = 104, .name = "OLD ONE", .deleted = true, .current = test::RatesAll(5.0f)},
      {.id = 105, .name = " LEADING BLANK", .current = test::RatesAll(7.25f)},
      {.id = 106,
       .name = "CUT SHORT NAME",
       .current = test::RatesAll(8.0f)},  // its record cut short
  };
  for (const bool withLarge : {false, true}) {
    SCOPED_TRACE(withLarge);
    test::Department department{.fighters = {std::begin(fighters), std::end(fighters)}};
    if (withLarge) department.fighters[2].current = large;
    for (const std::uintmax_t masterBytes : {std::uintmax_t{0}, std::uintmax_t{5 * 510 + 15}}) {
      test::TempDir dir;
      department.WriteHistory(dir.path());
      ExpectAsRead(dir.path(), masterBytes);
    }
  }
}

}  // namespace
}  // namespace ft
