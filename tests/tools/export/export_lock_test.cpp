// The export reads a department under the shared lock: a run that writes it
// keeps the export out, with a message that names it; other readers do not.
#include <gtest/gtest.h>
#include <unistd.h>

#include "storage/department_lock.h"
#include "storage/folder_lock.h"
#include "tests/tools/export/export_support.h"

namespace ft {
namespace {

TEST(ExportLock, ARunThatWritesTheDepartmentKeepsTheExportOutAndReadersShareIt) {
  test::TempDir dir;
  test::WriteCurrent(dir.path(), {.fighters = {{.id = 205,
                                                .name = "BAKER MARY",
                                                .current = test::RatesAll(10.0f),
                                                .hours = {{1, 3, 10, 20}}}}});
  const auto before = test::FolderBytes(dir.path());
  {
    const DepartmentLock run = LockDepartment(dir.path(), LockMode::Exclusive);
    const test::ExportRun refused = test::Export({dir.path().string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "firetrain-export: " + dir.path().string() +
                               " is in use by a run that writes it (process " +
                               std::to_string(::getpid()) +
                               "); export it when that run has ended\n");
  }
  const DepartmentLock reader = LockDepartment(dir.path(), LockMode::Shared);
  const test::ExportRun shared = test::Export({dir.path().string()});
  EXPECT_EQ(shared.status, 0) << shared.err;
  EXPECT_NE(shared.out, "");
  EXPECT_EQ(test::FolderBytes(dir.path()), before);
}

}  // namespace
}  // namespace ft
