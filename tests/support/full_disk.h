#pragma once
// A full disk for a test: the work runs in a child process whose files may
// not grow beyond a limit (RLIMIT_FSIZE, with SIGXFSZ ignored, so that a
// write beyond it fails with EFBIG as on a full disk), and what it reports
// comes back to the test as lines of text.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>

namespace ft::test {

// Lets files grow to at most limit bytes from now on (in this process).
inline void LimitFileSize(rlim_t limit) {
  rlimit current{};
  getrlimit(RLIMIT_FSIZE, &current);
  const rlimit small{limit, current.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
}

// What the child reported, by name (a value may hold line breaks: a whole
// screen); "status" is the child's exit status (-1 when it did not exit by
// itself).
using Report = std::map<std::string, std::string>;

// Runs work in a child process in which writing a file beyond a limit
// fails (work sets the limit, at the moment it chooses, with
// LimitFileSize); work fills the report. The child ends without running
// destructors, so the test's temporary folders stay the parent's.
inline Report OnFullDisk(const std::function<void(Report&)>& work) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {{"status", "-1"}};
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    signal(SIGXFSZ, SIG_IGN);
    Report report;
    try {
      work(report);
    } catch (const std::exception& e) {
      report["uncaught"] = e.what();
    }
    // Each name and value ended by a NUL, which no text of the system holds.
    std::string text;
    for (const auto& [name, value] : report) {
      text += name + '\0' + value + '\0';
    }
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t put = write(pipeEnds[1], text.data() + done, text.size() - done);
      if (put <= 0) break;
      done += static_cast<std::size_t>(put);
    }
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  Report report;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t nameEnd = text.find('\0', at);
    const std::size_t valueEnd =
        nameEnd == std::string::npos ? nameEnd : text.find('\0', nameEnd + 1);
    if (valueEnd == std::string::npos) break;
    report[text.substr(at, nameEnd - at)] = text.substr(nameEnd + 1, valueEnd - nameEnd - 1);
    at = valueEnd + 1;
  }
  report["status"] = WIFEXITED(status) ? std::to_string(WEXITSTATUS(status)) : "-1";
  return report;
}

}  // namespace ft::test
