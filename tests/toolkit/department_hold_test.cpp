// A tool's hold on its department: the lock by mode, a refusal in the
// tool's words and thrown as the tool's own fault.
#include "toolkit/department_hold.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "tests/support/folder.h"

namespace ft {
namespace {

// A type of the test's own, so that catching it proves HoldDepartment threw the type it was given.
// The inherited constructors let it be built from a message.
struct ToolFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Gives the fault's message, or "held" when the lock was taken. The lock ends with the try block,
// so one call never blocks the next; other exceptions pass through to the caller.
std::string Refusal(const std::filesystem::path& dir, LockMode mode, const HoldWords& words) {
  try {
    const DepartmentLock lock = HoldDepartment<ToolFault>(dir, mode, words);
  } catch (const ToolFault& fault) {
    return fault.what();
  }
  return "held";
}

TEST(ToolHold, AWriterKeepsEveryToolOutInTheToolsWordsAndReadersShare) {
  test::TempDir dir;
  const HoldWords words{"DEPT", "a run that writes it", "try again later"};
  const std::string inUse = "DEPT is in use by a run that writes it (process " +
                            std::to_string(::getpid()) + "); try again later";
  {
    // This process holds the lock itself, which is why the message expected above names its own
    // process number.
    const DepartmentLock writer = LockDepartment(dir.path(), LockMode::Exclusive);
    EXPECT_EQ(Refusal(dir.path(), LockMode::Shared, words), inUse);
    EXPECT_EQ(Refusal(dir.path(), LockMode::Exclusive, words), inUse);
  }
  {
    const DepartmentLock reader = LockDepartment(dir.path(), LockMode::Shared);
    EXPECT_EQ(Refusal(dir.path(), LockMode::Shared, words), "held");
  }
  // An exclusive hold succeeds here only because both blocks above have released their locks.
  EXPECT_EQ(Refusal(dir.path(), LockMode::Exclusive, words), "held");
}

TEST(ToolHold, AFolderThatCannotBeOpenedGoesAsTheToolSays) {
  test::TempDir dir;
  const std::filesystem::path missing = dir.path() / "none";
  HoldWords words{"NONE", "another run", "later", Unopened::Refused};
  EXPECT_EQ(Refusal(missing, LockMode::Shared, words).rfind("NONE: ", 0), 0u);
  words.unopened = Unopened::HeldByNothing;
  EXPECT_EQ(Refusal(missing, LockMode::Shared, words), "held");
  words.unopened = Unopened::PassedOn;
  // FileFault is no ToolFault, so Refusal does not catch it and it reaches this check unchanged.
  EXPECT_THROW(Refusal(missing, LockMode::Shared, words), FileFault);
}

}  // namespace
}  // namespace ft
