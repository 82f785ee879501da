// firetrain-sample's command line: its help, its refusals, and the
// folder's hold, told in its own words with the folder's controls escaped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "storage/department_lock.h"
#include "tests/support/folder.h"
#include "tools/sample/run.h"

namespace ft {
namespace {

// Compared character for character, as the output of --help and as the end of some refusals, so a
// change to the tool's help has to be made here as well.
constexpr const char* Usage =
    "usage: firetrain-sample [--fighters N] [--deleted K] [--seed S] [--history] [--force] DIR\n"
    "       firetrain-sample --help | --version\n"
    "  --fighters N  number of fire fighters, 1 to 32767 (default 40)\n"
    "  --deleted K   how many of them are marked deleted (default 0)\n"
    "  --seed S      seed of the generator; the same seed gives the same files (default 1)\n"
    "  --history     also write the history set (HST28000..5, HST28001.IDX/.ADX, EODH28.DAT)\n"
    "  --force       replace the department DIR already holds (KWR28*, HST28*, EOD* files),\n"
    "                current and history set, with its work and hand-off files\n";

struct SampleRun {
  int status;
  std::string out;
  std::string err;
};

// Runs the tool inside the test process, with the arguments as they would follow the program's
// name.
SampleRun Sample(std::vector<std::string> args) {
  // The name goes in before any pointer is taken, because inserting moves the strings and would
  // leave earlier pointers dangling.
  args.insert(args.begin(), "firetrain-sample");
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out;
  std::ostringstream err;
  const int status = sampler::RunSample(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

// Help wins over the unknown option behind it: the status is 0 and nothing is said on the error
// stream.
TEST(SampleOptions, HelpAndVersion) {
  for (const char* help : {"--help", "-h"}) {
    const SampleRun run = Sample({help, "--bogus"});
    EXPECT_EQ(run.status, 0) << help;
    EXPECT_EQ(run.out, Usage) << help;
    EXPECT_EQ(run.err, "") << help;
  }
  const SampleRun version = Sample({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("firetrain-sample ") + FT_VERSION + "\n");
}

// Each refusal gives status 2, an empty output and exactly its message.
TEST(SampleOptions, ARefusedCommandLineSaysWhyAndMakesNothing) {
  test::TempDir dir;
  const std::string d = (dir.path() / "d").string();
  const std::string usage = Usage;
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // A command line of the wrong form is answered with the usage text, while a number that is out
  // of range or malformed gets its one line alone. A control character in a value is shown as an
  // escape, "-3" is read as an option, and "--" does not end the options.
  const std::vector<Case> cases{
      {{}, usage},
      {{"--history"}, usage},
      {{d, "--fighters"}, "firetrain-sample: --fighters needs a number\n" + usage},
      {{"--bogus", d}, "firetrain-sample: unknown option --bogus\n" + usage},
      {{"--seed=\x1b[2J", d},
       "firetrain-sample: --seed \\x1b[2J: not a number from 0 to 4294967295\n"},
      {{"-3", d}, "firetrain-sample: unknown option -3\n" + usage},
      {{"--", "-d"}, "firetrain-sample: unknown option --\n" + usage},
      {{d, "e"}, "firetrain-sample: only one directory, please\n" + usage},
      {{"--fighters", "5x", d}, "firetrain-sample: --fighters 5x: not a number from 1 to 32767\n"},
      {{"--deleted", "32768", d},
       "firetrain-sample: --deleted 32768: not a number from 0 to 32767\n"},
      {{"--fighters", "5", "--deleted", "9", d},
       "firetrain-sample: --deleted 9: more than the 5 fire fighters\n"},
  };
  for (const Case& c : cases) {
    const SampleRun run = Sample(c.args);
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_EQ(run.out, "") << c.err;
    EXPECT_EQ(run.err, c.err);
  }
  // One look after all the cases is enough, since anything a case had made in the folder would
  // still be there.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The 9 gives way to the later 3 even with another option between them.
TEST(SampleOptions, TheLastOfARepeatedNumberCounts) {
  test::TempDir dir;
  const std::string d = (dir.path() / "d").string();
  const SampleRun run = Sample({"--fighters", "9", "--seed", "4", "--fighters", "3", d});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "firetrain-sample: 3 fire fighters (0 deleted) in " + d + "\n");
}

TEST(SampleOptions, TheFolderIsNamedWithItsControlsAsEscapes) {
  test::TempDir dir;
  // Holds a real escape character, while shown spells it as the four characters \x1b.
  const std::string d = (dir.path() / "a\x1b]0;b").string();
  const std::string shown = (dir.path() / "a\\x1b]0;b").string();
  const SampleRun made = Sample({"--fighters", "2", d});
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, "firetrain-sample: 2 fire fighters (0 deleted) in " + shown + "\n");
  // Without --force a folder that holds a department is refused, with status 1 rather than the 2
  // of a bad command line.
  const SampleRun again = Sample({"--fighters", "2", d});
  EXPECT_EQ(again.status, 1);
  // Searching backwards from position 0 can only match at the start, so this checks the beginning
  // and leaves open what follows the bracket.
  EXPECT_EQ(again.err.rfind("firetrain-sample: " + shown + " already holds a department (", 0), 0u)
      << again.err;
  // Has to stay in scope until the next run returns, as it is the hold that run meets. Even a
  // shared hold stops the tool, and --force does not override it.
  const DepartmentLock run = LockDepartment(d, LockMode::Shared);
  const SampleRun held = Sample({"--force", d});
  EXPECT_EQ(held.status, 1);
  // The holder is this very process, so the message must name its own process number.
  EXPECT_EQ(held.err, "firetrain-sample: the data folder " + shown +
                          " is in use by another run (process " + std::to_string(::getpid()) +
                          "); nothing was written\n");
}

}  // namespace
}  // namespace ft
