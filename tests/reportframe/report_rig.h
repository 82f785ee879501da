#pragma once
// A report program run on the scripted screen: a temporary data directory
// with a history set, the report date handed over as the report menu does,
// the printed lines in memory, and the message line kept whenever a program
// pauses to let a message be read before its hand-over.
#include <string>
#include <vector>

#include "app/dispatcher.h"
#include "reportframe/report_date.h"
#include "storage/fault.h"
#include "tests/support/harness.h"
#include "tests/support/history_fixture.h"

namespace ft::test {

class CapturingConsole : public ScriptedConsole {
 public:
  void Pause(std::chrono::milliseconds) override { pausedMessages.push_back(Row(24)); }
  std::vector<std::string> pausedMessages;
};

// A printer whose destination cannot be written from the n-th line on.
class FailingPrinter : public MemoryPrinter {
 public:
  explicit FailingPrinter(int failFromLine) : failFromLine_(failFromLine) {}
  void PrintLine(std::string_view text) override {
    if (static_cast<int>(lines.size()) + 1 >= failFromLine_) {
      throw PrinterFault("the printer file PRINTER.TXT cannot be written");
    }
    MemoryPrinter::PrintLine(text);
  }

 private:
  int failFromLine_;
};

// A printer that takes every line, as a buffered printer file does, but
// cannot write them out when the print job ends (a full disk): at the end
// of a report, or at the end of the run with lines pending.
class FailingAtEndPrinter : public MemoryPrinter {
 public:
  void PrintLine(std::string_view text) override {
    jobOpen_ = true;
    MemoryPrinter::PrintLine(text);
  }
  void EndJob() override {
    MemoryPrinter::EndJob();
    if (!jobOpen_) return;
    jobOpen_ = false;
    throw PrinterFault("the printer file PRINTER.TXT cannot be written");
  }
  void EndRun() override {
    EndJob();
    ++runsEnded;
  }

 private:
  bool jobOpen_ = false;
};

struct ReportRig {
  TempDir temp;
  CapturingConsole console;
  MemoryPrinter memory;
  Printer* printer = &memory;
  DriveMap drives{temp.path()};

  std::filesystem::path File(const std::string& name) const { return temp.path() / name; }
  void History(const std::vector<FighterFixture>& fighters, const HistoryOptions& options = {}) {
    WriteHistory(temp.path(), fighters, options);
  }
  void Date() { WriteReportDate(File("HDRREC.DAT"), MakeReportDate(7, 4, 89)); }
  // Runs program with the keys; the run ends when the keys run out
  // (normally on the report menu after the hand-over).
  RunResult Run(const std::string& program, const std::string& keys) {
    console.AddKeys(keys);
    Session session{console, *printer, drives, temp.path()};
    return RunPrograms(session, program);
  }
  std::string Bytes() const { return static_cast<const MemoryPrinter*>(printer)->Bytes(); }
  const std::vector<std::string>& Lines() const {
    return static_cast<const MemoryPrinter*>(printer)->lines;
  }
  // The message shown before the last hand-over, without trailing blanks.
  std::string Message() const {
    if (console.pausedMessages.empty()) return "";
    std::string m = console.pausedMessages.back();
    while (!m.empty() && m.back() == ' ') m.pop_back();
    return m;
  }
};

}  // namespace ft::test
