// The log of changes is the department's own record: the check, the export
// and the clean-up at the start of a run read the department beside it and
// leave it as it is.
#include <gtest/gtest.h>

#include <sstream>

#include "records/change_log.h"
#include "records/leftovers.h"
#include "tests/support/folder.h"
#include "tests/support/harness.h"
#include "tests/tools/check/check_support.h"
#include "tools/export/export.h"
#include "tools/sample/sample.h"

namespace ft {
namespace {

TEST(ChangeLogKept, TheCheckTheExportAndTheStartOfARunLeaveTheLogAlone) {
  test::TempDir dir;
  MakeSampleDepartment(dir.path(), {.fighters = 3});
  LogChanges(dir.path(), "RATEMNT", {{1, RateChange(true, 7), "10.0000", "12.5000"}});
  // A line a person added by hand, not of the log's form, is no fault either.
  const std::string log = test::ReadFileBytes(dir.path() / ChangeLogFile) + "edited by hand\n";
  test::WriteFileBytes(dir.path() / ChangeLogFile, log);

  const test::CheckRun check = test::Check({dir.path().string()});
  EXPECT_EQ(check.status, 0) << check.out << check.err;
  EXPECT_EQ(check.out, "");
  const std::string folder = dir.path().string();
  const char* const argv[] = {"firetrain-export", folder.c_str()};
  std::ostringstream rows;
  std::ostringstream err;
  EXPECT_EQ(exporter::RunExport(2, argv, rows, err), 0) << err.str();
  RemoveStoppedRunLeftovers(dir.path());
  test::Harness h(dir.path());
  EXPECT_EQ(h.Run("UTILMENU", "{F1}").exitStatus, 0);

  EXPECT_EQ(test::ReadFileBytes(dir.path() / ChangeLogFile), log);
}

}  // namespace
}  // namespace ft
