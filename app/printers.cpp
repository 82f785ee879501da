/*
 * Sends printed lines to a file or to a command's standard input, each line ended by a carriage
 * return and line feed. Both printers open their stream at the first PrintLine and close it in
 * EndRun, so a run that prints nothing creates no file and starts no command, and the next run
 * opens afresh.
 */
#include "app/printers.h"

#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "console/fault.h"

namespace ft {

FilePrinter::~FilePrinter() {
  if (file_ != nullptr) std::fclose(file_);
}

void FilePrinter::PrintLine(std::string_view text) {
  if (file_ == nullptr) {
    file_ = std::fopen(path_.c_str(), "ab");
    if (file_ == nullptr) {
      throw PrinterFault("the printer file " + path_.string() +
                         " cannot be opened: " + std::strerror(errno));
    }
  }
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
      std::fputs("\r\n", file_) == EOF) {
    throw PrinterFault("the printer file " + path_.string() + " cannot be written");
  }
}

void FilePrinter::EndRun() {
  if (file_ == nullptr) return;
  const bool ok = std::fclose(file_) == 0;
  // Cleared before the throw, so that neither the destructor nor a later EndRun closes the same
  // stream twice.
  file_ = nullptr;
  if (!ok) throw PrinterFault("the printer file " + path_.string() + " cannot be written");
}

std::string FilePrinter::Describe() const { return path_.string(); }

CommandPrinter::~CommandPrinter() {
  if (pipe_ != nullptr) pclose(pipe_);
}

void CommandPrinter::PrintLine(std::string_view text) {
  if (pipe_ == nullptr) {
    failed_ = false;
    pipe_ = popen(command_.c_str(), "w");
    if (pipe_ == nullptr) {
      throw PrinterFault("the printer command \"" + command_ + "\" cannot be started");
    }
  }
  // Flushing each line brings a broken pipe to light at that line instead of at the end of the
  // job.
  if (std::fwrite(text.data(), 1, text.size(), pipe_) != text.size() ||
      std::fputs("\r\n", pipe_) == EOF || std::fflush(pipe_) != 0) {
    failed_ = true;
    throw PrinterFault("the printer command \"" + command_ + "\" does not take the printout");
  }
}

void CommandPrinter::EndRun() {
  if (pipe_ == nullptr) return;
  const int status = pclose(pipe_);
  pipe_ = nullptr;
  // failed_ counts even when the command exits with 0, since it may have ended normally without
  // taking every line.
  if (failed_ || status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw PrinterFault("the printer command \"" + command_ + "\" failed; the printout is lost");
  }
}

std::string CommandPrinter::Describe() const { return "the command \"" + command_ + "\""; }

std::unique_ptr<Printer> MakePrinter(const std::string& destination) {
  if (!destination.empty() && destination[0] == '|') {
    return std::make_unique<CommandPrinter>(destination.substr(1));
  }
  return std::make_unique<FilePrinter>(destination);
}

}  // namespace ft
