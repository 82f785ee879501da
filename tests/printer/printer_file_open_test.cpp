// What stands at the printer file's name: the data folder's own printer
// file is never a link; a file the user named may be a link, a FIFO or a
// device, and a FIFO that no program reads is a fault, not a hang.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "printer/printer_destinations.h"
#include "storage/fault.h"
#include "tests/support/folder.h"

namespace ft {
namespace {

namespace fs = std::filesystem;

std::string PrintOne(Printer& printer) {
  try {
    printer.BeginRun("RPTMIND");
    printer.PrintLine("ONE LINE");
    printer.EndRun();
  } catch (const PrinterFault& fault) {
    return fault.what();
  }
  return "printed";
}

TEST(PrinterFile, WhatStandsAtItsNameIsTakenAsTheUserChoseIt) {
  const test::TempDir dir;
  const fs::path outside = dir.path() / "elsewhere.txt";
  test::WriteFileBytes(outside, "");
  const fs::path cwd = fs::current_path();
  fs::current_path(dir.path());
  // The data folder's printer file as a link: refused, nothing written.
  fs::create_symlink(outside, DefaultPrinterFile);
  const auto ownFile = MakePrinter(DefaultPrinterFile, dir.path());
  EXPECT_NE(PrintOne(*ownFile).find("is a link, which is never followed"), std::string::npos);
  EXPECT_EQ(test::ReadFileBytes(outside), "");
  // A link the user named is followed.
  const auto named = MakePrinter("mine.txt", dir.path());
  fs::create_symlink(outside, "mine.txt");
  EXPECT_EQ(PrintOne(*named), "printed");
  EXPECT_EQ(test::ReadFileBytes(outside), "ONE LINE\r\n");
  // A FIFO no program reads.
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  const auto fifo = MakePrinter("fifo", dir.path());
  EXPECT_NE(PrintOne(*fifo).find("fifo is a FIFO that no program reads"), std::string::npos);
  // A printout lost so is told at the end of the run as well.
  ASSERT_EQ(fifo->Incomplete().size(), 1u);
  EXPECT_EQ(fifo->Incomplete()[0],
            "a printout was not printed: the printer file fifo is a FIFO that no program reads");
  EXPECT_TRUE(ownFile->Incomplete().size() == 1u);
  // A device the user named.
  const auto device = MakePrinter("/dev/null", dir.path());
  EXPECT_EQ(PrintOne(*device), "printed");
  fs::current_path(cwd);
}

TEST(PrinterFile, AKeptPrintoutTakesTheUmask) {
  const test::TempDir dir;
  const mode_t old = ::umask(002);
  const auto refusing = MakePrinter("|exit 1", dir.path());
  PrintOne(*refusing);
  ::umask(old);
  ASSERT_EQ(refusing->Kept().size(), 1u);
  EXPECT_EQ(fs::status(dir.path() / refusing->Kept()[0]).permissions(),
            static_cast<fs::perms>(0664));
}

}  // namespace
}  // namespace ft
