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

struct Outcome {
  enum class End { Exited, Signalled, TimedOut, Uncaught };
  End end = End::Exited;
  int exitStatus = 0;  // the RunResult's exit status when End::Exited
  int signal = 0;      // when End::Signalled
  std::string report;  // the run's message, the programs started, the last screen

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
                    const std::vector<int>& keys, unsigned seconds = 10);

}  // namespace ft::test
