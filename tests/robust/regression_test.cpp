// Runs that once ended badly, kept with their seeds, and the routines that
// failed in them, each on the values that broke it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "console/scripted_console.h"
#include "programs/idfind/print_text.h"
#include "programs/ratemnt/layout.h"
#include "records/rates.h"
#include "tests/robust/robust_support.h"

namespace ft::test {
namespace {

struct Regression {
  const char* program;
  Data data;
  std::uint32_t seed;
  int keys;
  const char* what;
};

const Regression Regressions[] = {
    {"IDFIND", Data::HandOffGarbage, 797378521, 600,
     "a work list with a rate in exponent form printed in the list of ID numbers"},
    {"RECSORT", Data::HandOffGarbage, 356289804, 600,
     "the same list, reached through the sort of the work list"},
};

TEST(MonkeyRegression, RunsThatOnceFailedEndByThemselves) {
  for (const auto& r : Regressions) {
    SCOPED_TRACE(r.what);
    RunCase(r.program, r.data, r.seed, {.keys = r.keys});
  }
}

// Numbers far beyond their masks come from damaged records: printed in full
// behind "%", never an exception.
TEST(MonkeyRegression, NumbersFarBeyondTheirMaskPrintBehindPercent) {
  for (double value : {3.4e38, -3.4e38, 1e18, 9.3e14}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(MaskNumber(value, 2, 4).front(), '%');
    EXPECT_EQ(MaskNumber(value, 5).front(), '%');
    EXPECT_EQ(RateText(static_cast<float>(value)).front(), '%');
  }
  EXPECT_EQ(MaskNumber(12.5, 2, 4), "12.5000");
  EXPECT_EQ(RateText(12.5f), "12.5000");
}

TEST(MonkeyRegression, RatesBeyondTheirFieldCountAsTheLargestItHolds) {
  EXPECT_EQ(RateTenThousandths(3.4e38f), 99999990000);
  EXPECT_EQ(RateTenThousandths(-3.4e38f), -99999990000);
  EXPECT_EQ(RateTenThousandths(9999999.0f), 99999990000);
  EXPECT_EQ(RateTenThousandths(10.03f), 100300);
}

// A damaged key file: the name of an unknown key comes back printable and
// short, never as the control sequences the file holds.
TEST(MonkeyRegression, AnUnknownKeyNameIsShownPrintableAndShort) {
  try {
    ParseKeyScript("ab{\x1b]0;title\x07" + std::string(200, 'X') + "}");
    ADD_FAILURE() << "the script was taken";
  } catch (const std::invalid_argument& e) {
    const std::string message = e.what();
    EXPECT_EQ(message.find('\x1b'), std::string::npos) << message;
    EXPECT_EQ(message.find('\x07'), std::string::npos) << message;
    EXPECT_LT(message.size(), 80u) << message;
    EXPECT_NE(message.find("unknown key name {?]0;TITLE?"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace ft::test
