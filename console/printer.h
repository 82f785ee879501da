#pragma once
// The line printer. A line is written with carriage return and line feed; a
// page is ejected by the line that holds only the form-feed character. The
// destination is opened at the first line a program run prints and closed at
// its hand-over (EndRun).
#include <string>
#include <string_view>
#include <vector>

namespace ft {

class Printer {
 public:
  virtual ~Printer() = default;
  // Throws PrinterFault when the destination cannot be opened or written.
  virtual void PrintLine(std::string_view text) = 0;
  // Ends the program run's print job; throws PrinterFault when it failed.
  virtual void EndRun() = 0;
  // Where the printed lines went, for the closing line of a run.
  virtual std::string Describe() const = 0;
};

// Keeps the printed lines in memory (tests).
class MemoryPrinter : public Printer {
 public:
  void PrintLine(std::string_view text) override { lines.emplace_back(text); }
  void EndRun() override { ++runsEnded; }
  std::string Describe() const override { return "memory"; }
  // All lines joined as the printer receives them: each with CR LF.
  std::string Bytes() const;
  std::vector<std::string> lines;
  int runsEnded = 0;
};

}  // namespace ft
