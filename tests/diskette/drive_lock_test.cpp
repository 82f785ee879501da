// The drive a program uses is its own while it uses it: a drive folder that
// another run holds, or that is the data folder itself, is refused before
// anything is read or written there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>

#include "storage/folder_lock.h"
#include "tests/diskette/diskette_support.h"
#include "tests/support/screen.h"
#include "tools/sample/sample.h"

namespace ft {
namespace {

std::map<std::string, std::string> Files(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) files[entry.path().string()] = test::ReadFileBytes(entry.path());
  }
  return files;
}

// The keys of each diskette program up to its first use of drive A.
const struct {
  const char* program;
  const char* keys;
  bool writes;
} Programs[] = {
    {"BACKREST", "1A1200{ENTER}{ENTER}120586Y{ENTER}", true},
    {"BACKREST", "2A{ENTER}{ENTER}", false},
    {"YEAREND", "{ENTER}A1200{ENTER}{ENTER}063089Y{ENTER}", true},
    {"HISTREST", "A{ENTER}{ENTER}", false},
};

TEST(DriveLock, ADriveFolderAnotherRunHoldsEndsTheProgramBeforeItIsTouched) {
  for (const auto& p : Programs) {
    for (const LockMode other : {LockMode::Shared, LockMode::Exclusive}) {
      const bool refused = p.writes || other == LockMode::Exclusive;
      if (!refused) continue;  // two runs that read the same drive both go on
      test::DisketteHarness h;
      SampleOptions options;
      options.fighters = 5;
      options.history = true;
      MakeSampleDepartment(h.Dir(), options);
      test::WriteFileBytes(h.Dir() / "drives" / "A" / "KWR28001.BUP", "a diskette");
      const auto before = Files(h.Dir());
      const FolderLock held = LockFolder(h.Dir() / "drives" / "A", other);
      h.console.AddKeys(std::string(p.keys) + "x");
      const RunResult result = h.Run(p.program);
      const std::string what = std::string(p.program) + " " + p.keys;
      EXPECT_EQ(result.exitStatus, 1) << what << ": " << result.message;
      EXPECT_NE(result.message.find("drive A: (" + (h.Dir() / "drives" / "A").string() +
                                    ") is in use by another run (process " +
                                    std::to_string(::getpid()) + ")"),
                std::string::npos)
          << what << ": " << result.message;
      // The fault, shortened to the line (its words are checked above), asks for a key.
      EXPECT_NE(test::MessageLine(h.console).find("PRESS ANY KEY"), std::string::npos) << what;
      EXPECT_TRUE(Files(h.Dir()) == before) << what << ": files were changed";
    }
  }
}

TEST(DriveLock, ADriveFolderThatLeadsToTheDataFolderIsRefusedAndNothingWritten) {
  // drives/A made a link to the data folder, by every way of naming it.
  for (const auto& p : Programs) {
    for (const char* target : {"..", "../drives/..", ""}) {
      test::DisketteHarness h;
      SampleOptions options;
      options.fighters = 5;
      options.history = true;
      MakeSampleDepartment(h.Dir(), options);
      const std::filesystem::path drive = h.Dir() / "drives" / "A";
      std::filesystem::remove(drive);
      std::filesystem::create_directory_symlink(*target ? std::filesystem::path(target) : h.Dir(),
                                                drive);
      const auto before = Files(h.Dir());
      h.console.AddKeys(std::string(p.keys) + "x");
      const RunResult result = h.Run(p.program);
      const std::string what = std::string(p.program) + " " + p.keys + ", drives/A -> " + target;
      EXPECT_EQ(result.exitStatus, 1) << what << ": " << result.message;
      EXPECT_NE(result.message.find("drive A: is the folder of the data files (" + drive.string() +
                                    " leads there); give the drive a folder of its own"),
                std::string::npos)
          << what << ": " << result.message;
      EXPECT_TRUE(Files(h.Dir()) == before) << what << ": files were changed";
    }
  }
}

}  // namespace
}  // namespace ft
