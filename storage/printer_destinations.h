#pragma once
// The printer destinations of --printer: a file the lines are appended to,
// or a command each report or list is handed to as a print job of its own.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "storage/printer.h"

namespace ft {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, CloseFile>;

// Appends the lines to a file; the end of each job flushes them to it.
class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::filesystem::path path) : path_(std::move(path)) {}
  void BeginRun(std::string_view) override {}
  void PrintLine(std::string_view text) override;
  void EndJob() override;
  void EndRun() override;
  bool Printed() const override { return printed_; }
  std::string Describe() const override;
  std::vector<std::string> Kept() const override { return {}; }

 private:
  std::filesystem::path path_;
  FileHandle file_;
  bool printed_ = false;
};

// Hands each job to a command (/bin/sh -c COMMAND) on its standard input.
// The job is gathered in a file in the data directory,
// "PRINTER-<program>-<number>.TXT" (the number after the highest of the
// program's kept printouts, "001" for the first), and given to the command
// when the job ends; the file is removed when the command takes the job and
// kept when it refuses it, so that the printout is not lost. The name is
// short, so that the message line has room for the command's error too.
//
// A print job ends its page. The form-feed line that follows a job that
// did not end with one, before anything else is printed, is the eject of
// that page and is not sent again: it would come out as an empty page. Any
// other form-feed line printed outside a report goes out as a job of its own.
class CommandPrinter : public Printer {
 public:
  CommandPrinter(std::string command, std::filesystem::path keepDir)
      : command_(std::move(command)), dir_(std::move(keepDir)) {}
  void BeginRun(std::string_view program) override;
  void PrintLine(std::string_view text) override;
  void EndJob() override;
  void EndRun() override { EndJob(); }
  bool Printed() const override { return printed_; }
  std::string Describe() const override;
  std::vector<std::string> Kept() const override { return kept_; }

 private:
  void OpenJob();
  void DropJob();

  std::string command_;
  std::filesystem::path dir_;
  std::string program_ = "FIRETRAIN";
  FileHandle job_;  // the pending job, gathered in dir_ / jobName_
  std::string jobName_;
  bool jobFailed_ = false;         // a line of the pending job could not be written
  bool endsWithFormFeed_ = false;  // the last line of the pending job
  // The page of the last job the command took is ended and no form-feed
  // line has stood for that yet.
  bool pageEnded_ = false;
  // A form-feed line stood for it just now (nothing ended since).
  bool formFeedStood_ = false;
  // pageEnded_ as it was before the pending job and the form feed it began
  // with: the printer stays there when the command refuses the job.
  bool pageEndedBeforeJob_ = false;
  bool printed_ = false;
  std::vector<std::string> kept_;
};

// "|COMMAND" gives a CommandPrinter that keeps refused printouts in
// keepDir, anything else a FilePrinter on that path.
std::unique_ptr<Printer> MakePrinter(const std::string& destination,
                                     const std::filesystem::path& keepDir);

}  // namespace ft
