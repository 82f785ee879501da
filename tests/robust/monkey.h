#pragma once
// A monkey at the keyboard: pseudo-random key presses from a fixed seed, and
// a run of the system on them in a child process that is watched for
// crashes, hangs and exceptions the dispatcher does not report.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ft::test {

// count key codes drawn from seed: digits, letters, "Y"/"N"/"y", blanks,
// Enter, Backspace, F1..F10, Ctrl+W, minus, cursor keys, "{", non-ASCII and
// the other characters a terminal can deliver. The same seed gives the same
// keys.
std::vector<int> MonkeyKeys(std::uint32_t seed, int count);

// The keys in script notation, for a failure message that can be replayed
// with `firetrain --keys`.
std::string KeysAsScript(const std::vector<int>& keys);

// The keys of a run: a fixed list, or a monkey that glances at the screen
// (guided): at a yes/no question it mostly answers, at a "press Enter" wait
// it mostly presses Enter, at a drive question it mostly names a drive, and
// otherwise types as the plain monkey does. Same seed, same screens: same
// keys.
struct KeyPlan {
  std::vector<int> keys;  // the keys of a plain run
  bool guided = false;
  std::uint32_t seed = 0;  // guided: the draws
  int count = 0;           // guided: how many keys
  // When the keys are used up the machine is switched off: the run stops
  // where it waits, without closing or flushing anything (and reports 3).
  bool powerCut = false;
  // A disk that is nearly full: no file may grow beyond this many bytes (0:
  // the usual bound against runaway files, which kills the run).
  std::uint64_t diskFull = 0;
};
KeyPlan PlainKeys(std::uint32_t seed, int count);
KeyPlan GuidedKeys(std::uint32_t seed, int count);

// Runs the system from program in dir on the plan's keys in this process
// (a replay, to follow a case in a debugger), and tells how the run ended:
// its exit status, its message, the programs started and the last screen.
std::string RunInProcess(const std::filesystem::path& dir, const std::string& program,
                         const KeyPlan& plan);

struct Outcome {
  enum class End { Exited, Signalled, TimedOut, Uncaught };
  End end = End::Exited;
  int exitStatus = 0;          // the RunResult's exit status when End::Exited
  int signal = 0;              // when End::Signalled
  std::string report;          // the run's message, the programs started, the last screen
  std::vector<int> keysTaken;  // every key the programs read, in order
  double seconds = 0;          // wall time of the run

  // Ended by itself: keys ran out (3), a normal end (0) or a reported fault (1).
  bool Acceptable() const {
    return end == End::Exited && (exitStatus == 0 || exitStatus == 1 || exitStatus == 3);
  }
  std::string Describe() const;
  // The programs started, in order, one name a line.
  std::vector<std::string> Started() const;
};

// Runs the system from program in dir (the data directory) on the keys, in
// a forked child that gets seconds of wall time, bounded memory and bounded
// file sizes; reports how the child ended.
Outcome RunIsolated(const std::filesystem::path& dir, const std::string& program,
                    const KeyPlan& plan, unsigned seconds = 10);

}  // namespace ft::test
