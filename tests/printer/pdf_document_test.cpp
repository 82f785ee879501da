// The shape of a gathered print job, read back line by line as the PDF is
// made from it: its pages, its longest page and its widest line.
#include "printer/pdf_document.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/folder.h"

namespace ft {
namespace {

// 1,000 lines of 80 characters, of which the one that stands across the
// first 64 KB of the file is 90 wide.
std::string LongJob() {
  std::string job;
  for (int line = 0; line < 1000; ++line) {
    const bool across = job.size() < 65536 && job.size() + 82 > 65536;
    job += std::string(across ? 90 : 80, 'X') + "\r\n";
  }
  return job;
}

TEST(MeasureJob, CountsPagesRowsAndColumnsAsThePrinterReceivedThem) {
  const struct {
    const char* what;
    std::string bytes;
    int pages, rows, columns;
  } cases[] = {
      {"two pages", "A\r\nBB\r\n\f\r\nCCC\r\n", 2, 2, 3},
      {"form feeds only", "\f\r\n\f\r\n", 0, 0, 0},
      {"blank lines at the end of a page", "AB\r\n   \r\n\r\n", 1, 1, 2},
      {"a line feed inside a line", "ABC\nDEFGH\r\nI\r\n", 1, 2, 9},
      {"text after the last line", "A\r\nLAST", 1, 2, 4},
      {"a line across the first read", LongJob(), 1, 1000, 90},
  };
  test::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto job = dir.path() / "PRINTER-TEST-001.TXT";
    test::WriteFileBytes(job, c.bytes);
    const JobShape shape = MeasureJob(job);
    EXPECT_EQ(shape.cause, "");
    EXPECT_EQ(shape.pages, c.pages);
    EXPECT_EQ(shape.rows, c.rows);
    EXPECT_EQ(shape.columns, c.columns);
  }
}

TEST(MeasureJob, AJobThatIsNotThereIsToldAsUnreadable) {
  test::TempDir dir;
  const JobShape shape = MeasureJob(dir.path() / "PRINTER-TEST-002.TXT");
  EXPECT_EQ(shape.cause, "PDF: the printout PRINTER-TEST-002.TXT cannot be read");
  EXPECT_EQ(shape.pages, 0);
}

}  // namespace
}  // namespace ft
