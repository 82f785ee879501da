#pragma once
// The report programs' tests: a harness whose console keeps the message a
// program pauses on before its hand-over, the report date handed over as
// the report menu does, and printers that fail.
#include <string_view>

#include "reportframe/report_date.h"
#include "storage/fault.h"
#include "tests/support/department.h"
#include "tests/support/harness.h"
#include "tests/support/pausing_console.h"

namespace ft::test {

template <typename PrinterType = MemoryPrinter>
using ReportHarness = BasicHarness<PausingConsole, PrinterType>;

// The report date the report menu hands over for July 4th, 1989.
inline void HandOverReportDate(const std::filesystem::path& dir) {
  WriteReportDate(dir / "HDRREC.DAT", MakeReportDate(7, 4, 89));
}

// The October department as the history set, with the report date handed
// over: what most report tests start from.
inline void October(const std::filesystem::path& dir) {
  OctoberDepartment().WriteHistory(dir);
  HandOverReportDate(dir);
}

// A printer whose destination cannot be written from the failFromLine-th
// line on.
class FailingPrinter : public MemoryPrinter {
 public:
  int failFromLine = 1;
  void PrintLine(std::string_view text) override {
    if (static_cast<int>(lines.size()) + 1 >= failFromLine) {
      throw PrinterFault("the printer file PRINTER.TXT cannot be written");
    }
    MemoryPrinter::PrintLine(text);
  }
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

}  // namespace ft::test
