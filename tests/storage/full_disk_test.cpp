// A write that fails because the disk is full says so and names the file;
// a copy or a set of new files stopped by it leaves nothing of itself, and
// where the replacement had not yet counted the fault says that the data
// are unchanged.
#include "tests/support/full_disk.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "records/files.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/record_file.h"
#include "storage/replace.h"
#include "tests/support/harness.h"

namespace ft {
namespace {

using test::ReadFileBytes;
using test::WriteFileBytes;

struct FullDiskCase {
  const char* what;
  rlim_t limit;
  void (*write)(const std::filesystem::path& dir);
  std::string file;               // the file the fault names
  bool unchanged;                 // whether it says the data are unchanged
  std::vector<std::string> gone;  // what must not be left
};

void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.what; }

void WriteRecords(const std::filesystem::path& dir) {
  RecordFile file = RecordFile::Open(dir / "BIG.DAT", 515);
  for (int n = 1; n <= 400; ++n) WriteRecordAt(file, DetailKind, n, {{"x"}});
  file.Close();
}

void WriteText(const std::filesystem::path& dir) {
  WriteTextFile(dir / "TEXT.DAT", std::string(5000, 't'));
}

void Copy(const std::filesystem::path& dir) { CopyFile(dir / "SOURCE.DAT", dir / "COPY.DAT"); }

// Two new files, the second too large for the disk.
void NewFilesTooLarge(const std::filesystem::path& dir) {
  WriteAndReplace(dir, {"A.NEW", "B.NEW"}, [&] {
    WriteTextFile(dir / "A.NEW", "new a");
    WriteTextFile(dir / "B.NEW", std::string(5000, 'b'));
    return std::vector<Replacement>{{"A.NEW", "A.DAT"}, {"B.NEW", "B.DAT"}};
  });
}

// Two small new files; the journal of their replacement does not fit.
void JournalTooLarge(const std::filesystem::path& dir) {
  WriteAndReplace(dir, {"A.NEW", "B.NEW"}, [&] {
    WriteTextFile(dir / "A.NEW", "new a");
    WriteTextFile(dir / "B.NEW", "new b");
    return std::vector<Replacement>{{"A.NEW", "A.DAT"}, {"B.NEW", "B.DAT"}};
  });
}

class FullDisk : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDisk, SaysSoAndLeavesNothingOfTheWrite) {
  const FullDiskCase& c = GetParam();
  test::TempDir dir;
  WriteFileBytes(dir.path() / "SOURCE.DAT", std::string(5000, 's'));
  WriteFileBytes(dir.path() / "A.DAT", "old a");
  WriteFileBytes(dir.path() / "B.DAT", "old b");

  const test::Report report = test::OnFullDisk([&](test::Report& r) {
    test::LimitFileSize(c.limit);
    try {
      c.write(dir.path());
      r["fault"] = "none";
    } catch (const FileFault& fault) {
      r["fault"] = fault.what();
      r["file"] = fault.File();
      r["full"] = fault.DiskFull() ? "yes" : "no";
      r["unchanged"] = fault.DataUnchanged() ? "yes" : "no";
    }
  });

  ASSERT_EQ(report.at("status"), "0");
  EXPECT_EQ(report.at("fault"), "cannot write " + c.file + ": the disk is full");
  EXPECT_EQ(report.at("file"), c.file);
  EXPECT_EQ(report.at("full"), "yes");
  EXPECT_EQ(report.at("unchanged"), c.unchanged ? "yes" : "no");
  for (const std::string& name : c.gone) {
    EXPECT_FALSE(std::filesystem::exists(dir.path() / name)) << name;
  }
  EXPECT_EQ(ReadFileBytes(dir.path() / "A.DAT"), "old a");
  EXPECT_EQ(ReadFileBytes(dir.path() / "B.DAT"), "old b");
  EXPECT_EQ(ReadFileBytes(dir.path() / "SOURCE.DAT"), std::string(5000, 's'));
}

INSTANTIATE_TEST_SUITE_P(
    Storage, FullDisk,
    ::testing::Values(
        FullDiskCase{"RecordFile", 100000, WriteRecords, "BIG.DAT", false, {}},
        FullDiskCase{"TextFile", 1000, WriteText, "TEXT.DAT", false, {}},
        // A copy stopped part way is no copy (a copy of the file system's
        // own said "Input/output error" here and left its part).
        FullDiskCase{"Copy", 1000, Copy, "COPY.DAT", false, {"COPY.DAT"}},
        FullDiskCase{"NewFiles", 1000, NewFilesTooLarge, "B.NEW", true, {"A.NEW", "B.NEW"}},
        FullDiskCase{"Journal",
                     40,
                     JournalTooLarge,
                     ReplaceJournalScratchFile,
                     true,
                     {"A.NEW", "B.NEW", ReplaceJournalScratchFile, ReplaceJournalFile}}),
    [](const ::testing::TestParamInfo<FullDiskCase>& info) {
      return std::string(info.param.what);
    });

// The other errors keep the system's own words.
TEST(FailureReason, NamesAFullDiskAndLeavesTheRest) {
  for (int error : {ENOSPC, EDQUOT, EFBIG}) {
    EXPECT_TRUE(IsDiskFull(error)) << error;
    EXPECT_EQ(FailureReason(error), "the disk is full") << error;
  }
  EXPECT_FALSE(IsDiskFull(EACCES));
  EXPECT_EQ(FailureReason(EACCES), std::strerror(EACCES));
  const FileFault fault("cannot open", "KWR28001.DAT", EACCES);
  EXPECT_EQ(std::string(fault.what()),
            std::string("cannot open KWR28001.DAT: ") + std::strerror(EACCES));
  EXPECT_FALSE(fault.DiskFull());
}

}  // namespace
}  // namespace ft
