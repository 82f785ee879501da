#include "printer/pdf_printer.h"

#include <cerrno>
#include <cstring>

#include "storage/files.h"
#include "storage/printout_files.h"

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

// Writes the PDF on the part's descriptor, synced and closed; why it could
// not, or empty.
std::string WritePart(const PdfWriting& write, Descriptor& part) {
  std::string cause = write(part.Get());
  if (cause.empty()) {
    const int error = SyncDescriptor(part.Get());
    if (error != 0) cause = Cause(error);
  }
  if (!part.Close() && cause.empty()) cause = Cause(errno);
  return cause;
}

}  // namespace

std::optional<std::string> PdfFolderOf(std::string_view destination) {
  if (destination.substr(0, PdfPrefix.size()) != PdfPrefix) return std::nullopt;
  return std::string(destination.substr(PdfPrefix.size()));
}

std::string PdfFolderFault(const std::filesystem::path& dir) {
  const FileKind kind = StateOf(dir).kind;
  if (kind == FileKind::None) return "the folder " + dir.string() + " does not exist";
  if (kind != FileKind::Folder) return dir.string() + " is not a folder";
  const int error = TryMakingFileIn(dir);
  if (error != 0) {
    return "the folder " + dir.string() + " cannot be written: " + std::strerror(error);
  }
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
  if (!resources_) {
    PdfResources loaded;
    const std::string cause = LoadPdfResources(fontPlaces_, ProfilePlaces(), loaded);
    if (!cause.empty()) return {false, cause};
    resources_ = std::move(loaded);
  }
  const std::time_t now = clock_();
  const std::string stem = Program() + "-" + Stamp(now);
  const PdfInfo info{paper_, stem, now};
  return WriteNewFile(stem, [&](int out) { return WritePdf(job, shape, info, *resources_, out); });
}

// The PDF is written beside its name ("NAME.pdf.part"), page by page as the
// job is read, synced, and only then linked to its name, which fails rather
// than write over a file that is there: a run killed while writing leaves
// no PDF cut short under a name the user would open.
JobOutcome PdfPrinter::WriteNewFile(const std::string& stem, const PdfWriting& write) {
  const std::filesystem::path part = dir_ / (stem + ".pdf.part");
  RemoveIfPossible(part);  // a part left by a killed run: made again below
  OpenedDescriptor made = CreatePrintout(part);
  if (made.descriptor.Get() < 0 && (made.error == ENOENT || made.error == ENOTDIR)) {
    return {false, "PDF: no folder " + dir_.string()};  // short: it fits the message line
  }
  if (made.descriptor.Get() < 0) return {false, Cause(made.error)};
  std::string cause = WritePart(write, made.descriptor);
  JobOutcome outcome = cause.empty() ? LinkUnderFreeName(part, stem) : JobOutcome{false, cause};
  RemoveIfPossible(part);  // the PDF stands under its name now, or no part of it is left
  return outcome;
}

// Gives the part written the first name of the stem that is free: "STEM.pdf",
// then "STEM-2.pdf" and on.
JobOutcome PdfPrinter::LinkUnderFreeName(const std::filesystem::path& part,
                                         const std::string& stem) {
  for (int n = 1; n < 1000; ++n) {
    const std::string name = stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".pdf";
    const int error = LinkAsNew(part, dir_ / name);
    if (error == EEXIST) continue;
    if (error != 0) return {false, Cause(error)};
    files_.push_back(name);
    return {true, "", "PRINTED AS " + (dir_ / name).string()};
  }
  return {false, "PDF: " + stem + ".pdf and 998 more of its name are there already"};
}

}  // namespace ft
