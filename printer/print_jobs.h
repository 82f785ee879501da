#pragma once
// A printer that hands each report and each list to its destination as a
// print job of its own, whole: a print command, or a PDF file.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "printer/printer.h"
#include "printer/printer_charset.h"
#include "storage/printout_files.h"

namespace ft {

// Writes text and CR LF, as the printer receives a line; false when the
// file did not take them.
bool WritePrinterLine(std::FILE* file, std::string_view text);

// What became of a job handed to the destination.
struct JobOutcome {
  JobOutcome() = default;
  JobOutcome(bool taken, std::string cause, std::string delivery = {})
      : taken(taken), cause(std::move(cause)), delivery(std::move(delivery)) {}
  bool taken = false;
  std::string cause;     // why it was not taken
  std::string delivery;  // where it went, for LastDelivery; empty when nowhere
};

// How a destination wants its jobs gathered.
struct JobFormat {
  PrinterCharset charset = PrinterCharset::Latin1;
  // Each job ends its last page with a form-feed line of its own, so that
  // jobs collected one after another break where the reports break.
  bool endsPage = false;
};

// The job is gathered in a file in the data directory,
// "PRINTER-<program>-<number>.TXT" (the number after the highest of the
// program's kept printouts, "001" for the first), and handed to the
// destination when the job ends; the file is removed when the destination
// takes the job and kept when it refuses it, so that the printout is not
// lost. The name is short, so that the message line has room for the
// destination's error too.
//
// A print job ends its page (with a form-feed line added at its end where
// the format asks for it). The form-feed line that follows a job that did
// not end with one, before anything else is printed, is the eject of that
// page and is not sent again: it would come out as an empty page. Any other
// form-feed line printed outside a report goes out as a job of its own.
//
// The job is gathered in the format's charset: a printout kept is what the
// destination would have received.
class JobPrinter : public Printer {
 public:
  void BeginRun(std::string_view program) override;
  void PrintLine(std::string_view text) override;
  void EndJob() override;
  void EndRun() override { EndJob(); }
  bool Printed() const override { return printed_; }
  std::string LastDelivery() const override { return lastDelivery_; }
  std::vector<KeptPrintout> Refused() const override { return kept_; }
  std::vector<std::string> Incomplete() const override { return incomplete_; }

 protected:
  // destination names it in the messages: "the printer command".
  JobPrinter(std::filesystem::path keepDir, std::string destination, JobFormat format = {})
      : dir_(std::move(keepDir)), destination_(std::move(destination)), format_(format) {}
  // Hands over the job gathered, whole and closed, in the file job.
  virtual JobOutcome Deliver(const std::filesystem::path& job) = 0;
  // The program run now printing, letters and digits in upper case.
  const std::string& Program() const { return program_; }

 private:
  void OpenJob();
  // Writes a line of the pending job in the format's charset; a line that
  // cannot be written keeps the job as incomplete (throws PrinterFault).
  void WriteLine(std::string_view text);
  // A job whose gathering failed: what was gathered is kept and told as
  // incomplete; throws PrinterFault.
  [[noreturn]] void KeepIncompleteJob();
  // Ends the page of the pending job where the format asks for it, and
  // closes its file; a job that cannot be written whole is kept as
  // incomplete (throws PrinterFault).
  void CloseJob();
  // The destination took the job gathered in the file job.
  void JobTaken(const std::filesystem::path& job, const JobOutcome& outcome);

  std::filesystem::path dir_;
  std::string destination_;
  JobFormat format_;
  std::string encoded_;  // a line in the format's charset, as it is written
  std::string program_ = "FIRETRAIN";
  FileHandle job_;  // the pending job, gathered in dir_ / jobName_
  std::string jobName_;
  int jobError_ = 0;  // why a line of the pending job could not be written, as errno told it
  bool endsWithFormFeed_ = false;  // the last line of the pending job
  bool jobPrinted_ = false;        // the pending job holds a line other than a form feed
  std::string lastDelivery_;
  // The page of the last job the destination took is ended and no
  // form-feed line has stood for that yet.
  bool pageEnded_ = false;
  // A form-feed line stood for it just now (nothing ended since).
  bool formFeedStood_ = false;
  // pageEnded_ as it was before the pending job and the form feed it began
  // with: the printer stays there when the destination refuses the job.
  bool pageEndedBeforeJob_ = false;
  bool printed_ = false;
  std::vector<KeptPrintout> kept_;
  std::vector<std::string> incomplete_;
};

}  // namespace ft
