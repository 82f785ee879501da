/*
 * Draws pseudo-random keys from a seed, feeds them to the system through a scripted console, and
 * tells how the run ended. An isolated run forks: the child sends lines over a pipe, "@ " for a
 * key handed out, "# " for a diskette change, then "= " with the status, followed by the report.
 * The parent reads the pipe to its end, reaps the child, and combines the wait status with those
 * lines into an Outcome. An in-process run uses the same console with fd -1, which sends no lines.
 */
#include "tests/robust/monkey.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <iterator>
#include <random>
#include <sstream>
#include <typeinfo>

#include "console/keys.h"
#include "console/latin1.h"
#include "console/scripted_console.h"
#include "tests/robust/damage.h"
#include "tests/support/harness.h"

#ifdef FT_COVERAGE
// A coverage build (-DFT_COVERAGE --coverage): writes the child's counts,
// which _exit would otherwise drop.
extern "C" void __gcov_dump();
#endif

namespace ft::test {

namespace {

// One group of keys and how often it is drawn (weights out of their sum).
struct KeyGroup {
  // The weights add up to 99, so one unit is close to one percent of the plain keys.
  int weight;
  std::vector<int> keys;
};

std::vector<int> Range(int from, int to) {
  std::vector<int> keys;
  for (int c = from; c <= to; ++c) keys.push_back(c);
  return keys;
}

// Built once, on first use. The order, the weights and the length of each list all decide which
// key a draw gives, so changing any of them gives recorded seeds other keys, and the regression
// runs no longer replay what they were kept for.
const std::vector<KeyGroup>& Groups() {
  static const std::vector<KeyGroup> groups = [] {
    std::vector<KeyGroup> g;
    g.push_back({26, Range('0', '9')});
    g.push_back({16, {KeyEnter}});
    g.push_back({6, Range('A', 'Z')});
    g.push_back({2, Range('a', 'z')});
    g.push_back({7, {'Y'}});
    g.push_back({5, {'N'}});
    g.push_back({2, {'y'}});
    g.push_back({5, {' '}});
    g.push_back({6, {KeyBackspace}});
    // F1 leaves most screens; kept rarer than the others so that a run
    // gets somewhere before it is back on a menu.
    g.push_back({2, {KeyF1}});
    g.push_back({7, {KeyF2, KeyF3, KeyF4, KeyF5, KeyF6, KeyF7, KeyF8, KeyF9, KeyF10}});
    g.push_back({1, {KeyCtrlW}});
    g.push_back({3, {'-'}});
    g.push_back({3, {'.', ',', '/', '"', '\'', '*', '+', '\\', ':'}});
    g.push_back(
        {3,
         {KeyUp, KeyDown, KeyLeft, KeyRight, KeyHome, KeyEnd, KeyPageUp, KeyPageDown, KeyOther}});
    g.push_back({1, {'{', '}'}});
    g.push_back({1, {KeyOutsideLatin1}});
    g.push_back({1, {0xC4, 0xD6, 0xDC, 0xDF, 0xE9, 0xA0, 0xFF}});
    // Any other control character a raw terminal passes on (NUL, Tab, Esc...).
    g.push_back({2, Range(0, 31)});
    return g;
  }();
  return groups;
}

// Outcome::Started() reads the names back from this text, so "started:" and the names must stay
// together on one line.
std::string ChildReport(const RunResult& result, const ScriptedConsole& console) {
  std::string text = "message: " + result.message + "\nstarted:";
  for (const auto& name : result.started) text += " " + name;
  text += "\nscreen:\n" + console.ScreenText() + "\n";
  return text;
}

// A write may take only part of the text, so it goes on from done. An interrupted write is
// repeated; any other failure drops the rest silently.
void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// Takes two draws a key, one for the group and one within it, even for a group of one. A pick of
// 45 passes the digits (45 - 26 = 19) and Enter (19 - 16 = 3), and 3 < 6 lands in the capital
// letters. As pick is below total, the loop finds a group before the final return is reached.
int PlainKey(std::mt19937& engine) {
  int total = 0;
  for (const auto& group : Groups()) total += group.weight;
  int pick = static_cast<int>(engine() % static_cast<unsigned>(total));
  for (const auto& group : Groups()) {
    if (pick < group.weight) return group.keys[engine() % group.keys.size()];
    pick -= group.weight;
  }
  return KeyEnter;
}

bool Holds(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// The scripted console that tells the watching parent every key it hands
// out and which screen asked for it, so that a crash or a hang can be
// placed and the keys replayed. A guided plan draws each key as it is asked.
class ProbeConsole : public ScriptedConsole {
 public:
  // The engine is seeded from plan_, which works because plan_ is declared, and so initialized,
  // before engine_. Only a plain plan is queued in the base class; a guided one has no keys yet.
  ProbeConsole(int fd, KeyPlan plan, std::filesystem::path dir)
      : fd_(fd), plan_(std::move(plan)), engine_(plan_.seed), dir_(std::move(dir)) {
    if (!plan_.guided) {
      for (int key : plan_.keys) AddKey(key);
    }
  }
  int ReadKey() override {
    // The power cut comes before a key is drawn, so the program is still waiting at its prompt.
    // _exit skips destructors and buffered output, as a switched-off machine would, and the "= 3"
    // line gives the parent the status.
    if (plan_.powerCut && (plan_.guided ? taken_ >= plan_.count : KeysLeft() == 0)) {
      if (fd_ >= 0) WriteAll(fd_, "= 3\nmessage: switched off at screen " + ScreenId() + "\n");
      _exit(0);
    }
    const int key = plan_.guided ? GuidedKey() : ScriptedConsole::ReadKey();
    // Counted and reported before the program gets the key, so after a crash the last "@ " line
    // names the key being handled.
    ++taken_;
    if (fd_ >= 0)
      WriteAll(fd_,
               "@ " + std::to_string(taken_) + " " + std::to_string(key) + " " + ScreenId() + "\n");
    return key;
  }

 private:
  // The draws depend on what the screen shows, since some conditions draw only when their text is
  // found. Reordering these tests therefore changes the keys of existing seeds. Without guidance
  // (35 draws in 100), or when no rule fits, a plain key is typed.
  int GuidedKey() {
    if (taken_ >= plan_.count) throw KeysRanOut(ScreenId(), Prompt());
    const std::string row = CursorRow() >= 1 && CursorRow() <= ScreenRows ? Row(CursorRow()) : "";
    const std::string screen = ScreenText();
    const bool guide = engine_() % 100 < 65;
    // At a diskette prompt the user now and then changes diskettes first.
    if (Holds(screen, "DISKETTE") && engine_() % 100 < 25) {
      // The seed of the change comes from the same engine, so a replay makes the same change at
      // the same key. The parent's parser passes over the "# " line.
      const auto change = static_cast<std::uint32_t>(engine_());
      if (fd_ >= 0) WriteAll(fd_, "# diskettes changed with seed " + std::to_string(change) + "\n");
      ChangeDiskettes(dir_, change);
      return KeyEnter;
    }
    if (guide && Holds(row, "(Y/N)")) return engine_() % 4 == 0 ? 'N' : 'Y';
    // A is listed twice, so it comes up in two draws of five and B, C and P in one each.
    if (guide && (Holds(row, "DRIVE") || Holds(row, "drive"))) return "AABCP"[engine_() % 5];
    // Enter is pressed only when the cursor's row is blank; a row with text on it may be a field
    // still to be filled. A cursor outside the screen gives an empty row, which counts as blank.
    if (guide && (Holds(screen, "ENTER") || Holds(screen, "Enter")) &&
        row.find_first_not_of(' ') == std::string::npos)
      return KeyEnter;
    return PlainKey(engine_);
  }
  int fd_;
  KeyPlan plan_;
  std::mt19937 engine_;
  std::filesystem::path dir_;
  int taken_ = 0;
};

using MonkeyHarness = BasicHarness<ProbeConsole>;

// The harness of a monkey run in dir: the console hands out the plan's keys
// and tells fd about each (none when fd is -1).
MonkeyHarness MonkeyRun(int fd, const KeyPlan& plan, const std::filesystem::path& dir) {
  return MonkeyHarness(
      dir, [&](const std::filesystem::path& d) { return ProbeConsole(fd, plan, d); },
      MadeByDefault<MemoryPrinter>());
}

[[noreturn]] void RunChild(int fd, const std::filesystem::path& dir, const std::string& program,
                           const KeyPlan& plan, unsigned seconds) {
  // Nothing here handles SIGALRM, so it kills a child that overruns, and RunIsolated recognizes
  // the hang by that signal.
  alarm(seconds);
  // A runaway allocation becomes bad_alloc, a runaway file a signal.
#if !defined(__SANITIZE_ADDRESS__)
  const rlimit memory{2048ul << 20, 2048ul << 20};
  // The limit is 2 GiB of address space. AddressSanitizer reserves far more than that for its
  // shadow memory, so such a build goes without.
  setrlimit(RLIMIT_AS, &memory);
#endif
  const rlim_t limit = plan.diskFull != 0 ? plan.diskFull : 256ul << 20;
  const rlimit fileSize{limit, limit};
  // This bounds regular files only, so the lines written to the pipe still get through when the
  // disk is "full".
  setrlimit(RLIMIT_FSIZE, &fileSize);
  // On a full disk a write fails (and must be reported); it kills nothing.
  if (plan.diskFull != 0) signal(SIGXFSZ, SIG_IGN);
  int status = 0;
  std::string report;
  // The report is copied out while the harness lives, and the harness is destroyed before the
  // status line is sent.
  try {
    MonkeyHarness h = MonkeyRun(fd, plan, dir);
    const RunResult result = h.Run(program);
    status = result.exitStatus;
    report = ChildReport(result, h.console);
  } catch (const std::exception& e) {
    status = 100;
    report = std::string("uncaught ") + typeid(e).name() + ": " + e.what() + "\n";
  } catch (...) {
    status = 101;
    report = "uncaught exception of unknown type\n";
  }
  WriteAll(fd, "= " + std::to_string(status) + "\n" + report);
  close(fd);
#ifdef FT_COVERAGE
  __gcov_dump();
#endif
  // A run that ended with status 3 still exits with 0 here; the parent takes the 3 from the pipe.
  // _exit also keeps the child from flushing stdio buffers inherited from the parent a second
  // time.
  _exit(status == 100 || status == 101 ? status : 0);
}

}  // namespace

// Sets no time, memory or file limits and catches nothing, so an exception that escapes Run
// reaches the caller or the debugger.
std::string RunInProcess(const std::filesystem::path& dir, const std::string& program,
                         const KeyPlan& plan) {
  MonkeyHarness h = MonkeyRun(-1, plan, dir);
  const RunResult result = h.Run(program);
  return "exit " + std::to_string(result.exitStatus) + "\n" + ChildReport(result, h.console);
}

// One engine serves the whole list, so a larger count with the same seed only appends keys: the
// first 50 of 100 are those of a run of 50.
std::vector<int> MonkeyKeys(std::uint32_t seed, int count) {
  std::mt19937 engine(seed);
  std::vector<int> keys;
  keys.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) keys.push_back(PlainKey(engine));
  return keys;
}

KeyPlan PlainKeys(std::uint32_t seed, int count) {
  return {MonkeyKeys(seed, count), false, seed, count};
}
KeyPlan GuidedKeys(std::uint32_t seed, int count) { return {{}, true, seed, count}; }

// Each named case continues with the next key, so a key with a name is written by it even if its
// code also falls in a range below. Code 23 becomes {CTRL-W}, as 'A' + 22 is 'W'.
std::string KeysAsScript(const std::vector<int>& keys) {
  std::string script;
  for (int key : keys) {
    switch (key) {
      case KeyEnter:
        script += "{ENTER}";
        continue;
      case KeyBackspace:
        script += "{BS}";
        continue;
      case KeyEscape:
        script += "{ESC}";
        continue;
      case KeyUp:
        script += "{UP}";
        continue;
      case KeyDown:
        script += "{DOWN}";
        continue;
      case KeyLeft:
        script += "{LEFT}";
        continue;
      case KeyRight:
        script += "{RIGHT}";
        continue;
      case KeyHome:
        script += "{HOME}";
        continue;
      case KeyEnd:
        script += "{END}";
        continue;
      case KeyPageUp:
        script += "{PGUP}";
        continue;
      case KeyPageDown:
        script += "{PGDN}";
        continue;
      case KeyOutsideLatin1:
        script += "\xE2\x82\xAC";
        continue;
      case '{':
        // An opening brace starts a key name in the notation, so it is written as a name itself.
        script += "{{}";
        continue;
      default:
        break;
    }
    if (key >= 1 && key <= 26) {
      script += "{CTRL-" + std::string(1, static_cast<char>('A' + key - 1)) + "}";
    } else if (key >= 32 && key < 127) {
      script += static_cast<char>(key);
    } else if (key >= 0xA0 && key <= 0xFF) {
      script += Latin1ToUtf8(static_cast<unsigned char>(key));
    } else {
      script += "{code " + std::to_string(key) + "}";  // not in the script notation
    }
  }
  return script;
}

std::string Outcome::Describe() const {
  std::ostringstream out;
  switch (end) {
    case End::Exited:
      out << "ended with exit status " << exitStatus;
      break;
    case End::Signalled:
      out << "crashed with signal " << signal << " (" << strsignal(signal) << ")";
      break;
    case End::TimedOut:
      out << "hung: still running when its time was up";
      break;
    case End::Uncaught:
      out << "ended by an exception the dispatcher does not report";
      break;
  }
  out << "\n" << report;
  return out.str();
}

std::vector<std::string> Outcome::Started() const {
  std::vector<std::string> names;
  const auto at = report.find("started:");
  if (at == std::string::npos) return names;
  // Skips the 8 characters of "started:" and stops at the line's end. In "message: ok\nstarted:
  // UTILMENU\n" at is 12 and the newline is at 29, which leaves the 9 characters " UTILMENU".
  std::istringstream line(report.substr(at + 8, report.find('\n', at) - at - 8));
  for (std::string name; line >> name;) names.push_back(name);
  return names;
}

Outcome RunIsolated(const std::filesystem::path& dir, const std::string& program,
                    const KeyPlan& plan, unsigned seconds) {
  const auto started = std::chrono::steady_clock::now();
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    close(fds[0]);
    RunChild(fds[1], dir, program, plan, seconds);
  }
  // The parent must give up its own write end, or read would not see the end of the pipe after the
  // child is gone.
  close(fds[1]);
  std::string text;
  char buffer[4096];
  // Reads to the end before waiting: a child with more to say than the pipe holds would block in
  // write, and waitpid would wait for it forever.
  for (;;) {
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  int wstatus = 0;
  while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  // The probe lines ("@ count code screen"), then "= status" and the report.
  Outcome outcome;
  outcome.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::istringstream lines(text);
  std::string line, lastProbe;
  // Stays -1 when no "= " line arrives, which the check further down counts as an uncaught end.
  int reported = -1;
  while (std::getline(lines, line)) {
    if (line.rfind("@ ", 0) == 0) {
      std::istringstream probe(line.substr(2));
      int n = 0, key = 0;
      if (probe >> n >> key) outcome.keysTaken.push_back(key);
      lastProbe = line.substr(2);
    } else if (line.rfind("= ", 0) == 0) {
      reported = std::atoi(line.c_str() + 2);
      // Takes the rest of the stream unparsed, so a screen row that happens to begin with "@ " is
      // not mistaken for a key.
      outcome.report.assign(std::istreambuf_iterator<char>(lines), {});
      break;
    }
  }
  // A signal outranks the status line: even if a report had arrived, it is replaced by the place
  // of the last key.
  if (WIFSIGNALED(wstatus)) {
    outcome.signal = WTERMSIG(wstatus);
    outcome.end = outcome.signal == SIGALRM ? Outcome::End::TimedOut : Outcome::End::Signalled;
    // Where it was: the last key read before the end.
    outcome.report = lastProbe.empty()
                         ? "before the first key was read\n"
                         : "after key " + lastProbe + " (count, code, the screen that asked)\n";
    return outcome;
  }
  if (WEXITSTATUS(wstatus) != 0 || reported >= 100 || reported < 0) {
    outcome.end = Outcome::End::Uncaught;
    if (outcome.report.empty())
      outcome.report = text.substr(text.size() > 2000 ? text.size() - 2000 : 0);
    outcome.exitStatus = reported;
    return outcome;
  }
  outcome.exitStatus = reported;
  return outcome;
}

}  // namespace ft::test
