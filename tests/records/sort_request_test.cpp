// The sort request hand-off "KWSORTK.DAT".
#include "records/sort_request.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace ft {
namespace {

TEST(SortRequest, TheRequestOfTheIdListingByteForByte) {
  test::Harness h;
  EXPECT_EQ(RequestSort(h.session.dir, {"IDFIND", '1', "WORKDETL.DAT", 35}), "RECSORT");
  const std::string bytes = test::ReadFileBytes(h.File("KWSORTK.DAT"));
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

  test::WriteFileBytes(h.File("KWSORTK.DAT"), "PURGEDEL  1KWR");  // only partly written
  EXPECT_EQ(CheckSortRequest(h.session.dir), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));

  RequestSort(h.session.dir, {"PURGEDEL", 'X', "KWR28001.ADX", 33});
  EXPECT_EQ(CheckSortRequest(h.session.dir), 'X');
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));
  EXPECT_EQ(CheckSortRequest(h.session.dir), std::nullopt);
}

}  // namespace
}  // namespace ft
