// A printout that fails part-way, a full disk included, is never lost
// without a word: the fault says the printout is incomplete and what is
// kept, and the printer lists it for the closing line of the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "printer/printer_destinations.h"
#include "storage/fault.h"
#include "tests/support/folder.h"
#include "tests/support/full_disk.h"

namespace ft {
namespace {

namespace fs = std::filesystem;

// A report of about 97 KB: 1,200 lines of 80 characters, a page each 60.
void PrintReport(Printer& printer) {
  for (int line = 1; line <= 1200; ++line) {
    printer.PrintLine(line % 60 == 0 ? "\f" : std::string(80, static_cast<char>('A' + line % 26)));
  }
  printer.EndJob();
}

TEST(PrinterOnAFullDisk, APrintoutCutShortIsToldWithWhatIsKept) {
  const struct {
    const char* destination;  // in the data folder
    const char* faultHolds;
    const char* keptIn;  // the file that holds the printout's start
  } cases[] = {
      {"PRINTER.TXT", "INCOMPLETE (the disk is full) - ITS START IS IN PRINTER.TXT", "PRINTER.TXT"},
      {"|cat >/dev/null", "INCOMPLETE (the disk is full), ITS START", "PRINTER-RPTMCAT-001.TXT"},
      {"pdf:pdfs", "INCOMPLETE (the disk is full), ITS START", "PRINTER-RPTMCAT-001.TXT"},
  };
  for (const auto& c : cases) {
    const test::TempDir dir;
    fs::create_directory(dir.path() / "pdfs");
    const std::string destination = std::string(c.destination).rfind("PRINTER", 0) == 0
                                        ? (dir.path() / c.destination).string()
                                        : std::string(c.destination);
    const test::Report report = test::OnFullDisk([&](test::Report& out) {
      const auto printer = MakePrinter(destination, dir.path());
      printer->BeginRun("RPTMCAT");
      test::LimitFileSize(4096);
      try {
        PrintReport(*printer);
        out["fault"] = "none";
      } catch (const PrinterFault& fault) {
        out["fault"] = std::string(fault.what()) + " | " + fault.KeptFile();
      }
      try {
        printer->EndRun();
      } catch (const PrinterFault&) {
      }
      for (const std::string& line : printer->Incomplete()) out["incomplete"] += line + "\n";
      out["printed"] = printer->Printed() ? "yes" : "no";
    });
    SCOPED_TRACE(c.destination);
    EXPECT_NE(report.at("fault").find(c.faultHolds), std::string::npos) << report.at("fault");
    ASSERT_EQ(report.count("incomplete"), 1u) << report.at("fault");
    const std::string& incomplete = report.at("incomplete");
    EXPECT_NE(incomplete.find("is incomplete (the disk is full)"), std::string::npos) << incomplete;
    EXPECT_NE(incomplete.find(c.keptIn), std::string::npos) << incomplete;
    // One line for the one printout.
    EXPECT_EQ(incomplete.find('\n'), incomplete.size() - 1) << incomplete;
    // What is kept is the start of the printout, and the limit's worth of it.
    const std::string kept = test::ReadFileBytes(dir.path() / c.keptIn);
    EXPECT_EQ(kept.size(), 4096u);
    EXPECT_EQ(kept.substr(0, 82), std::string(80, 'B') + "\r\n");
  }
}

}  // namespace
}  // namespace ft
