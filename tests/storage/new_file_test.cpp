// Files written beside their final names are made new: whatever stood at
// the name is gone, and a link planted there is never written through.
#include "storage/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "storage/fault.h"
#include "storage/record_file.h"
#include "tests/support/harness.h"

namespace ft {
namespace {

// Runs three ways of making a file against names where something may already stand, and checks
// both the resulting file and a second folder that must stay as it was. The first two tests share
// the Makers table and hand each maker a source and a target path; only the copy uses the source.
// The last test calls the creation alone, with no removal before it. The helper asks lstat, which
// looks at a link itself, so a link to a regular file does not count as plain.
bool IsPlainFile(const std::filesystem::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The ways of making a file beside its name, each writing "new content".
const struct Maker {
  const char* what;
  std::function<void(const std::filesystem::path& source, const std::filesystem::path& path)> make;
} Makers[] = {
    {"CreateRecordFile",
     [](const std::filesystem::path&, const std::filesystem::path& path) {
       // The record length equals the text, 11 bytes, so one record makes a file of exactly "new
       // content" and the same comparison serves all three makers.
       RecordFile file = CreateRecordFile(path, 11);
       file.WriteRecord(1, "new content");
       file.Close();
     }},
    {"CopyFile", [](const std::filesystem::path& source,
                    const std::filesystem::path& path) { CopyFile(source, path); }},
    {"WriteNewTextFile",
     [](const std::filesystem::path&, const std::filesystem::path& path) {
       WriteNewTextFile(path, "new content");
     }},
};

TEST(NewFile, WhateverStandsAtTheNameIsReplacedAndALinkThereIsNeverFollowed) {
  const struct {
    const char* what;
    // Puts something at the beside name; outside is a folder of its own.
    std::function<void(const std::filesystem::path& at, const std::filesystem::path& outside)>
        plant;
  } planted[] = {
      {"nothing", [](const auto&, const auto&) {}},
      {"a longer leftover",
       [](const auto& at, const auto&) { test::WriteFileBytes(at, std::string(4000, 'o')); }},
      {"a link to a file outside",
       [](const auto& at, const auto& outside) {
         std::filesystem::create_symlink(outside / "victim", at);
       }},
      {"a link to a name outside that does not exist",
       [](const auto& at, const auto& outside) {
         // The target is absent, so a write through this link would create it outside.
         std::filesystem::create_symlink(outside / "created", at);
       }},
      {"a link to a folder outside",
       [](const auto& at, const auto& outside) { std::filesystem::create_symlink(outside, at); }},
  };
  for (const Maker& maker : Makers) {
    for (const auto& p : planted) {
      // Both folders are new for each pair of maker and planted thing, so what one pair leaves
      // cannot decide the next.
      test::TempDir dir;
      test::TempDir outside;
      test::WriteFileBytes(outside.path() / "victim", "outside, untouched");
      test::WriteFileBytes(dir.path() / "SOURCE.DAT", "new content");
      const std::filesystem::path at = dir.path() / "KWR28002.DAT.NEW";
      p.plant(at, outside.path());
      maker.make(dir.path() / "SOURCE.DAT", at);
      EXPECT_TRUE(IsPlainFile(at)) << maker.what << ", " << p.what;
      // The leftover of 4000 bytes would show its tail here if it were overwritten in place
      // without being cut.
      EXPECT_EQ(test::ReadFileBytes(at), "new content") << maker.what << ", " << p.what;
      EXPECT_EQ(test::ReadFileBytes(outside.path() / "victim"), "outside, untouched")
          << maker.what << ", " << p.what;
      EXPECT_FALSE(std::filesystem::exists(outside.path() / "created"))
          << maker.what << ", " << p.what;
      // Going through the link to a folder would put the file inside that folder, under its own
      // name.
      EXPECT_FALSE(std::filesystem::exists(outside.path() / "KWR28002.DAT.NEW"))
          << maker.what << ", " << p.what;
    }
  }
}

TEST(NewFile, AFolderInTheWayIsAFaultThatNamesTheFile) {
  for (const Maker& maker : Makers) {
    test::TempDir dir;
    test::WriteFileBytes(dir.path() / "SOURCE.DAT", "new content");
    const std::filesystem::path at = dir.path() / "EOD28.TMP";
    // The inner folder keeps the outer one from being empty; an empty folder could be removed like
    // a file.
    std::filesystem::create_directories(at / "inside");
    try {
      maker.make(dir.path() / "SOURCE.DAT", at);
      ADD_FAILURE() << maker.what << " made a file where a folder stands";
    } catch (const FileFault& e) {
      EXPECT_NE(std::string(e.what()).find("EOD28.TMP"), std::string::npos)
          << maker.what << ": " << e.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(at / "inside")) << maker.what;
  }
}

TEST(NewFile, TheCreationItselfRefusesWhateverStandsAtTheName) {
  // What a link planted between the removal and the creation would meet.
  test::TempDir dir;
  test::TempDir outside;
  test::WriteFileBytes(outside.path() / "victim", "outside, untouched");
  test::WriteFileBytes(dir.path() / "KWSORT.TMP", "leftover");
  std::filesystem::create_symlink(outside.path() / "victim", dir.path() / "TMP28001.IDX");
  std::filesystem::create_symlink(outside.path() / "created", dir.path() / "TMP28001.ADX");
  // A regular file, a link to an existing file and a link to nothing must all be refused alike.
  for (const char* name : {"KWSORT.TMP", "TMP28001.IDX", "TMP28001.ADX"}) {
    try {
      RecordFile::CreateNew(dir.path() / name, 13);
      ADD_FAILURE() << name << " was created over what stood there";
    } catch (const FileFault& e) {
      // The whole message is compared: it holds the bare file name, not the path, and the system's
      // text for EEXIST.
      EXPECT_EQ(std::string(e.what()), std::string("cannot create ") + name + ": File exists");
    }
  }
  EXPECT_EQ(test::ReadFileBytes(dir.path() / "KWSORT.TMP"), "leftover");
  EXPECT_EQ(test::ReadFileBytes(outside.path() / "victim"), "outside, untouched");
  EXPECT_FALSE(std::filesystem::exists(outside.path() / "created"));
}

}  // namespace
}  // namespace ft
