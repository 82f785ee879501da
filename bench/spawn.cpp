/*
 * Runs child processes in turn and takes the wall time over all of them. RunTimed has Start spawn
 * each command, then waits for it before the next. A command that ends badly is reported in the
 * result, while a failure to start or to wait is thrown.
 */
#include "bench/spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace ft::bench {

namespace {

std::string Shown(const Command& command) {
  std::string text;
  for (const std::string& a : command.argv) {
    if (!text.empty()) text += ' ';
    text += a;
    if (text.size() > 200) return text + " ...";
  }
  return text;
}

// Starts one command; returns its process id.
pid_t Start(const Command& command) {
  std::vector<char*> argv;
  // These pointers borrow the strings of command, which must stay unchanged until the spawn
  // returns.
  for (const std::string& a : command.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (command.quiet) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = 0;
  // The error number comes back as the result, not in errno.
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    throw std::runtime_error("cannot start " + Shown(command) + ": " + std::strerror(rc));
  }
  return pid;
}

}  // namespace

Timed RunTimed(const std::vector<Command>& commands) {
  Timed timed;
  const auto start = std::chrono::steady_clock::now();
  for (const Command& command : commands) {
    const pid_t pid = Start(command);
    int status = 0;
    // A signal can interrupt the wait, which is then simply taken up again.
    while (::waitpid(pid, &status, 0) < 0) {
      if (errno != EINTR) throw std::runtime_error("waitpid: " + std::string(std::strerror(errno)));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      timed.ok = false;
      timed.failed = Shown(command);
      break;
    }
  }
  timed.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return timed;
}

}  // namespace ft::bench
