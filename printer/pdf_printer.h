#pragma once
// The PDF destination of --printer pdf:DIR: each report and list, as a
// print command would get it as a job, is a PDF file of its own in DIR,
// named after the program that printed it and the time it was printed,
// "RPTMINDR-20261224-143005.pdf" ("-2", "-3" ... before ".pdf" when a file of
// that name is there already: none is ever written over).
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printer/pdf_document.h"
#include "printer/pdf_resources.h"
#include "printer/print_jobs.h"

namespace ft {

// The folder of a "pdf:DIR" destination; nullopt for another destination.
std::optional<std::string> PdfFolderOf(std::string_view destination);

// Why the folder cannot take the PDF files ("the folder pdf does not
// exist"); empty when it can. It is tried by making a file in it and
// removing it again. Throws FileFault when what stands at dir cannot be
// told.
std::string PdfFolderFault(const std::filesystem::path& dir);

// Writes a PDF on the open descriptor; why it could not, or empty.
using PdfWriting = std::function<std::string(int out)>;

// A job that holds nothing but form feeds makes no file. A job whose PDF
// cannot be made or written is refused and kept as a JobPrinter keeps it;
// so is every job while the font or the colour profile a PDF embeds is not
// installed. LastDelivery is "PRINTED AS " and the PDF file, in DIR.
class PdfPrinter : public JobPrinter {
 public:
  using Clock = std::function<std::time_t()>;
  PdfPrinter(
      std::filesystem::path dir, std::filesystem::path keepDir, Paper paper,
      Clock clock = [] { return std::time(nullptr); },
      std::vector<ResourcePlace> fontPlaces = FontPlaces())
      : JobPrinter(std::move(keepDir), "the PDF"),
        dir_(std::move(dir)),
        paper_(paper),
        clock_(std::move(clock)),
        fontPlaces_(std::move(fontPlaces)) {}
  bool Printed() const override { return !files_.empty(); }
  // "the PDF file pdf/RPTMINDR-20261224-143005.pdf", or "the PDF files "
  // and each of them.
  std::string Describe() const override;
  // The names of the PDF files written, in the order they were written.
  const std::vector<std::string>& Files() const { return files_; }

 protected:
  JobOutcome Deliver(const std::filesystem::path& job) override;

 private:
  JobOutcome WriteNewFile(const std::string& stem, const PdfWriting& write);
  JobOutcome LinkUnderFreeName(const std::filesystem::path& part, const std::string& stem);

  std::filesystem::path dir_;
  Paper paper_;
  Clock clock_;
  std::vector<ResourcePlace> fontPlaces_;  // where the font is looked for
  std::optional<PdfResources> resources_;  // read at the first job that needs them
  std::vector<std::string> files_;
};

}  // namespace ft
