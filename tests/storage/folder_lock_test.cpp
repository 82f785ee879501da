// The lock a run holds on its folder: who is shut out, who is named, and
// that it ends with its holder.
#include "storage/department_lock.h"
#include "storage/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "storage/fault.h"
#include "tests/support/harness.h"

namespace ft {
namespace {

std::set<std::string> Entries(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(FolderLock, AnExclusiveLockShutsOutEveryOtherAndASharedOneOnlyWriters) {
  // A lock conflicts with another of the same folder whoever holds it, so
  // two locks of this process show what two runs would meet.
  const struct {
    LockMode held;
    LockMode asked;
    bool refused;
  } cases[] = {
      {LockMode::Exclusive, LockMode::Exclusive, true},
      {LockMode::Exclusive, LockMode::Shared, true},
      {LockMode::Shared, LockMode::Exclusive, true},
      {LockMode::Shared, LockMode::Shared, false},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    test::WriteFileBytes(dir.path() / "KWR28001.DAT", "masters");
    const auto before = Entries(dir.path());
    const FolderLock held = LockFolder(dir.path(), c.held);
    ASSERT_TRUE(held.Held());
    if (c.refused) {
      try {
        LockFolder(dir.path(), c.asked);
        ADD_FAILURE() << "a second lock was given";
      } catch (const FolderInUse& e) {
        EXPECT_EQ(e.Folder(), dir.path());
        EXPECT_EQ(e.Holders(), std::vector<long>{static_cast<long>(::getpid())});
        EXPECT_EQ(std::string(e.what()),
                  dir.path().string() + " is in use by process " + std::to_string(::getpid()));
      }
    } else {
      EXPECT_TRUE(LockFolder(dir.path(), c.asked).Held());
    }
    // The lock writes nothing into the folder.
    EXPECT_EQ(Entries(dir.path()), before);
    EXPECT_EQ(test::ReadFileBytes(dir.path() / "KWR28001.DAT"), "masters");
  }
  // A lock that has ended shuts out no one.
  test::TempDir dir;
  { const FolderLock once = LockFolder(dir.path(), LockMode::Exclusive); }
  EXPECT_TRUE(LockFolder(dir.path(), LockMode::Exclusive).Held());
  EXPECT_THROW(LockFolder(dir.path() / "missing", LockMode::Shared), FileFault);
}

// Kills and waits for a child process when the test leaves, however it leaves.
struct Child {
  pid_t pid;
  ~Child() { End(); }
  void End() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = 0;
  }
};

TEST(FolderLock, TheRefusalNamesTheHolderAndALockDiesWithItsHolder) {
  test::TempDir dir;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  Child holder{::fork()};
  const pid_t child = holder.pid;
  ASSERT_GE(child, 0);
  if (child == 0) {
    const FolderLock lock = LockFolder(dir.path(), LockMode::Shared);
    const char byte = 'y';
    (void)!::write(ready[1], &byte, 1);
    for (;;) ::pause();
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  try {
    LockFolder(dir.path(), LockMode::Exclusive);
    ADD_FAILURE() << "the folder was locked while the other process held it";
  } catch (const FolderInUse& e) {
    EXPECT_EQ(e.Holders(), std::vector<long>{static_cast<long>(child)});
    EXPECT_EQ(HoldersText(e.Holders()), "process " + std::to_string(child));
  }
  EXPECT_TRUE(LockFolder(dir.path(), LockMode::Shared).Held());
  // Killed, the holder leaves no lock behind.
  holder.End();
  EXPECT_TRUE(LockFolder(dir.path(), LockMode::Exclusive).Held());
  EXPECT_EQ(HoldersText({}), "another process");
  EXPECT_EQ(HoldersText({12, 34}), "processes 12, 34");
}

TEST(FolderLock, ADataFileLinkedIntoASecondFolderIsHeldWithTheDepartment) {
  const struct {
    LockMode held;
    LockMode asked;
    bool refused;
  } cases[] = {
      {LockMode::Exclusive, LockMode::Exclusive, true},
      {LockMode::Exclusive, LockMode::Shared, true},
      {LockMode::Shared, LockMode::Exclusive, true},
      {LockMode::Shared, LockMode::Shared, false},
  };
  for (const auto& c : cases) {
    const test::TempDir first;
    const test::TempDir second;
    test::WriteFileBytes(first.path() / "KWR28005.DAT", "the department's rates");
    test::WriteFileBytes(second.path() / "KWR28001.DAT", "another department's masters");
    std::filesystem::create_hard_link(first.path() / "KWR28005.DAT",
                                      second.path() / "KWR28005.DAT");
    const DepartmentLock held = LockDepartment(first.path(), c.held);
    try {
      const DepartmentLock asked = LockDepartment(second.path(), c.asked);
      EXPECT_FALSE(c.refused);
    } catch (const FolderInUse& e) {
      EXPECT_TRUE(c.refused);
      // Refused as a run in that folder is refused when the folder is held.
      EXPECT_EQ(e.Folder(), second.path());
      EXPECT_NE(std::string(e.what()).find("process " + std::to_string(getpid())),
                std::string::npos)
          << e.what();
    }
  }
  // Once the department is let go, the second folder is free.
  const test::TempDir first;
  const test::TempDir second;
  test::WriteFileBytes(first.path() / "KWR28005.DAT", "rates");
  std::filesystem::create_hard_link(first.path() / "KWR28005.DAT", second.path() / "KWR28005.DAT");
  { const DepartmentLock held = LockDepartment(first.path(), LockMode::Exclusive); }
  EXPECT_NO_THROW(LockDepartment(second.path(), LockMode::Exclusive));
}

}  // namespace
}  // namespace ft
