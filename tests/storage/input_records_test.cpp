// Runs of records read in one piece from a file opened for reading only.
#include "storage/input_records.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/fault.h"
#include "tests/support/harness.h"

namespace ft {
namespace {

using test::TempDir;
using test::WriteFileBytes;

const RecordKind TenBytes{10, {10}};

TEST(InputRecordsRun, GivesTheWholeRecordsOfTheRunTheFileHolds) {
  TempDir dir;
  // Three whole records and a partly present fourth.
  WriteFileBytes(dir.path() / "R.DAT", "AAAAAAAAAABBBBBBBBBBCCCCCCCCCCDDDD");
  std::optional<InputRecords> file = InputRecords::Open(dir.path() / "R.DAT", TenBytes);
  ASSERT_TRUE(file);
  const struct {
    std::int64_t first, count, read;
    std::string bytes;
  } cases[] = {
      {1, 1, 1, "AAAAAAAAAA"},
      {2, 2, 2, "BBBBBBBBBBCCCCCCCCCC"},
      {1, 9, 3, "AAAAAAAAAABBBBBBBBBBCCCCCCCCCC"},
      {3, 5, 1, "CCCCCCCCCC"},
      {4, 1, 0, ""},
      {7, 2, 0, ""},
      {0, 2, 0, ""},
      {2, 0, 0, ""},
  };
  // One buffer for every case: what a longer run left in it is not kept.
  std::string bytes(100, 'x');
  for (const auto& c : cases) {
    EXPECT_EQ(file->ReadRun(c.first, c.count, bytes), c.read) << c.first << "+" << c.count;
    EXPECT_EQ(bytes, c.bytes) << c.first << "+" << c.count;
  }
}

TEST(InputRecordsRun, AFileCutWhileItIsReadIsAFault) {
  TempDir dir;
  WriteFileBytes(dir.path() / "R.DAT", std::string(50, 'r'));
  std::optional<InputRecords> file = InputRecords::Open(dir.path() / "R.DAT", TenBytes);
  ASSERT_TRUE(file);
  std::filesystem::resize_file(dir.path() / "R.DAT", 25);
  std::string bytes;
  try {
    file->ReadRun(2, 3, bytes);
    FAIL() << "no fault";
  } catch (const FileFault& fault) {
    EXPECT_NE(std::string(fault.what()).find("record 3 is no longer whole"), std::string::npos)
        << fault.what();
  }
}

}  // namespace
}  // namespace ft
