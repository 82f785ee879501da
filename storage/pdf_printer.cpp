#include "storage/pdf_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "storage/files.h"

namespace ft {

namespace {

constexpr std::string_view PdfPrefix = "pdf:";

// "20261224-143005", local time.
std::string Stamp(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::string Cause(int error) { return std::string("PDF: ") + std::strerror(error); }

}  // namespace

std::optional<std::string> PdfFolderOf(std::string_view destination) {
  if (destination.substr(0, PdfPrefix.size()) != PdfPrefix) return std::nullopt;
  return std::string(destination.substr(PdfPrefix.size()));
}

std::string PdfFolderFault(const std::filesystem::path& dir) {
  const FileKind kind = StateOf(dir).kind;
  if (kind == FileKind::None) return "the folder " + dir.string() + " does not exist";
  if (kind != FileKind::Folder) return dir.string() + " is not a folder";
  std::string probe = (dir / ".firetrain-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) {
    return "the folder " + dir.string() + " cannot be written: " + std::strerror(errno);
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return "";
}

std::string PdfPrinter::Describe() const {
  std::string text = files_.size() == 1 ? "the PDF file " : "the PDF files ";
  for (std::size_t i = 0; i < files_.size(); ++i) {
    if (i > 0) text += ", ";
    text += (dir_ / files_[i]).string();
  }
  return text;
}

JobOutcome PdfPrinter::Deliver(const std::filesystem::path& job) {
  const JobShape shape = MeasureJob(job);
  if (!shape.cause.empty()) return {false, shape.cause};
  if (shape.pages == 0) return {true, ""};  // only form feeds: nothing to show
  const std::time_t now = clock_();
  const std::string stem = Program() + "-" + Stamp(now);
  PdfDocument pdf;
  const std::string cause = pdf.Make(job, shape, {paper_, stem, now});
  if (!cause.empty()) return {false, cause};
  return WriteNewFile(stem, pdf);
}

// The PDF is written whole beside its name ("NAME.pdf.part"), synced, and
// only then linked to its name, which fails rather than write over a file
// that is there: a run killed while writing leaves no PDF cut short under a
// name the user would open.
JobOutcome PdfPrinter::WriteNewFile(const std::string& stem, PdfDocument& pdf) {
  const std::filesystem::path part = dir_ / (stem + ".pdf.part");
  std::error_code ec;
  std::filesystem::remove(part, ec);  // a part left by a killed run: made again below
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
    return {false, "PDF: no folder " + dir_.string()};  // short: it fits the message line
  }
  if (fd < 0) return {false, Cause(errno)};
  std::string cause = pdf.WriteTo(fd);
  if (cause.empty() && ::fsync(fd) != 0) cause = Cause(errno);
  if (::close(fd) != 0 && cause.empty()) cause = Cause(errno);
  for (int n = 1; cause.empty() && n < 1000; ++n) {
    const std::string name = stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".pdf";
    if (::link(part.c_str(), (dir_ / name).c_str()) != 0) {
      if (errno == EEXIST) continue;
      cause = Cause(errno);
      break;
    }
    std::filesystem::remove(part, ec);  // the PDF stands under its name now
    files_.push_back(name);
    return {true, "", "PRINTED AS " + (dir_ / name).string()};
  }
  std::filesystem::remove(part, ec);  // no part of a PDF is left
  if (!cause.empty()) return {false, cause};
  return {false, "PDF: " + stem + ".pdf and 998 more of its name are there already"};
}

}  // namespace ft
