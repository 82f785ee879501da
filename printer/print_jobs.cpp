#include "printer/print_jobs.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "storage/fault.h"

namespace ft {

namespace {

// "PRINTER-<program>-<number>.TXT", the number with at least three digits.
std::string KeptName(const std::string& program, int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return "PRINTER-" + program + "-" + digits + ".TXT";
}

// The highest number of a kept printout of program in dir; 0 when none.
int HighestKeptNumber(const std::filesystem::path& dir, const std::string& program) {
  const std::string prefix = "PRINTER-" + program + "-";
  int highest = 0;
  // A folder that cannot be read gives no number; the exclusive creation
  // of the job's file then steps past any name already taken.
  for (const std::string& name : NamesInFolder(dir)) {
    if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 4, 4, ".TXT") != 0) {
      continue;
    }
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    if (digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    highest = std::max(highest, std::stoi(digits));
  }
  return highest;
}

}  // namespace

bool WritePrinterLine(std::FILE* file, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
         std::fputs("\r\n", file) != EOF;
}

void JobPrinter::BeginRun(std::string_view program) {
  // The name goes into a file name: letters and digits only.
  program_.clear();
  for (char c : program) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
      program_.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
  }
  if (program_.empty()) program_ = "FIRETRAIN";
}

void JobPrinter::OpenJob() {
  // The number after the highest one kept, so that the names go in the
  // order the printouts were made; a file of the name is never replaced.
  const int first = HighestKeptNumber(dir_, program_) + 1;
  for (int n = first; n < first + 1000; ++n) {
    std::string name = KeptName(program_, n);
    OpenedFile made = CreatePrintoutStream(dir_ / name);
    if (!made.file && made.error == EEXIST) continue;
    if (!made.file && made.error != 0) {
      const int error = made.error;
      incomplete_.push_back("a printout for " + destination_ + " was not printed: " + name +
                            " cannot be made (" + FailureReason(error) +
                            "); nothing of it is kept");
      throw PrinterFault("the printout for " + destination_ + " cannot be gathered in " + name +
                         ": " + std::strerror(error));
    }
    if (!made.file) {
      // The file was made, but cannot be written, and is gone again.
      throw PrinterFault("the printout for " + destination_ + " cannot be gathered in " + name);
    }
    job_ = std::move(made.file);
    jobName_ = std::move(name);
    jobError_ = 0;
    jobPrinted_ = false;
    return;
  }
  throw PrinterFault("the printout for " + destination_ + " cannot be gathered: too many files");
}

void JobPrinter::KeepIncompleteJob() {
  if (job_) std::fclose(job_.release());
  const std::string reason = FailureReason(jobError_ != 0 ? jobError_ : EIO);
  std::string kept = std::move(jobName_);
  jobName_.clear();
  incomplete_.push_back("a printout for " + destination_ + " is incomplete (" + reason +
                        "); its start is kept in " + (dir_ / kept).string());
  throw PrinterFault("INCOMPLETE (" + reason + "), ITS START", std::move(kept));
}

void JobPrinter::PrintLine(std::string_view text) {
  const bool formFeed = text == FormFeedLine;
  if (!job_) {
    if (formFeed && pageEnded_) {
      pageEnded_ = false;
      formFeedStood_ = true;
      return;
    }
    OpenJob();
    pageEndedBeforeJob_ = pageEnded_ || formFeedStood_;
    pageEnded_ = false;
    formFeedStood_ = false;
  }
  WriteLine(text);
  endsWithFormFeed_ = formFeed;
  if (!formFeed) jobPrinted_ = true;
}

void JobPrinter::WriteLine(std::string_view text) {
  std::string_view line = text;
  if (format_.charset != PrinterCharset::Latin1) {
    encoded_.resize(SizeInCharset(text, format_.charset));
    EncodeInCharset(text, format_.charset, encoded_.data());
    line = encoded_;
  }
  errno = 0;
  if (!WritePrinterLine(job_.get(), line)) {
    jobError_ = errno;
    KeepIncompleteJob();
  }
}

void JobPrinter::EndJob() {
  formFeedStood_ = false;
  lastDelivery_.clear();
  if (!job_) return;
  CloseJob();
  const std::filesystem::path path = dir_ / jobName_;
  const JobOutcome outcome = Deliver(path);
  if (outcome.taken) {
    JobTaken(path, outcome);
    return;
  }
  pageEnded_ = pageEndedBeforeJob_;
  kept_.push_back({jobName_, outcome.cause});
  std::string kept = std::move(jobName_);
  jobName_.clear();
  throw PrinterFault(outcome.cause, std::move(kept));
}

void JobPrinter::CloseJob() {
  // The page the job leaves open is ended with it; the form-feed line that
  // follows the job still stands for this one and is not sent.
  if (format_.endsPage && !endsWithFormFeed_) {
    pageEnded_ = pageEndedBeforeJob_;  // where the printer stays if this fails
    WriteLine(FormFeedLine);
  }
  errno = 0;
  const bool flushed = std::fflush(job_.get()) == 0;
  jobError_ = errno;
  const bool closed = std::fclose(job_.release()) == 0;
  if (!flushed || !closed) {
    if (jobError_ == 0) jobError_ = errno;
    pageEnded_ = pageEndedBeforeJob_;
    KeepIncompleteJob();
  }
}

void JobPrinter::JobTaken(const std::filesystem::path& job, const JobOutcome& outcome) {
  printed_ = true;
  if (jobPrinted_) lastDelivery_ = outcome.delivery;
  pageEnded_ = !endsWithFormFeed_;
  // The destination has the job: a copy that cannot be removed is left
  // behind, and the job is not reported as refused.
  RemoveIfPossible(job);
  jobName_.clear();
}

}  // namespace ft
