// The sort request hand-off "KWSORTK.DAT".
#include "records/sort_request.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace ft {
namespace {

TEST(SortRequest, TheRequestOfTheIdListingByteForByte) {
  test::Harness h;
  const HandOver next = RequestSort(h.session, {"IDFIND", '1', "WORKDETL.DAT", 35});
  EXPECT_EQ(next.program, "RECSORT");
  const std::string bytes = test::ReadFileBytes(h.File("KWSORTK.DAT"));
  EXPECT_EQ(bytes, std::string("IDFIND    1WORKDETL.DAT  ") + std::string("\x00\x00\x0C\x86", 4) +
                       std::string(21, ' '));
  const auto request = ReadSortRequest(h.session);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->NextProgram, "IDFIND");
  EXPECT_EQ(request->SortPhase, '1');
  EXPECT_EQ(request->SortFile, "WORKDETL.DAT");
  EXPECT_EQ(request->SortRecordLength, 35);
  EXPECT_TRUE(std::filesystem::exists(h.File("KWSORTK.DAT")));  // reading leaves it
}

TEST(SortRequest, TheRequestLeftForTheMenuGoesStraightToIt) {
  test::Harness h;
  EXPECT_EQ(RequestSort(h.session, {"UTILMENU", '1', "UTILMENU", 0}).program, "UTILMENU");
  EXPECT_EQ(CheckSortRequest(h.session), '1');
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));
}

TEST(SortRequest, CheckConsumesTheRequestAndLeavesNothingBehind) {
  test::Harness h;
  EXPECT_EQ(CheckSortRequest(h.session), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));
  EXPECT_EQ(ReadSortRequest(h.session), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));

  test::WriteFileBytes(h.File("KWSORTK.DAT"), "");
  EXPECT_EQ(CheckSortRequest(h.session), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));

  test::WriteFileBytes(h.File("KWSORTK.DAT"), "PURGEDEL  1KWR");  // only partly written
  EXPECT_EQ(CheckSortRequest(h.session), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));

  RequestSort(h.session, {"PURGEDEL", 'X', "KWR28001.ADX", 33});
  EXPECT_EQ(CheckSortRequest(h.session), 'X');
  EXPECT_FALSE(std::filesystem::exists(h.File("KWSORTK.DAT")));
  EXPECT_EQ(CheckSortRequest(h.session), std::nullopt);
}

}  // namespace
}  // namespace ft
