// The dispatcher: hand-overs by name, faults shown before the run ends.
#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace ft::test {
namespace {

TEST(Dispatcher, UnknownNameIsRefusedAndNothingStarted) {
  Harness h;
  const RunResult result = h.Run("../UTILMENU");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_TRUE(result.started.empty());
  EXPECT_NE(result.message.find("not a program of the system"), std::string::npos);
}

TEST(Dispatcher, FileFaultIsShownAndEndsTheRun) {
  Harness h;
  // The control file is a folder: the utilities menu cannot open it.
  std::filesystem::create_directory(h.File("KWR28000.DAT"));
  h.console.AddKeys("x");
  const RunResult result = h.Run("UTILMENU");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_NE(result.message.find("KWR28000.DAT"), std::string::npos) << result.message;
  EXPECT_NE(h.console.Row(24).find("PRESS ANY KEY"), std::string::npos);
  EXPECT_EQ(h.console.KeysLeft(), 0u);
}

}  // namespace
}  // namespace ft::test
