// A history set without a control record (an empty or cut "HST28000.DAT",
// as the year-end of a department restored from a back-up that held none
// leaves it, or none at all) or with a blank one prints its reports with
// blank category titles; everything else on the pages stays as it is.
#include <gtest/gtest.h>

#include <optional>

#include "records/files.h"
#include "tests/reportframe/golden_pages.h"
#include "tests/reportframe/report_support.h"

namespace ft {
namespace {

// The printout with each category title line of the fixture's titles
// printed blank: 16 blanks, then 7 titles of 4 blanks with 5 between.
std::string WithBlankTitles(const std::string& pages) {
  std::string bytes = test::PrinterBytes(pages);
  const std::string blank(16 + 7 * 4 + 6 * 5, ' ');
  for (int g = 0; g < 4; ++g) {
    std::string line(16, ' ');
    for (int k = 0; k < 7; ++k) {
      if (k > 0) line += "     ";
      std::string title = test::FixtureTitles()[static_cast<std::size_t>(7 * g + k)];
      title.resize(4, ' ');
      line += title;
    }
    line += "\r\n";
    std::size_t at = 0;
    int found = 0;
    while ((at = bytes.find(line, at)) != std::string::npos) {
      bytes.replace(at, line.size(), blank + "\r\n");
      ++found;
    }
    EXPECT_GT(found, 0) << "group " << g + 1;
  }
  return bytes;
}

TEST(BlankTitles, AHistorySetWithoutAControlRecordPrintsBlankTitles) {
  struct Control {
    const char* what;
    std::optional<std::string> bytes;  // none: no file
  };
  const Control controls[] = {
      {"empty file", std::string()},
      {"no whole record 1", std::string(150, 'X')},
      {"blank record", std::string(ControlKind.length, ' ')},
      {"no file", std::nullopt},
  };
  struct Report {
    const char* program;
    const char* keys;
    const char* pages;
  };
  const Report reports[] = {{"RPTMINDR", "10N101{ENTER}N{F1}", test::kReport2AdamsOctober},
                            {"RPTMCAT", "10N{F1}", test::kReport3October},
                            {"RPTACATR", "N", test::kReport8}};
  for (const Control& control : controls) {
    for (const Report& report : reports) {
      test::Harness h;
      test::October(h.Dir());
      const std::filesystem::path file = h.File(std::string(HistorySet.control));
      std::filesystem::remove(file);
      if (control.bytes) test::WriteFileBytes(file, *control.bytes);
      const RunResult result = h.Run(report.program, report.keys);
      SCOPED_TRACE(std::string(report.program) + " with " + control.what);
      EXPECT_EQ(result.started, (std::vector<std::string>{report.program, "RPTMENU"}));
      EXPECT_EQ(h.printer.Bytes(), WithBlankTitles(report.pages));
      // The control file is read as it is, and not made when it is absent.
      EXPECT_EQ(std::filesystem::exists(file), control.bytes.has_value());
      if (control.bytes) {
        EXPECT_EQ(test::ReadFileBytes(file), *control.bytes);
      }
    }
  }
}

}  // namespace
}  // namespace ft
