#pragma once
// The line printer. A line is written with carriage return and line feed; a
// page is ejected by the line that holds only the form-feed character. The
// destination is opened at the first line a program run prints. Each report
// and each list is a print job of its own, ended (EndJob) as soon as it is
// printed, before the next question; what a program prints outside a report
// (the form-feed line before its hand-over) is ended with the run (EndRun).
#include <string>
#include <string_view>
#include <vector>

#include "storage/form_feed.h"

namespace ft {

// A printout the destination refused: the file in the data folder that
// keeps it, and why it was refused ("lp: not found").
struct KeptPrintout {
  std::string file;
  std::string cause;
};

class Printer {
 public:
  virtual ~Printer() = default;
  // A program run starts; its name goes into the name of a printout that
  // is kept because the destination refused it.
  virtual void BeginRun(std::string_view program) = 0;
  // Throws PrinterFault when the destination cannot be opened or written.
  virtual void PrintLine(std::string_view text) = 0;
  // Ends the print job of a report or list: the lines are on the printer
  // file, or handed to the print command. Nothing pending, nothing done.
  // Throws PrinterFault when the destination did not take them.
  virtual void EndJob() = 0;
  // Ends the program run's printing at its hand-over: what is pending is
  // ended as a job, and the destination is closed. Throws PrinterFault.
  virtual void EndRun() = 0;
  // Whether printed output reached the destination since the start.
  virtual bool Printed() const = 0;
  // Where the printed lines went, for the closing line of a run.
  virtual std::string Describe() const = 0;
  // Where the job ended last went, for the message line after a printout:
  // "PRINTED TO PRINTER.TXT", "PRINTED AS printouts/RPTMIND-20261224-143005.pdf",
  // "PRINTED TO THE COMMAND lp". Empty when that job held nothing but
  // form-feed lines, or was not taken.
  virtual std::string LastDelivery() const { return {}; }
  // The printouts kept in files because the destination refused them, in
  // the order they were kept, each with the destination's reason.
  virtual std::vector<KeptPrintout> Refused() const { return {}; }
  // The names of the files of Refused(), in the same order.
  std::vector<std::string> Kept() const;
  // The printouts that failed part-way (a full disk, a file that could not
  // be written), each said with what is kept of it, in the order they
  // failed. A run with any of them says so at its end instead of where the
  // output went.
  virtual std::vector<std::string> Incomplete() const { return {}; }
};

// Keeps the printed lines in memory (tests), and counts the print jobs: a
// job is the lines between two job ends (EndJob, or EndRun with lines
// pending). LastDelivery says delivery after a job that held a line other
// than a form feed.
class MemoryPrinter : public Printer {
 public:
  void BeginRun(std::string_view program) override { this->program = program; }
  void PrintLine(std::string_view text) override { lines.emplace_back(text); }
  void EndJob() override;
  void EndRun() override;
  bool Printed() const override { return !lines.empty(); }
  std::string Describe() const override { return "memory"; }
  std::string LastDelivery() const override { return lastJobPrinted_ ? delivery : ""; }
  // All lines joined as the printer receives them: each with CR LF.
  std::string Bytes() const;
  std::vector<std::string> lines;
  std::vector<std::size_t> jobEnds;  // the number of lines printed when each job ended
  int runsEnded = 0;
  std::string program;   // the program run now printing
  std::string delivery;  // what LastDelivery says after a printout; none by default

 private:
  bool lastJobPrinted_ = false;
};

}  // namespace ft
