// Every program of the registry, on intact, empty and damaged departments,
// under a few hundred pseudo-random keys: each run ends by itself (keys ran
// out, a normal end, or a fault reported on the message line), never by a
// crash, an unreported exception or a hang.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/registry.h"
#include "console/keys.h"
#include "tests/robust/robust_support.h"

namespace ft::test {
namespace {

// A longer hunt: FT_MONKEY_SEEDS and FT_MONKEY_KEYS raise the number of
// runs per case and of keys per run (the seeds of the usual runs come first).
int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

std::vector<std::string> ProgramNames() {
  std::vector<std::string> names;
  for (const auto& entry : Programs()) names.emplace_back(entry.name);
  return names;
}

class Monkey : public ::testing::TestWithParam<std::tuple<std::string, Data>> {};

TEST_P(Monkey, EndsByItselfAndLosesNothing) {
  const auto& [program, data] = GetParam();
  const int seeds = FromEnvironment("FT_MONKEY_SEEDS", 2);
  const int keys = FromEnvironment("FT_MONKEY_KEYS", MonkeyKeyCount);
  for (int i = 0; i < seeds; ++i) {
    const std::uint32_t seed = CaseSeed(program, data, i);
    RunCase(program, data, seed, {.keys = keys});
    // Every other guided run ends with the machine switched off at a prompt.
    RunCase(program, data, seed,
            {.keys = keys, .guided = true, .followUpKeys = 150, .powerCut = i % 2 == 1});
  }
}

INSTANTIATE_TEST_SUITE_P(Registry, Monkey,
                         ::testing::Combine(::testing::ValuesIn(ProgramNames()),
                                            ::testing::ValuesIn(AllData())),
                         [](const ::testing::TestParamInfo<Monkey::ParamType>& info) {
                           return std::get<0>(info.param) + "_" + DataName(std::get<1>(info.param));
                         });

// A disk that fills up: every write beyond a few thousand bytes fails. The
// programs report it and stop; the next start copes; nothing is lost.
class MonkeyOnFullDisk : public ::testing::TestWithParam<std::string> {};

TEST_P(MonkeyOnFullDisk, ReportsTheFailedWriteAndLosesNothing) {
  const std::string& program = GetParam();
  const int seeds = FromEnvironment("FT_MONKEY_SEEDS", 2);
  const std::uint64_t limits[] = {3000, 8000, 30000, 80000};
  for (int i = 0; i < seeds; ++i) {
    const std::uint32_t seed = CaseSeed(program, Data::Sample, 100 + i);
    RunCase(program, Data::Sample, seed,
            {.keys = FromEnvironment("FT_MONKEY_KEYS", MonkeyKeyCount),
             .guided = true,
             .followUpKeys = 150,
             .diskFull = limits[seed % 4]});
  }
}

INSTANTIATE_TEST_SUITE_P(Registry, MonkeyOnFullDisk, ::testing::ValuesIn(ProgramNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

// The watch itself: a key script that ends a run normally, one that runs
// out, and the keys being the same for the same seed.
TEST(MonkeyWatch, SeesHowARunEnded) {
  TempDir dir;
  PrepareData(dir.path(), Data::Sample, 1);
  const Outcome normal = RunIsolated(dir.path(), "MAINMENU", KeyPlan{{KeyF1}});
  EXPECT_TRUE(normal.Acceptable()) << normal.Describe();
  EXPECT_EQ(normal.exitStatus, 0);
  const Outcome ranOut = RunIsolated(dir.path(), "UTILMENU", KeyPlan{});
  EXPECT_EQ(ranOut.end, Outcome::End::Exited);
  EXPECT_EQ(ranOut.exitStatus, 3);
  EXPECT_EQ(ranOut.Started(), std::vector<std::string>{"UTILMENU"});
  // A run still going when its time is up is a hang: here the menu takes
  // millions of keys that no field accepts.
  const Outcome endless =
      RunIsolated(dir.path(), "UTILMENU", KeyPlan{std::vector<int>(1 << 23, KeyOther)}, 1);
  EXPECT_EQ(endless.end, Outcome::End::TimedOut) << endless.Describe();
  EXPECT_EQ(MonkeyKeys(5, 50), MonkeyKeys(5, 50));
  EXPECT_NE(MonkeyKeys(5, 50), MonkeyKeys(6, 50));
}

// The diskette sets are made by the programs themselves: both are there.
TEST(MonkeyWatch, DisketteSetsHoldBothSets) {
  TempDir dir;
  PrepareData(dir.path(), Data::DisketteSets, 3);
  for (const char* file : {"drives/A/KWR28001.BUP", "drives/A/KWR28005.BUP",
                           "drives/B/HST28001.DAT", "drives/B/HST28000.DAT", "drives/B/EODH28.DAT"})
    EXPECT_TRUE(std::filesystem::exists(dir.path() / file)) << file;
}

// Replays one case in this process, for a debugger:
//   FT_REPLAY="PROGRAM DATA SEED [KEYS [guided]]" firetrain_tests
//     --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_Replay'
// (FT_REPLAY_FOLLOW_UP="SEED KEYS" then starts the utilities as the case
// does; FT_REPLAY_KEEP=DIR leaves the data directory there.)
TEST(MonkeyWatch, DISABLED_Replay) {
  const char* text = std::getenv("FT_REPLAY");
  ASSERT_NE(text, nullptr) << "FT_REPLAY is not set";
  std::istringstream in(text);
  std::string program, dataName, mode;
  std::uint32_t seed = 0;
  int count = MonkeyKeyCount;
  in >> program >> dataName >> seed >> count >> mode;
  Data data = Data::Sample;
  for (Data d : AllData()) {
    if (DataName(d) == dataName) data = d;
  }
  const char* keep = std::getenv("FT_REPLAY_KEEP");
  TempDir scratch(TempDir::Place::Memory);
  const std::filesystem::path dir = keep != nullptr ? std::filesystem::path(keep) : scratch.path();
  std::filesystem::create_directories(dir);
  PrepareData(dir, data, seed);
  const auto run = [&dir](const std::string& first, const KeyPlan& plan) {
    std::printf("%s\n", RunInProcess(dir, first, plan).c_str());
  };
  run(program, mode == "guided" ? GuidedKeys(seed, count) : PlainKeys(seed, count));
  if (const char* follow = std::getenv("FT_REPLAY_FOLLOW_UP")) {
    std::istringstream f(follow);
    std::uint32_t next = 0;
    int keys = 0;
    f >> next >> keys;
    run("UTILMENU", GuidedKeys(next, keys));
  }
}

}  // namespace
}  // namespace ft::test
