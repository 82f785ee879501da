#pragma once
// The printer destinations of --printer: a file the lines are appended to,
// or a command each program run's printout is piped to as one print job.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "console/printer.h"

namespace ft {

class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::filesystem::path path) : path_(std::move(path)) {}
  ~FilePrinter() override;
  void PrintLine(std::string_view text) override;
  void EndRun() override;
  std::string Describe() const override;

 private:
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
};

class CommandPrinter : public Printer {
 public:
  explicit CommandPrinter(std::string command) : command_(std::move(command)) {}
  ~CommandPrinter() override;
  void PrintLine(std::string_view text) override;
  void EndRun() override;
  std::string Describe() const override;

 private:
  std::string command_;
  std::FILE* pipe_ = nullptr;
  bool failed_ = false;
};

// "|COMMAND" gives a CommandPrinter, anything else a FilePrinter on that path.
std::unique_ptr<Printer> MakePrinter(const std::string& destination);

}  // namespace ft
