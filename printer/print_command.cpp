#include "printer/print_command.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "storage/printout_files.h"

extern char** environ;

namespace ft {

namespace {

// How much of each output stream is kept to find its first line; the rest
// is read and dropped so that the command never waits on a full pipe.
constexpr std::size_t KeptOutput = 4096;
constexpr std::size_t MaxCauseLength = 200;

struct Pipe {
  Descriptor read;
  Descriptor write;
};

bool OpenPipe(Pipe& pipe) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  pipe.read.Reset(fds[0]);
  pipe.write.Reset(fds[1]);
  return true;
}

// Spawn attributes and file actions, destroyed at the end of scope.
struct SpawnSetup {
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_t actions;
  SpawnSetup() {
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_init(&actions);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// Reads what the stream holds now, keeping the first KeptOutput bytes in
// text; the stream is closed at its end or on a read error.
void ReadSome(Descriptor& stream, std::string& text, std::array<char, 4096>& buffer) {
  const ssize_t n = ::read(stream.Get(), buffer.data(), buffer.size());
  if (n < 0 && errno == EINTR) return;
  if (n <= 0) {
    stream.Close();
    return;
  }
  const std::size_t room = KeptOutput - std::min(KeptOutput, text.size());
  text.append(buffer.data(), std::min(room, static_cast<std::size_t>(n)));
}

// Reads both streams until they end, or until the command has ended and
// what it left in the pipes is read (a process it left running in the
// background may hold them open).
void ReadOutput(pid_t pid, Descriptor& out, Descriptor& err, std::string& outText,
                std::string& errText, int& status, bool& reaped) {
  std::array<char, 4096> buffer{};
  bool ended = false;
  for (;;) {
    std::array<pollfd, 2> fds{{{out.Get(), POLLIN, 0}, {err.Get(), POLLIN, 0}}};
    if (out.Get() < 0 && err.Get() < 0) return;
    const int ready = ::poll(fds.data(), fds.size(), ended ? 0 : 200);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      if (ended) return;
      const pid_t done = ::waitpid(pid, &status, WNOHANG);
      if (done == pid) reaped = ended = true;
      continue;
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      ReadSome(i == 0 ? out : err, i == 0 ? outText : errText, buffer);
    }
  }
}

// Starts /bin/sh -c command, reading jobFile and writing on the pipes, in
// a session of its own; 0, or the error posix_spawn gave.
int SpawnCommand(const std::string& command, int jobFile, Pipe& out, Pipe& err, pid_t& pid) {
  SpawnSetup setup;
  posix_spawn_file_actions_adddup2(&setup.actions, jobFile, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&setup.actions, out.write.Get(), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&setup.actions, err.write.Get(), STDERR_FILENO);
  // A session of its own: the command has no controlling terminal to
  // write on. The broken-pipe signal, ignored here, is its default again.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&setup.attributes, &defaults);
  sigset_t mask;
  sigemptyset(&mask);
  posix_spawnattr_setsigmask(&setup.attributes, &mask);
  posix_spawnattr_setflags(&setup.attributes,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  std::string shell = "sh";
  std::string flag = "-c";
  std::string text = command;
  char* argv[] = {shell.data(), flag.data(), text.data(), nullptr};
  return posix_spawn(&pid, "/bin/sh", &setup.actions, &setup.attributes, argv, environ);
}

// Waits for the command to end; false when it cannot be waited for.
bool WaitForEnd(pid_t pid, int& status) {
  for (;;) {
    if (::waitpid(pid, &status, 0) == pid) return true;
    if (errno != EINTR) return false;
  }
}

std::string HowItEnded(int status) {
  if (WIFEXITED(status)) {
    return "the printer command failed with exit status " + std::to_string(WEXITSTATUS(status));
  }
  if (WIFSIGNALED(status)) {
    return "the printer command was ended by signal " + std::to_string(WTERMSIG(status));
  }
  return "the printer command failed";
}

}  // namespace

std::string FirstOutputLine(const std::string& output) {
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    std::string line;
    for (std::size_t i = start; i < end && line.size() < MaxCauseLength; ++i) {
      const auto c = static_cast<unsigned char>(output[i]);
      if (c == '\t') {
        line.push_back(' ');
      } else if (c >= 0x80 && c < 0xC0) {
        // the further bytes of a character of several bytes
      } else if (c < ' ' || c > '~') {
        if (c != '\r') line.push_back('?');
      } else {
        line.push_back(static_cast<char>(c));
      }
    }
    const std::size_t first = line.find_first_not_of(' ');
    if (first != std::string::npos) {
      return line.substr(first, line.find_last_not_of(' ') - first + 1);
    }
    start = end + 1;
  }
  return "";
}

CommandOutcome RunPrintCommand(const std::string& command, int jobFile) {
  Pipe out;
  Pipe err;
  if (!OpenPipe(out) || !OpenPipe(err)) {
    return {false, std::string("the printer command cannot be started: ") + std::strerror(errno)};
  }
  pid_t pid = 0;
  const int spawned = SpawnCommand(command, jobFile, out, err, pid);
  out.write.Close();
  err.write.Close();
  if (spawned != 0) {
    return {false, std::string("the printer command cannot be started: ") + std::strerror(spawned)};
  }
  std::string outText;
  std::string errText;
  int status = 0;
  bool reaped = false;
  ReadOutput(pid, out.read, err.read, outText, errText, status, reaped);
  if (!reaped && !WaitForEnd(pid, status)) {
    return {false, "the printer command cannot be waited for"};
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {true, ""};
  std::string cause = FirstOutputLine(errText);
  if (cause.empty()) cause = FirstOutputLine(outText);
  if (cause.empty()) cause = HowItEnded(status);
  return {false, cause};
}

}  // namespace ft
