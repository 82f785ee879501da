/*
 * Appends printed lines to a file through a buffer, or hands a finished job to a shell command,
 * and chooses the kind of printer from the form of the destination. For a file, PrintLine opens it
 * at need, Gather encodes into the buffer, and WriteGathered empties that at page ends, at job
 * ends or when it grows too large. A write that fails marks the job as failed and throws, and
 * lines are dropped while the mark stands.
 */
#include "printer/printer_destinations.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "printer/print_command.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/printout_files.h"

namespace ft {

void FilePrinter::OpenFile() {
  // The lines are gathered here: each write is of whole pages.
  OpenedFile opened = OpenPrinterFile(path_, followLink_);
  if (opened.file) {
    file_ = std::move(opened.file);
    return;
  }
  const int error = opened.error;
  std::string why = "the printer file " + path_.string();
  // Opening a FIFO for writing without waiting fails with ENXIO when nobody has it open for
  // reading.
  if (error == ENXIO) {
    why += " is a FIFO that no program reads";
  } else if (error == ELOOP && !followLink_) {
    why += " is a link, which is never followed";
  } else {
    why += " cannot be opened: " + std::string(std::strerror(error));
  }
  // Nothing of the printout is kept: it is told at the end of the run too.
  incomplete_.push_back("a printout was not printed: " + why);
  throw PrinterFault(why);
}

void FilePrinter::Gather(std::string_view text) {
  // A line in UTF-8 may take more bytes than it has characters: room for
  // the most it can take, and the line encoded straight into it.
  const std::size_t most = used_ + MostSizeInCharset(text.size()) + 2;
  // used_ and not the vector's size tells what is gathered, so the buffer only ever grows; the
  // first line makes it 128 KiB unless it needs more.
  if (most > gathered_.size()) gathered_.resize(std::max(most, 2 * PageGatherBytes));
  char* const end = EncodeInCharset(text, charset_, gathered_.data() + used_);
  end[0] = '\r';
  end[1] = '\n';
  used_ = static_cast<std::size_t>(end + 2 - gathered_.data());
}

void FilePrinter::PrintLine(std::string_view text) {
  // The fault was thrown when the write failed; further lines are dropped without another.
  if (jobFailed_) return;
  if (!file_) {
    if (text == FormFeedLine && !FileExists(path_)) {
      ++heldFormFeeds_;
      return;
    }
    OpenFile();
    // The held form feeds go in front of this line, in the order printed. Had OpenFile thrown,
    // they would still be held for the next try.
    for (; heldFormFeeds_ > 0; --heldFormFeeds_) Gather(FormFeedLine);
  }
  Gather(text);
  printed_ = true;
  if (text != FormFeedLine) jobPrinted_ = true;
  // A page without a form feed is cut at PageGatherMost, so that the buffer does not grow with the
  // length of the job.
  if ((text == FormFeedLine && used_ >= PageGatherBytes) || used_ >= PageGatherMost) {
    WriteGathered();
  }
}

void FilePrinter::WriteGathered() {
  if (used_ == 0) return;
  errno = 0;
  const bool ok = jobFailed_ || std::fwrite(gathered_.data(), 1, used_, file_.get()) == used_;
  // Emptied before Failed throws, so that these bytes are not written a second time.
  used_ = 0;
  if (!ok) Failed(errno);
}

void FilePrinter::Failed(int error) {
  // What was written before the failure stays on the file; the rest of
  // the job is dropped, and the printout is told as incomplete.
  jobFailed_ = true;
  const std::string reason = FailureReason(error != 0 ? error : EIO);
  incomplete_.push_back("a printout on " + path_.string() + " is incomplete (" + reason +
                        "); the file holds its start only");
  throw PrinterFault("INCOMPLETE (" + reason + ") - ITS START IS IN " + path_.filename().string());
}

void FilePrinter::EndJob() {
  lastJobPrinted_ = false;
  const bool printed = jobPrinted_;
  jobPrinted_ = false;
  if (!file_) return;
  const bool failed = jobFailed_;
  jobFailed_ = false;
  // This failure was thrown and recorded when it happened, so the end of the job only drops what
  // is left.
  if (failed) {
    used_ = 0;
    return;
  }
  WriteGathered();
  errno = 0;
  if (std::fflush(file_.get()) != 0) Failed(errno);
  // Reached only when both the write and the flush went through; after a fault LastDelivery stays
  // empty.
  lastJobPrinted_ = printed;
}

void FilePrinter::EndRun() {
  if (!file_) return;
  try {
    EndJob();
  } catch (const PrinterFault&) {
    // The file is closed even when its last job fails, and the fault of that job is the one passed
    // on.
    std::fclose(file_.release());
    throw;
  }
  errno = 0;
  if (std::fclose(file_.release()) != 0) Failed(errno);
}

std::string FilePrinter::Describe() const { return path_.string(); }

std::string FilePrinter::LastDelivery() const {
  return lastJobPrinted_ ? "PRINTED TO " + path_.string() : "";
}

JobOutcome CommandPrinter::Deliver(const std::filesystem::path& job) {
  const OpenedDescriptor input = OpenPrintoutToRead(job);
  if (input.descriptor.Get() < 0) {
    return {false, "the printout " + job.filename().string() +
                       " cannot be read: " + std::strerror(input.error)};
  }
  const CommandOutcome outcome = RunPrintCommand(command_, input.descriptor.Get());
  // For a command of blanks only this is npos; the std::min below makes it the command's size, so
  // that substr gives an empty text and does not throw.
  const std::size_t start = command_.find_first_not_of(' ');
  return {outcome.taken, outcome.cause,
          "PRINTED TO THE COMMAND " + command_.substr(std::min(start, command_.size()))};
}

std::string CommandPrinter::Describe() const { return "the command \"" + command_ + "\""; }

std::unique_ptr<Printer> MakePrinter(const std::string& destination,
                                     const std::filesystem::path& keepDir, Paper paper,
                                     PrinterCharset charset) {
  // The bar is dropped and the rest taken as it stands: "|lp" gives the command "lp".
  if (!destination.empty() && destination[0] == '|') {
    return std::make_unique<CommandPrinter>(destination.substr(1), keepDir, charset);
  }
  if (const std::optional<std::string> dir = PdfFolderOf(destination)) {
    return std::make_unique<PdfPrinter>(*dir, keepDir, paper);
  }
  return std::make_unique<FilePrinter>(destination, destination != DefaultPrinterFile, charset);
}

}  // namespace ft
