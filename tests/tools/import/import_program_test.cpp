// firetrain-import on the command line: what it did on standard output,
// faults and messages on standard error, and its exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "tests/tools/import/import_support.h"

namespace ft {
namespace {

// firetrain-import beside firetrain-sample in the build.
std::string ImportBinary() {
  // The build passes the sample program's path as FT_SAMPLE_BINARY. Its folder alone is used here,
  // so both programs must be built into the same folder.
  return (std::filesystem::path(FT_SAMPLE_BINARY).parent_path() / "firetrain-import").string();
}

// std::system gives a wait status, not an exit code, so it is taken apart here. A command that did
// not exit normally gives -1, which no exit status from 0 to 255 can equal.
int ExitStatus(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ImportProgram, TellsOnItsOutputsAndEndsWithTheStatus) {
  ASSERT_TRUE(std::filesystem::exists(ImportBinary())) << ImportBinary() << " is not built";
  test::TempDir temp;
  const std::string dept = (temp.path() / "dept").string();
  const std::string good = test::Csv(temp.path() / "good.csv", "id,name\r\n205,BAKER MARY\r\n");
  const std::string bad = test::Csv(temp.path() / "bad.csv", "id,name\r\n0,BAKER MARY\r\n");
  const std::string out = (temp.path() / "out.txt").string();
  const std::string err = (temp.path() / "err.txt").string();
  // The shell empties both files at the start of a run, so what is read after a run is that run's
  // output alone.
  const std::string tail = " >" + out + " 2>" + err;

  EXPECT_EQ(ExitStatus(ImportBinary() + " " + dept + " " + bad + tail), 1);
  EXPECT_EQ(test::ReadFileBytes(out), "");
  EXPECT_EQ(test::ReadFileBytes(err),
            bad +
                ":2: id: \"0\" is not an ID number (a whole number from 1 to 99999)\n"
                "firetrain-import: 1 fault in the files; nothing was written\n");
  EXPECT_FALSE(std::filesystem::exists(dept));

  EXPECT_EQ(ExitStatus(ImportBinary() + " " + dept + " " + good + tail), 0);
  EXPECT_EQ(test::ReadFileBytes(out),
            "firetrain-import: " + dept +
                ": added 1 fire fighter; changed 0 names, 0 hours cells and 0 rates\n");
  EXPECT_EQ(test::ReadFileBytes(err), "");
  EXPECT_EQ(test::CurrentRaw(dept).masters.size(), 1u);

  // Status 2 marks a command line that cannot be used, as against 1 for faults in the files. The
  // second such command names a folder but no file.
  EXPECT_EQ(ExitStatus(ImportBinary() + " --replace --merge " + dept + " " + good + tail), 2);
  EXPECT_NE(test::ReadFileBytes(err).find("--replace excludes --merge"), std::string::npos);
  EXPECT_EQ(ExitStatus(ImportBinary() + " " + dept + tail), 2);
  EXPECT_EQ(ExitStatus(ImportBinary() + " --help" + tail), 0);
  EXPECT_NE(test::ReadFileBytes(out).find("usage: firetrain-import"), std::string::npos);
}

}  // namespace
}  // namespace ft
