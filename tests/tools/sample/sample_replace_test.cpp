// firetrain-sample --force puts a new department in place of an old one in
// one replacement: what stops it before the replacement counts (a full
// disk, a name that cannot be replaced) leaves the old department whole and
// nothing beside it; a whole run leaves the new one and nothing of the old.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "records/files.h"
#include "storage/fault.h"
#include "tests/support/folder.h"
#include "tests/support/full_disk.h"
#include "tools/sample/replace_sample.h"
#include "tools/sample/sample.h"

namespace ft {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> Listing(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    files[entry.path().filename()] =
        entry.is_regular_file() ? test::ReadFileBytes(entry.path()) : "(not a file)";
  }
  return files;
}

SampleOptions Options(std::uint32_t seed, bool history) {
  SampleOptions options;
  options.fighters = 30;
  options.deleted = 2;
  options.seed = seed;
  options.history = history;
  return options;
}

TEST(SampleReplace, AWholeRunLeavesTheNewDepartmentAndNothingOfTheOld) {
  const test::TempDir dir;
  const test::TempDir fresh;
  MakeSampleDepartment(dir.path(), Options(1, true));
  test::WriteFileBytes(dir.path() / "KWSORTK.DAT", "an old sort request");
  test::WriteFileBytes(dir.path() / "KWR28001.DAT.NEW", "left by a stopped restore");
  MakeSampleDepartment(fresh.path(), Options(2, false));
  ReplaceWithSample(dir.path(), Options(2, false));
  EXPECT_EQ(Listing(dir.path()), Listing(fresh.path()));
}

TEST(SampleReplace, WhatStopsItLeavesTheOldDepartmentWhole) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> spoil;  // after the old department is made
    rlim_t limit;                                // the disk's room, 0: no limit
  } cases[] = {
      {"a folder at a name",
       [](const fs::path& dir) {
         fs::remove(dir / "KWR28004.DAT");
         fs::create_directories(dir / "KWR28004.DAT" / "inside");
       },
       0},
      {"a full disk", [](const fs::path&) {}, 20000},
  };
  for (const auto& c : cases) {
    const test::TempDir dir;
    MakeSampleDepartment(dir.path(), Options(1, true));
    c.spoil(dir.path());
    const auto before = Listing(dir.path());
    const test::Report report = test::OnFullDisk([&](test::Report& out) {
      if (c.limit > 0) test::LimitFileSize(c.limit);
      try {
        SampleOptions bigger = Options(3, true);
        bigger.fighters = 2000;
        ReplaceWithSample(dir.path(), bigger);
        out["fault"] = "none";
      } catch (const FileFault& fault) {
        out["fault"] = fault.what();
      }
    });
    EXPECT_NE(report.at("fault"), "none") << c.what;
    EXPECT_EQ(Listing(dir.path()), before) << c.what << ": " << report.at("fault");
  }
}

}  // namespace
}  // namespace ft
