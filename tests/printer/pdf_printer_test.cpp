// The PDF printer: each report and list a PDF file of its own, whose pages
// hold the printer pages read back as text, inside the margins of the
// paper; files never written over; a PDF that cannot be written is a fault
// and its printout is kept.
#include "printer/pdf_printer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "printer/printer_destinations.h"
#include "storage/fault.h"
#include "tests/reportframe/golden_pages.h"
#include "tests/reportframe/report_support.h"
#include "tests/support/harness.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/screen.h"

namespace ft::test {
namespace {

// 24 December 2026, 12:00:05 UTC: the clock of the printers below.
constexpr std::time_t Noon = 1798113605;

PdfPrinter::Clock AtNoon() {
  return [] { return Noon; };
}

// The time in a file name, local time: "20261224-120005" in UTC.
std::string Stamp(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Every word within half an inch of the edges of the paper.
void ExpectInsideTheMargins(const PdfRead& read, const std::string& file) {
  ASSERT_FALSE(read.words.empty()) << file;
  for (const PdfWord& w : read.words) {
    EXPECT_GE(w.xMin, 36 - 0.01) << file << ": " << w.text;
    EXPECT_LE(w.xMax, read.width - 36 + 0.01) << file << ": " << w.text;
    EXPECT_GE(w.yMin, 36 - 0.01) << file << ": " << w.text;
    EXPECT_LE(w.yMax, read.height - 36 + 0.01) << file << ": " << w.text;
  }
}

// The report department with a fire fighter whose name has accents, in
// Latin-1 as the data files hold it.
Department DepartmentWithAccents() {
  Department department = OctoberDepartment();
  department.fighters.push_back({.id = 410,
                                 .name = "M\xdcLLER JOS\xc9",
                                 .current = RatesAll(10.50f),
                                 .hours = {{1, 3, 10, 25}, {2, 8, 10, 40}}});
  return department;
}

// A PDF printer writing into the folder "pdf" of the data folder, made for
// it, and keeping the printouts it cannot write in the data folder.
auto PdfPrinterIn(Paper paper) {
  return [paper](const std::filesystem::path& dir) {
    std::filesystem::create_directory(dir / "pdf");
    return PdfPrinter(dir / "pdf", dir, paper, AtNoon());
  };
}

// October for everyone, a second copy, back to the report menu, and F2
// there: the form advance is a job of nothing but a form feed.
constexpr const char* TwoCopiesAndAFormAdvance = "10YYN{F1}{F2}";

TEST(PdfPrinter, EachPrinterPageOfAReportIsAPageOfItsPdfWithTheSameText) {
  if (!PopplerAvailable()) GTEST_SKIP() << "poppler-utils is not installed";
  // The reference printout in the files' own bytes, as the PDF reads them.
  ReportHarness<FilePrinter> reference([](const std::filesystem::path& dir) {
    return FilePrinter(dir / "PRINTER.TXT", true, PrinterCharset::Latin1);
  });
  DepartmentWithAccents().WriteHistory(reference.Dir());
  HandOverReportDate(reference.Dir());
  reference.Run("RPTMINDR", TwoCopiesAndAFormAdvance);
  const std::vector<Page> expected = PrinterPages(ReadFileBytes(reference.File("PRINTER.TXT")));
  ASSERT_EQ(expected.size(), 6u);  // a page for each of three fire fighters, twice
  const auto accents = [](const Page& page) {
    return std::any_of(page.begin(), page.end(), [](const std::string& line) {
      return line.find("M\xc3\x9cLLER JOS\xc3\x89") != std::string::npos;
    });
  };
  EXPECT_EQ(std::count_if(expected.begin(), expected.end(), accents), 2);

  const struct {
    Paper paper;
    const char* size;
  } papers[] = {{Paper::Letter, "612 x 792 pts (letter)"},
                {Paper::A4, "595.276 x 841.89 pts (A4)"}};
  for (const auto& p : papers) {
    ReportHarness<PdfPrinter> rig(PdfPrinterIn(p.paper));
    const PdfPrinter& pdf = rig.printer;
    DepartmentWithAccents().WriteHistory(rig.Dir());
    HandOverReportDate(rig.Dir());
    const std::filesystem::path dir = rig.File("pdf");
    rig.Run("RPTMINDR", TwoCopiesAndAFormAdvance);
    // Both copies in the same second: the second file takes "-2".
    const std::string stem = "RPTMINDR-" + Stamp(Noon);
    EXPECT_EQ(pdf.Files(), (std::vector<std::string>{stem + ".pdf", stem + "-2.pdf"}));
    EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{stem + "-2.pdf", stem + ".pdf"}));
    EXPECT_TRUE(pdf.Kept().empty());
    std::vector<Page> pages;
    for (const std::string& name : pdf.Files()) {
      const PdfRead read = ReadPdf(dir / name);
      EXPECT_EQ(read.pages, 3) << name;
      EXPECT_EQ(read.pageSizes, std::vector<std::string>(3, p.size)) << name;
      // The 80 columns take the width inside the margins.
      EXPECT_NEAR(80 * read.pitch, read.width - 72, 0.01) << name;
      ExpectInsideTheMargins(read, name);
      pages.insert(pages.end(), read.text.begin(), read.text.end());
    }
    EXPECT_EQ(pages, expected) << p.size;
  }
}

TEST(PdfPrinter, ALongPageAndAWideLineFitInsideTheMargins) {
  if (!PopplerAvailable()) GTEST_SKIP() << "poppler-utils is not installed";
  TempDir dir;
  std::vector<std::string> lines;
  for (int i = 1; i <= 120; ++i) {
    lines.push_back(i % 9 == 0 ? ""
                               : std::string(static_cast<std::size_t>(i % 13), ' ') + "LINE " +
                                     std::to_string(i) + "   END");
  }
  lines[40] = std::string(99, '-') + "|";  // 100 columns
  // Control characters print as "?"; Latin-1 letters as they are.
  lines[41] = "TAB\tNUL" + std::string(1, '\0') + "DEL\x7f" + "C1\x85 \xe9t\xe9 \xdf";
  lines.push_back("\f");
  lines.push_back("   SECOND PAGE");
  PdfPrinter pdf(dir.path(), dir.path(), Paper::Letter, AtNoon());
  pdf.BeginRun("RPTAIND");
  for (const std::string& line : lines) pdf.PrintLine(line);
  pdf.EndJob();
  ASSERT_EQ(pdf.Files().size(), 1u);
  const std::filesystem::path file = dir.path() / pdf.Files()[0];
  EXPECT_EQ(pdf.Describe(), "the PDF file " + file.string());
  const PdfRead read = ReadPdf(file);
  EXPECT_EQ(read.pages, 2);
  EXPECT_EQ(read.text, PrinterPages(Joined(lines)));
  EXPECT_EQ(read.text[0][41], "TAB?NUL?DEL?C1? \xc3\xa9t\xc3\xa9 \xc3\x9f");
  // The 120 lines take the height: the last is within a line of the
  // bottom margin; the 100 columns fit across.
  ExpectInsideTheMargins(read, file.string());
  double lowest = 0;
  for (const PdfWord& w : read.words) {
    if (w.text == "120") lowest = w.yMax;
  }
  EXPECT_GT(lowest, read.height - 36 - 720.0 / 120);
  EXPECT_LE(100 * read.pitch, read.width - 72 + 0.01);
}

TEST(PdfPrinter, AFileIsNeverWrittenOverAndAJobOfFormFeedsMakesNone) {
  if (!PopplerAvailable()) GTEST_SKIP() << "poppler-utils is not installed";
  TempDir dir;
  const std::string stem = "IDFIND-" + Stamp(Noon);
  WriteFileBytes(dir.path() / (stem + ".pdf"), "MINE");
  WriteFileBytes(dir.path() / (stem + "-3.pdf"), "MINE TOO");
  PdfPrinter pdf(dir.path(), dir.path(), Paper::Letter, AtNoon());
  pdf.BeginRun("idfind");
  pdf.PrintLine("\f");  // a form advance by itself
  pdf.EndJob();
  EXPECT_FALSE(pdf.Printed());
  EXPECT_EQ(pdf.LastDelivery(), "");
  // Two lists that end with their own form feed, each followed by a job
  // of two form feeds; the message after each list names its file.
  std::vector<std::string> deliveries;
  for (const char* list : {"FIRST LIST", "SECOND LIST"}) {
    pdf.PrintLine(list);
    pdf.PrintLine("\f");
    pdf.EndJob();
    deliveries.push_back(pdf.LastDelivery());
    pdf.PrintLine("\f");
    pdf.PrintLine("\f");
    pdf.EndJob();
    EXPECT_EQ(pdf.LastDelivery(), "");
  }
  EXPECT_EQ(deliveries,
            (std::vector<std::string>{"PRINTED AS " + (dir.path() / (stem + "-2.pdf")).string(),
                                      "PRINTED AS " + (dir.path() / (stem + "-4.pdf")).string()}));
  EXPECT_TRUE(pdf.Printed());
  EXPECT_EQ(pdf.Files(), (std::vector<std::string>{stem + "-2.pdf", stem + "-4.pdf"}));
  EXPECT_EQ(pdf.Describe(), "the PDF files " + (dir.path() / (stem + "-2.pdf")).string() + ", " +
                                (dir.path() / (stem + "-4.pdf")).string());
  // Nothing else is there: the files of the user's, and no printout left.
  EXPECT_EQ(FilesIn(dir.path()), (std::vector<std::string>{stem + "-2.pdf", stem + "-3.pdf",
                                                           stem + "-4.pdf", stem + ".pdf"}));
  EXPECT_EQ(ReadFileBytes(dir.path() / (stem + ".pdf")), "MINE");
  EXPECT_EQ(ReadFileBytes(dir.path() / (stem + "-3.pdf")), "MINE TOO");
  const PdfRead first = ReadPdf(dir.path() / (stem + "-2.pdf"));
  EXPECT_EQ(first.text, std::vector<Page>{{"FIRST LIST"}});
  EXPECT_EQ(ReadPdf(dir.path() / (stem + "-4.pdf")).text, std::vector<Page>{{"SECOND LIST"}});
  // A short line is in the type of 80 columns all the same.
  EXPECT_NEAR(80 * first.pitch, first.width - 72, 0.01);
}

TEST(PdfPrinter, AReportWhosePdfCannotBeWrittenIsReportedAndKept) {
  ReportHarness<PdfPrinter> rig(PdfPrinterIn(Paper::Letter));
  const PdfPrinter& pdf = rig.printer;
  October(rig.Dir());
  std::filesystem::remove(rig.File("pdf"));  // the folder went away while the program ran
  rig.Run("RPTMINDR", "10N101{ENTER}");
  ExpectScreen(rig.console.LastPause(), R"(











                                   PLEASE WAIT











REPORT NOT PRINTED - PDF: no folder .../pdf - KEPT IN PRINTER-RPTMINDR-001.TXT

)");
  EXPECT_EQ(pdf.Kept(), std::vector<std::string>{"PRINTER-RPTMINDR-001.TXT"});
  EXPECT_FALSE(pdf.Printed());
  std::string page = PrinterBytes(kReport2AdamsOctober);
  page.resize(page.size() - 3);  // without the form feed of the hand-over
  EXPECT_EQ(ReadFileBytes(rig.File("PRINTER-RPTMINDR-001.TXT")), page);
}

TEST(PdfPrinter, APdfCutShortByAFullDiskIsRemovedAndThePrintoutKept) {
  // In a child process whose files cannot grow past 800 bytes: the
  // printout fits, its PDF does not. The child's exit status says which
  // check failed.
  TempDir data;
  const std::filesystem::path dir = data.path() / "pdf";
  std::filesystem::create_directory(dir);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{800, 800};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    PdfPrinter pdf(dir, data.path(), Paper::A4, AtNoon());
    pdf.BeginRun("RPTACAT");
    std::string cause;
    std::string kept;
    try {
      for (const char* line : {"ANNUAL", "", "ACTIVITY"}) pdf.PrintLine(line);
      pdf.EndJob();
    } catch (const PrinterFault& fault) {
      cause = fault.what();
      kept = fault.KeptFile();
    }
    if (cause != "PDF: File too large") ::_exit(2);
    if (kept != "PRINTER-RPTACAT-001.TXT") ::_exit(3);
    if (ReadFileBytes(data.path() / kept) != "ANNUAL\r\n\r\nACTIVITY\r\n") ::_exit(4);
    if (!std::filesystem::is_empty(dir)) ::_exit(5);
    if (pdf.Printed()) ::_exit(6);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace ft::test
