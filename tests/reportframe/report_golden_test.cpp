// The eight reports printed on the small October department of
// tests/support/department.h, compared byte for byte with the pages worked
// out by hand.
#include <gtest/gtest.h>

#include "tests/reportframe/golden_pages.h"
#include "tests/reportframe/report_support.h"

namespace ft {
namespace {

struct GoldenCase {
  const char* program;
  const char* keys;  // from the selection screen to the hand-over
  const char* pages;
};

class ReportGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ReportGolden, PrintsThePagesByteForByte) {
  const GoldenCase& c = GetParam();
  test::Harness h;
  test::October(h.Dir());
  h.console.AddKeys(c.keys);
  const RunResult result = h.Run(c.program);
  // The report hands back to the report menu, which then waits for a key.
  ASSERT_EQ(result.started, (std::vector<std::string>{c.program, "RPTMENU"})) << result.message;
  EXPECT_EQ(h.console.ScreenId(), "KWS30009");
  EXPECT_EQ(h.printer.Bytes(), test::PrinterBytes(c.pages));
  EXPECT_FALSE(std::filesystem::exists(h.File("HDRREC.DAT")));
}

INSTANTIATE_TEST_SUITE_P(
    EightReports, ReportGolden,
    ::testing::Values(
        // Month 10, list all, "N" to printing another, F1 on the selection screen
        // (F1 in the list-all answer only asks again: reports 5 and 6 leave from
        // the ID field).
        GoldenCase{"RPTMIND", "10YN{F1}", test::kReport1ListAllOctober},
        GoldenCase{"RPTMINDR", "03YN{F1}", test::kReport2ListAllMarch},
        GoldenCase{"RPTMINDR", "10N101{ENTER}N{F1}", test::kReport2AdamsOctober},
        GoldenCase{"RPTMCAT", "10N{F1}", test::kReport3October},
        GoldenCase{"RPTMCATR", "10N{F1}", test::kReport4October},
        GoldenCase{"RPTAIND", "N101{ENTER}NN{F1}", test::kReport5Adams},
        GoldenCase{"RPTAINDR", "YNN{F1}", test::kReport6ListAll},
        GoldenCase{"RPTACAT", "N", test::kReport7}, GoldenCase{"RPTACATR", "N", test::kReport8}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) {
      return std::string(info.param.program) + "_" + std::to_string(info.index);
    });

}  // namespace
}  // namespace ft
