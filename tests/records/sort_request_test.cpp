// The sort request hand-off "KWSORTK.DAT".
#include "records/sort_request.h"

#include <gtest/gtest.h>

#include "storage/fault.h"
#include "tests/support/harness.h"

namespace ft {
namespace {

// Pins down the hand-off file through which one program asks for a sort and another picks the
// request up. RequestSort writes the file and returns the name of the program to run next,
// ReadSortRequest decodes it and leaves it in place, and CheckSortRequest returns its phase and
// deletes it, so a second check finds nothing. Each test builds its own Harness and works in that
// session's folder.
TEST(SortRequest, TheRequestOfTheIdListingByteForByte) {
  test::Harness h;
  EXPECT_EQ(RequestSort(h.session.dir, {"IDFIND", '1', "WORKDETL.DAT", 35}), "RECSORT");
  const std::string bytes = test::ReadFileBytes(h.File("KWSORTK.DAT"));
  // The explicit length 4 keeps the leading zero bytes, at which a plain C string would end. The
  // record is 10 + 1 + 14 + 4 + 21 = 50 bytes, the names padded with blanks.
  EXPECT_EQ(bytes, std::string("IDFIND    1WORKDETL.DAT  ") + std::string("\x00\x00\x0C\x86", 4) +
                       std::string(21, ' '));
  const auto request = ReadSortRequest(h.session.dir);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->NextProgram, "IDFIND");
  EXPECT_EQ(request->SortPhase, '1');
  EXPECT_EQ(request->SortFile, "WORKDETL.DAT");
  EXPECT_EQ(request->SortRecordLength, 35);
  EXPECT_TRUE(std::filesystem::exists(h.File("KWSORTK.DAT")));  // reading leaves it
}

TEST(SortRequest, TheRequestLeftForTheMenuGoesStraightToIt) {
  test::Harness h;
  EXPECT_EQ(RequestSort(h.session.dir, {"UTILMENU", '1', "UTILMENU", 0}), "UTILMENU");
  EXPECT_EQ(CheckSortRequest(h.session.dir), '1');
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));
}

TEST(SortRequest, CheckConsumesTheRequestAndLeavesNothingBehind) {
  test::Harness h;
  EXPECT_EQ(CheckSortRequest(h.session.dir), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));
  EXPECT_EQ(ReadSortRequest(h.session.dir), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));

  test::WriteFileBytes(h.File("KWSORTK.DAT"), "");
  EXPECT_EQ(CheckSortRequest(h.session.dir), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));

  // These 14 bytes already hold the phase '1' behind the ten-byte program name, yet a short record
  // counts as no request and is still deleted.
  test::WriteFileBytes(h.File("KWSORTK.DAT"), "PURGEDEL  1KWR");  // only partly written
  EXPECT_EQ(CheckSortRequest(h.session.dir), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));

  RequestSort(h.session.dir, {"PURGEDEL", 'X', "KWR28001.ADX", 33});
  EXPECT_EQ(CheckSortRequest(h.session.dir), 'X');
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));
  EXPECT_EQ(CheckSortRequest(h.session.dir), std::nullopt);
}

TEST(SortRequest, ARequestThatCannotBeLookedAtOrRemovedIsAFaultNotNoRequest) {
  // A loop of links at its name: neither a request nor the lack of one.
  test::Harness h;
  std::filesystem::create_symlink(h.File("KWSORTK.DAT"), h.File("KWSORTK.DAT"));
  EXPECT_THROW(CheckSortRequest(h.session.dir), FileFault);
  EXPECT_THROW(ReadSortRequest(h.session.dir), FileFault);
  const RunResult result = h.Run("UTILMENU");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_NE(result.message.find("cannot look up KWSORTK.DAT"), std::string::npos) << result.message;
  // A folder that holds a file cannot be removed, and says so.
  test::Harness folder;
  // create_directories makes the name itself a directory with another one inside; the failed
  // removal must leave both.
  std::filesystem::create_directories(folder.File("KWSORTK.DAT") / "in-the-way");
  EXPECT_THROW(CheckSortRequest(folder.session.dir), FileFault);
  EXPECT_TRUE(std::filesystem::exists(folder.File("KWSORTK.DAT") / "in-the-way"));
}

}  // namespace
}  // namespace ft
