// A PDF printout is written page by page as its job is read: a job of
// thousands of pages takes little memory, and a run killed while it is
// written leaves no file under a PDF's name.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "printer/pdf_printer.h"
#include "tests/support/folder.h"
#include "tests/support/full_disk.h"
#include "tests/support/pdf_reading.h"

namespace ft::test {
namespace {

namespace fs = std::filesystem;

// Prints a report of pages of 60 lines of 80 columns.
void PrintPages(PdfPrinter& pdf, int pages) {
  pdf.BeginRun("RPTAIND");
  char line[96];
  for (int page = 1; page <= pages; ++page) {
    for (int row = 1; row <= 60; ++row) {
      std::snprintf(line, sizeof line, "%05d M\xdcLLER JOS\xc9 %-30s %8.2f %6d %13d", page,
                    "FIREFIGHTER I", row * 1.25, row, page * 60 + row);
      pdf.PrintLine(line);
    }
    pdf.PrintLine("\f");
  }
  pdf.EndJob();
}

// A number in kB of /proc/self/status ("VmHWM"); -1 when it is not there.
long StatusKb(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(name + ":", 0) == 0) return std::stol(line.substr(name.size() + 1));
  }
  return -1;
}

TEST(PdfStreaming, AJobOfThousandsOfPagesTakesLittleMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer keeps freed memory, so the peak is its own";
#endif
  TempDir dir;
  // In a child, whose peak of memory is set back to what it holds at the
  // start, so that only the job counts.
  const Report report = OnFullDisk([&](Report& out) {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5" << std::flush;
    if (!clear) return;
    const long before = StatusKb("VmRSS");
    PdfPrinter pdf(dir.path(), dir.path(), Paper::Letter);
    PrintPages(pdf, 5000);
    out["grown"] = std::to_string(StatusKb("VmHWM") - before);
    out["files"] = std::to_string(pdf.Files().size());
  });
  if (report.count("grown") == 0) GTEST_SKIP() << "the peak of memory cannot be set back";
  EXPECT_EQ(report.at("files"), "1");
  // Holding the document until its end would take more than 4 MB more,
  // deflated as it is; the font, the profile, a page and the places of the
  // objects take under 3, as many for 20,000 pages.
  EXPECT_LT(std::stol(report.at("grown")), 4 * 1024) << "kB";
  if (!PopplerAvailable()) return;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    if (entry.path().extension() != ".pdf") continue;
    const std::string info = RunCommand("pdfinfo " + Quote(entry.path().string()) + " 2>&1");
    EXPECT_NE(info.find("\nPages:           5000\n"), std::string::npos) << info;
  }
}

TEST(PdfStreaming, ARunKilledWhileThePdfIsWrittenLeavesNoPdf) {
  TempDir dir;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    PdfPrinter pdf(dir.path(), dir.path(), Paper::Letter);
    PrintPages(pdf, 40000);
    ::_exit(0);
  }
  // Killed once the PDF's pages have begun to reach its part file.
  fs::path part;
  std::uintmax_t size = 0;
  for (int wait = 0; wait < 3000 && size < 1000000; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      if (entry.path().extension() == ".part") part = entry.path();
    }
    std::error_code ec;
    if (!part.empty()) size = fs::file_size(part, ec);
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the PDF was finished before the kill";
  EXPECT_GE(size, 1000000u) << "no part of the PDF was written while its job was read";
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    EXPECT_NE(entry.path().extension(), ".pdf") << entry.path();
  }
}

}  // namespace
}  // namespace ft::test
