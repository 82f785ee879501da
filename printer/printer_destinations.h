#pragma once
// The printer destinations of --printer: a file the lines are appended to,
// a command each report or list is handed to as a print job of its own, or
// a folder that gets each of them as a PDF file of its own.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "printer/pdf_printer.h"
#include "printer/print_jobs.h"
#include "printer/printer.h"
#include "printer/printer_charset.h"

namespace ft {

// Appends the lines to a file, in the charset given; the end of each job
// flushes them to it. The file is made for what is printed on it: the form-feed lines printed while
// it does not exist yet are held, and go to it in front of the first other
// line, so that a file once made holds every byte printed, and runs that
// eject pages but print nothing leave no file. An existing file gets each
// form-feed line as it is printed.
//
// The file is opened without waiting: a FIFO that no program reads is a
// fault that says so, not a run that hangs. The printer file of the data
// folder (DefaultPrinterFile) is never a link; one the user named with
// --printer may be a link, a FIFO or a device, as the user chose.
class FilePrinter : public Printer {
 public:
  // Lines are gathered and written out by whole pages: at the end of a
  // page once this much is gathered, at the end of each job, and when a
  // page grows past PageGatherMost.
  static constexpr std::size_t PageGatherBytes = 64 * 1024;
  static constexpr std::size_t PageGatherMost = 1024 * 1024;

  explicit FilePrinter(std::filesystem::path path, bool followLink = true,
                       PrinterCharset charset = PrinterCharset::Utf8)
      : path_(std::move(path)), followLink_(followLink), charset_(charset) {}
  void BeginRun(std::string_view) override {}
  void PrintLine(std::string_view text) override;
  void EndJob() override;
  void EndRun() override;
  bool Printed() const override { return printed_; }
  std::string Describe() const override;
  // "PRINTED TO " and the file as it was named.
  std::string LastDelivery() const override;
  std::vector<std::string> Incomplete() const override { return incomplete_; }

 private:
  // Opens the file for appending; throws PrinterFault.
  void OpenFile();
  // Adds text in the charset and CR LF to what is gathered.
  void Gather(std::string_view text);
  // Writes what is gathered to the file; throws PrinterFault.
  void WriteGathered();
  // A write that failed with error: told as incomplete; throws PrinterFault.
  [[noreturn]] void Failed(int error);

  std::filesystem::path path_;
  bool followLink_;
  PrinterCharset charset_;
  FileHandle file_;
  // Lines not yet written, each with CR LF, in gathered_[0 .. used_).
  std::vector<char> gathered_;
  std::size_t used_ = 0;
  bool printed_ = false;
  // Form-feed lines printed while the file did not exist, not written yet.
  int heldFormFeeds_ = 0;
  // A write of the job failed: the rest of it is dropped until it ends.
  bool jobFailed_ = false;
  // The job now printing holds a line other than a form feed; the last one
  // ended did and reached the file.
  bool jobPrinted_ = false;
  bool lastJobPrinted_ = false;
  std::vector<std::string> incomplete_;
};

// Hands each job to a command (/bin/sh -c COMMAND) on its standard input,
// gathered and kept as a JobPrinter does: a job the command refuses (an
// exit status other than 0) is kept. Each job ends its last page, so that a
// command that collects the jobs ("cat >> FILE") has them on pages of their
// own. LastDelivery is "PRINTED TO THE COMMAND " and the command.
class CommandPrinter : public JobPrinter {
 public:
  CommandPrinter(std::string command, std::filesystem::path keepDir,
                 PrinterCharset charset = PrinterCharset::Utf8)
      : JobPrinter(std::move(keepDir), "the printer command", {charset, /*endsPage=*/true}),
        command_(std::move(command)) {}
  std::string Describe() const override;

 protected:
  JobOutcome Deliver(const std::filesystem::path& job) override;

 private:
  std::string command_;
};

// The printer file when --printer names none, in the data folder.
inline constexpr const char* DefaultPrinterFile = "PRINTER.TXT";

// "|COMMAND" gives a CommandPrinter that keeps refused printouts in
// keepDir, "pdf:DIR" a PdfPrinter writing into DIR on paper (and keeping
// what it could not write in keepDir), anything else a FilePrinter on that
// path. The file and the command receive the lines in charset; the PDF
// shows the letters whatever it is.
std::unique_ptr<Printer> MakePrinter(const std::string& destination,
                                     const std::filesystem::path& keepDir,
                                     Paper paper = Paper::Letter,
                                     PrinterCharset charset = PrinterCharset::Utf8);

}  // namespace ft
