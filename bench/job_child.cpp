#include "bench/job_child.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/dispatcher.h"
#include "printer/printer_destinations.h"
#include "bench/shelf.h"
#include "storage/drives.h"
#include "console/scripted_console.h"
#include "form/session.h"

namespace ft::bench {

namespace {

// The scripted screen that keeps the message of every pause, for the report
// of a run that went wrong.
class BenchConsole : public ScriptedConsole {
 public:
  void Pause(std::chrono::milliseconds) override {
    std::string message = Row(24);
    while (!message.empty() && message.back() == ' ') message.pop_back();
    if (!message.empty()) pauses.push_back(message);
  }
  std::vector<std::string> pauses;
};

// Whenever the program wants a key and the queue holds none, looks at the
// screen and answers by the first answer whose text stands there; with no
// answer that fits, the keys run out and the run ends.
class User {
 public:
  User(BenchConsole& console, const std::vector<Answer>& answers, Shelf* shelf)
      : console_(console), answers_(answers), shelf_(shelf), counts_(answers.size(), 0) {}

  void Start() { Arm(); }
  int Count(std::size_t answer) const { return counts_[answer]; }

 private:
  // A user who answers this often is caught in a loop.
  static constexpr int MostAnswers = 1'000'000;

  void Arm() {
    console_.AddAction([this] {
      if (++answered_ > MostAnswers) return;
      const std::string screen = console_.ScreenText();
      for (std::size_t i = 0; i < answers_.size(); ++i) {
        if (screen.find(answers_[i].onScreen) == std::string::npos) continue;
        ++counts_[i];
        if (answers_[i].nextDiskette && shelf_ != nullptr) shelf_->Next();
        console_.AddKeys(answers_[i].keys);
        Arm();
        return;
      }
    });
  }

  BenchConsole& console_;
  const std::vector<Answer>& answers_;
  Shelf* shelf_;
  std::vector<int> counts_;
  int answered_ = 0;
};

// The high-water mark of this process's resident size, in KiB: the peak of
// the job alone (the size a parent had when it started this process, which
// wait4 would count in, is not part of it).
long PeakKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return 0;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : " ") + n;
  return text;
}

void WritePeak(const std::filesystem::path& peakFile) {
  std::ofstream peak(peakFile, std::ios::trunc);
  peak << PeakKiB() << "\n";
}

// A tool's run: its status, which the job expects to be 0.
int RunToolHere(const Job& job, const std::filesystem::path& peakFile) {
  int status = 1;
  try {
    status = job.tool();
  } catch (const std::exception& e) {
    std::cerr << "bench: " << job.title << ": the run ended by an exception: " << e.what() << "\n";
    return 1;
  }
  WritePeak(peakFile);
  if (status == 0) return 0;
  std::cerr << "bench: " << job.title << " in " << job.data.string() << " ended with status "
            << status << "\n";
  return 1;
}

}  // namespace

int RunJobHere(const Job& job, const std::filesystem::path& peakFile) {
  if (job.tool) return RunToolHere(job, peakFile);
  BenchConsole console;
  const std::string destination =
      job.printer.empty() ? (job.data / "PRINTER.TXT").string() : job.printer;
  std::unique_ptr<Printer> printer = MakePrinter(destination, job.data);
  DriveMap drives(job.data);
  std::optional<Shelf> shelf;
  if (!job.drive.empty()) {
    drives.Set('A', job.drive);
    shelf.emplace(job.drive, job.shelf);
  }
  Session session{console, *printer, drives, job.data};
  console.AddKeys(job.keys);
  User user(console, job.answers, shelf ? &*shelf : nullptr);
  user.Start();

  RunResult result;
  std::string fault;
  try {
    if (shelf && job.readsDiskettes) shelf->InsertFirst();
    result = RunPrograms(session, job.program);
    if (shelf) shelf->PutAway();
  } catch (const std::exception& e) {
    fault = std::string("the run ended by an exception: ") + e.what();
  }

  WritePeak(peakFile);
  std::ostringstream wrong;
  if (!fault.empty()) wrong << fault << "\n";
  if (result.exitStatus != 3) {
    wrong << "the run ended with status " << result.exitStatus << " (" << result.message
          << "), not waiting at the end\n";
  }
  if (result.started != job.chain) {
    wrong << "programs started: " << Joined(result.started) << "\n  expected: " << Joined(job.chain)
          << "\n";
  }
  if (console.ScreenId() != job.finalScreen) {
    wrong << "the run ended on screen \"" << console.ScreenId() << "\", not " << job.finalScreen
          << "\n";
  }
  for (std::size_t i = 0; i < job.answers.size(); ++i) {
    const Answer& a = job.answers[i];
    const int n = user.Count(i);
    if (a.times ? n != *a.times : n < 1) {
      wrong << "\"" << a.onScreen << "\" was answered " << n << " times, not "
            << (a.times ? std::to_string(*a.times) : std::string("at least once")) << "\n";
    }
  }
  if (wrong.str().empty()) return 0;
  std::cerr << "bench: " << job.title << " in " << job.data.string() << " went wrong:\n"
            << wrong.str() << "messages shown:";
  for (const std::string& m : console.pauses) std::cerr << "\n  " << m;
  std::cerr << "\nthe last screen:\n" << console.ScreenText() << "\n";
  return 1;
}

}  // namespace ft::bench
