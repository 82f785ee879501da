// The rate master maintenance through the dispatcher: the screen after a
// lookup, the entry and the save of the pay-rate record, the duplication
// with F2, and the cases in which nothing may be saved.
#include <gtest/gtest.h>

#include <cmath>

#include "records/files.h"
#include "records/rates.h"
#include "storage/record_file.h"
#include "tests/support/department.h"
#include "tests/support/harness.h"
#include "tests/support/screen_text.h"

namespace ft::test {
namespace {

// ID 1 (rates 10, 11, ..., 21 current; prior 9.25 + m/4), ID 42 marked
// deleted (12.5 and 11.25 in every month), ID 305 (no rates).
Department ThreePeople() {
  Department d = Department::Numbered(3);
  Fighter& adams = d.fighters[0];
  adams.id = 1;
  adams.name = "ADAMS JO";
  adams.timeLost = "SICK 3 DAYS";
  for (int m = 0; m < 12; ++m) {
    adams.current[m] = static_cast<float>(10 + m);
    adams.prior[m] = 9.25f + static_cast<float>(m) / 4;
  }
  Fighter& smith = d.fighters[1];
  smith.id = 42;
  smith.name = "SMITH JOHN";
  smith.deleted = true;
  smith.timeLost = "";
  smith.current.fill(12.5f);
  smith.prior.fill(11.25f);
  Fighter& brown = d.fighters[2];
  brown.id = 305;
  brown.name = "BROWN TED";
  brown.current.fill(0);
  brown.prior.fill(0);
  return d;
}

struct RateRun {
  Harness h;
  Department d = ThreePeople();
  RunResult result;

  explicit RateRun(const std::string& keys, const std::function<void(RateRun&)>& change = {}) {
    d.Write(h.Dir());
    if (change) change(*this);
    h.console.AddKeys(keys);
    result = h.Run("RATEMNT");
  }
  PayRateRecord Rates(int n) {
    RecordFile file = RecordFile::Open(h.File("KWR28005.DAT"), 200);
    RecordTexts texts;
    EXPECT_EQ(ReadRecordAt(file, RatesKind, n, texts), 0);
    return UnpackRates(texts);
  }
  std::string RatesBytes() { return ReadFileBytes(h.File("KWR28005.DAT")); }
  void ExpectCursor(int row, int column) {
    EXPECT_EQ(h.console.CursorRow(), row);
    EXPECT_EQ(h.console.CursorColumn(), column);
  }
};

const std::vector<Text> EmptyScreen{
    {1, 1, "KWS30007"},
    {1, 30, "RATE MASTER MAINTENANCE"},
    {1, 71, "F1 = MENU"},
    {2, 71, "F2 = DUPL"},
    {3, 21, "ID NUMBER  _____"},
    {3, 76, "RATE"},
    {5, 34, "CURRENT"},
    {5, 56, "PRIOR"},
    {6, 18, "JULY            _______              _______"},
    {7, 18, "AUGUST          _______              _______"},
    {8, 18, "SEPTEMBER       _______              _______"},
    {9, 18, "OCTOBER         _______              _______"},
    {10, 18, "NOVEMBER        _______              _______"},
    {11, 18, "DECEMBER        _______              _______"},
    {12, 18, "JANUARY         _______              _______"},
    {13, 18, "FEBRUARY        _______              _______"},
    {14, 18, "MARCH           _______              _______"},
    {15, 18, "APRIL           _______              _______"},
    {16, 18, "MAY             _______              _______"},
    {17, 18, "JUNE            _______              _______"},
    {19, 18, "TIME LOST     _____________________"},
    {21, 31, "DATA CORRECT (Y/N) _"},
};

std::vector<Text> With(std::vector<Text> base, const std::vector<Text>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

TEST(RateMnt, ShowsTheNameTheMarkTheRatesAndTheTimeLostOfTheIdFound) {
  RateRun run("42{ENTER}");
  EXPECT_EQ(run.result.exitStatus, 3);
  EXPECT_EQ(
      run.h.Screen(),
      ScreenOf({
          {1, 1, "KWS30007                     RATE MASTER MAINTENANCE                  F1 = MENU"},
          {2, 71, "F2 = DUPL"},
          {3, 21, "ID NUMBER     42"},
          {3, 41, "SMITH JOHN"},
          {3, 76, "RATE"},
          {4, 41, "** DELETED MASTER **"},
          {5, 34, "CURRENT               PRIOR"},
          {6, 18, "JULY            12.5000              11.2500"},
          {7, 18, "AUGUST          12.5000              11.2500"},
          {8, 18, "SEPTEMBER       12.5000              11.2500"},
          {9, 18, "OCTOBER         12.5000              11.2500"},
          {10, 18, "NOVEMBER        12.5000              11.2500"},
          {11, 18, "DECEMBER        12.5000              11.2500"},
          {12, 18, "JANUARY         12.5000              11.2500"},
          {13, 18, "FEBRUARY        12.5000              11.2500"},
          {14, 18, "MARCH           12.5000              11.2500"},
          {15, 18, "APRIL           12.5000              11.2500"},
          {16, 18, "MAY             12.5000              11.2500"},
          {17, 18, "JUNE            12.5000              11.2500"},
          {19, 18, "TIME LOST"},
          {21, 31, "DATA CORRECT (Y/N) _"},
      }));
  run.ExpectCursor(6, 35);  // the July current rate
  EXPECT_EQ(run.h.console.CursorShape(), Cursor::Block);
}

TEST(RateMnt, EnterAloneInTheIdFieldLooksUpIdOne) {
  RateRun run("{ENTER}");
  EXPECT_EQ(run.h.console.Row(3).substr(40, 20), "ADAMS JO            ");
  EXPECT_EQ(run.h.console.Row(4).substr(40, 20), std::string(20, ' '));
  EXPECT_EQ(run.h.console.Row(6).substr(33, 28), "10.0000               9.2500");
  EXPECT_EQ(run.h.console.Row(19).substr(31, 21), "SICK 3 DAYS          ");
}

TEST(RateMnt, SavesThePayRateRecordOfTheIdFound) {
  // 987654 fills the July field (98.7654); August gets 7, that is 0.0007;
  // F3 goes to the confirmation.
  RateRun run("42{ENTER}9876547{ENTER}{F3}Y");
  PayRateRecord expected;
  expected.IdNumber = 42;
  expected.CurrentRate.fill(12.5f);
  expected.PriorRate.fill(11.25f);
  expected.CurrentRate[0] = 98.7654f;
  expected.CurrentRate[1] = 0.0007f;
  expected.TimeLost = std::string(21, ' ');
  const std::string record = RecordOf(run.RatesBytes(), 200, 2);
  EXPECT_EQ(record,
            PackRates(expected).chunks[0] + RecordOf(run.d.RatesBytes(), 200, 2).substr(194));
  EXPECT_EQ(record.substr(0, 19), "0004298.7654007E-04");
  EXPECT_NEAR(run.Rates(2).CurrentRate[1], 0.0007f, 1e-9);
  // The other records are untouched; the screen starts again, empty.
  EXPECT_EQ(RecordOf(run.RatesBytes(), 200, 1), RecordOf(run.d.RatesBytes(), 200, 1));
  EXPECT_EQ(RecordOf(run.RatesBytes(), 200, 3), RecordOf(run.d.RatesBytes(), 200, 3));
  EXPECT_EQ(run.h.Screen(), ScreenOf(EmptyScreen));
  run.ExpectCursor(3, 32);
}

TEST(RateMnt, ShowsEachRateWithFourDecimals) {
  RateRun run("1{ENTER}125000{ENTER}7{ENTER}");
  EXPECT_EQ(run.h.console.Row(6).substr(33, 7), "12.5000");
  EXPECT_EQ(run.h.console.Row(7).substr(33, 7), "11.0000");
  EXPECT_EQ(run.h.console.Row(8).substr(33, 7), " 0.0007");
}

TEST(RateMnt, ChangesAndTimeLostAreSavedOnlyAfterY) {
  RateRun run("1{ENTER}{F3}");
  run.ExpectCursor(21, 50);
  RateRun typed("1{ENTER}{ENTER}{ENTER}{F3}N{ENTER}{F3}{F1}xY");
  EXPECT_EQ(typed.RatesBytes(), typed.d.RatesBytes());  // nothing changed, saved as it was
  RateRun lost("305{ENTER}{F3}{BS}YON LEAVE{ENTER}Y");
  EXPECT_EQ(lost.Rates(3).TimeLost, PadText("ON LEAVE", 21));
  EXPECT_EQ(lost.Rates(3).IdNumber, 305);
}

TEST(RateMnt, NoAtTheConfirmationGoesBackToJulyWithTheValuesKept) {
  RateRun run("1{ENTER}333333{F3}N");
  run.ExpectCursor(6, 35);
  EXPECT_EQ(run.h.console.Row(6).substr(33, 7), "33.3333");
  EXPECT_EQ(run.h.console.Row(3).substr(40, 8), "ADAMS JO");
  RateRun saved("1{ENTER}333333{F3}N{F3}Y");
  EXPECT_FLOAT_EQ(saved.Rates(1).CurrentRate[0], 33.3333f);
}

struct DuplicationCase {
  const char* what;
  const char* keys;  // after the lookup of ID 1, up to and with the F2
  int row, column;   // where the cursor goes on
  std::array<float, 12> current;
  std::array<float, 12> prior;
};
void PrintTo(const DuplicationCase& c, std::ostream* os) { *os << c.what; }

class RateDuplication : public ::testing::TestWithParam<DuplicationCase> {};

TEST_P(RateDuplication, CopiesTheMonthBeforeIntoEveryMonthToJune) {
  const DuplicationCase& c = GetParam();
  RateRun moved(std::string("1{ENTER}") + c.keys);
  moved.ExpectCursor(c.row, c.column);
  RateRun run(std::string("1{ENTER}") + c.keys + "{F3}Y");
  const PayRateRecord rates = run.Rates(1);
  for (int m = 0; m < 12; ++m) {
    EXPECT_FLOAT_EQ(rates.CurrentRate[m], c.current[m]) << "current month " << m + 1;
    EXPECT_FLOAT_EQ(rates.PriorRate[m], c.prior[m]) << "prior month " << m + 1;
  }
}

constexpr std::array<float, 12> Current{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
constexpr std::array<float, 12> Prior{9.25f,  9.5f, 9.75f,  10,    10.25f, 10.5f,
                                      10.75f, 11,   11.25f, 11.5f, 11.75f, 12};

INSTANTIATE_TEST_SUITE_P(
    RateMnt, RateDuplication,
    ::testing::Values(
        DuplicationCase{"october current",
                        "{ENTER}{ENTER}{ENTER}{F2}",
                        6,
                        56,
                        {10, 11, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12},
                        Prior},
        DuplicationCase{
            "june prior",
            "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}"
            "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}"
            "{ENTER}{ENTER}{ENTER}{F2}",
            19,
            32,
            Current,
            {9.25f, 9.5f, 9.75f, 10, 10.25f, 10.5f, 10.75f, 11, 11.25f, 11.5f, 11.75f, 11.75f}},
        DuplicationCase{"july does nothing", "{F2}", 7, 35, Current, Prior},
        DuplicationCase{"typed digits are not taken",
                        "{ENTER}4{F2}",
                        6,
                        56,
                        {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
                        Prior},
        DuplicationCase{"after a typed rate",
                        "150000{F2}",
                        6,
                        56,
                        {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15},
                        Prior},
        // Back from the prior July to June current, which now offers 12.
        DuplicationCase{"duplicated values are offered",
                        "{ENTER}{ENTER}{ENTER}{F2}{BS}{ENTER}",
                        6,
                        56,
                        {10, 11, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12},
                        Prior},
        // Back from the confirmation (Backspace, then the answer) to the
        // prior March, field by field.
        DuplicationCase{"prior march",
                        "{F3}{BS}Y{BS}{BS}{BS}{BS}{F2}",
                        19,
                        32,
                        Current,
                        {9.25f, 9.5f, 9.75f, 10, 10.25f, 10.5f, 10.75f, 11, 11, 11, 11, 11}}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(RateMnt, FOneLeavesWithoutSavingFromEveryFieldButTheConfirmation) {
  for (const char* keys :
       {"{F1}", "42{F1}", "42{ENTER}5555{F1}", "42{ENTER}{F3}{BS}YAB{F1}", "{CTRL-A}"}) {
    RateRun run(keys);
    EXPECT_EQ(run.result.started, (std::vector<std::string>{"RATEMNT", "UTILMENU"})) << keys;
    EXPECT_EQ(run.RatesBytes(), run.d.RatesBytes()) << keys;
  }
  RateRun confirm("42{ENTER}5555{F3}{F1}");
  EXPECT_EQ(confirm.result.started, std::vector<std::string>{"RATEMNT"});
  confirm.ExpectCursor(21, 50);
}

TEST(RateMnt, AnIdNotInTheIndexClearsTheScreenAndAsksAgain) {
  RateRun run("42{ENTER}{BS}999{ENTER}");
  EXPECT_EQ(run.h.Screen(), ScreenOf(With(EmptyScreen, {{24, 1, "INVALID ID NO"}})));
  run.ExpectCursor(3, 32);
  // The message goes with the next lookup.
  RateRun next("999{ENTER}305{ENTER}");
  EXPECT_EQ(next.h.console.Row(24), std::string(80, ' '));
  EXPECT_EQ(next.h.console.Row(3).substr(40, 9), "BROWN TED");
}

TEST(RateMnt, TheIdFieldIsLeftOnlyWithEnterOrFOne) {
  // Nothing found yet: no key but Enter reaches the rate fields.
  RateRun run("{F3}{F2}{BS}-{F5}{CTRL-W}YY");
  run.ExpectCursor(3, 32);
  EXPECT_EQ(run.RatesBytes(), run.d.RatesBytes());
  // After a save of ID 1 and a failed lookup, F3 and Y save nothing.
  RateRun after("1{ENTER}555555{F3}Y999{ENTER}{F3}Y{F2}Y");
  after.ExpectCursor(3, 32);
  std::string expected = after.d.RatesBytes();
  EXPECT_EQ(RecordOf(after.RatesBytes(), 200, 2), RecordOf(expected, 200, 2));
  EXPECT_EQ(RecordOf(after.RatesBytes(), 200, 3), RecordOf(expected, 200, 3));
  EXPECT_FLOAT_EQ(after.Rates(1).CurrentRate[0], 55.5555f);
}

TEST(RateMnt, ARecordTheIndexNamesBeyondItsFileShowsNothingAndSavesNothing) {
  const struct {
    const char* file;
    int length;
    const char* message;
  } cases[] = {{"KWR28005.DAT", 200, "NO PAY-RATE RECORD"},
               {"KWR28001.DAT", 510, "NO MASTER RECORD"}};
  for (const auto& c : cases) {
    RateRun run("1{ENTER}{BS}42{ENTER}{F3}{F2}", [&](RateRun& r) {
      const std::string bytes = ReadFileBytes(r.h.File(c.file));
      WriteFileBytes(r.h.File(c.file), bytes.substr(0, static_cast<std::size_t>(c.length)));
    });
    EXPECT_EQ(run.h.Screen(), ScreenOf(With(EmptyScreen, {{24, 1, c.message}}))) << c.file;
    run.ExpectCursor(3, 32);
    EXPECT_EQ(ReadFileBytes(run.h.File("KWR28005.DAT")).size(),
              std::string(c.file) == "KWR28005.DAT" ? 200u : 600u);
    EXPECT_EQ(RecordOf(run.RatesBytes(), 200, 1), RecordOf(run.d.RatesBytes(), 200, 1));
  }
}

TEST(RateMnt, ADeletedMasterIsEditedLikeAnyOther) {
  RateRun run("42{ENTER}{ENTER}{ENTER}{F2}{F3}Y");
  const PayRateRecord rates = run.Rates(2);
  EXPECT_FLOAT_EQ(rates.CurrentRate[11], 12.5f);
  EXPECT_EQ(rates.IdNumber, 42);
  EXPECT_EQ(ReadFileBytes(run.h.File("KWR28001.DAT")), run.d.MasterBytes());
}

TEST(RateMnt, TheMinusKeyTakesARateFieldAgain) {
  RateRun run("1{ENTER}5-");
  run.ExpectCursor(6, 35);
  EXPECT_EQ(run.h.console.Row(6).substr(33, 7), "10.0000");
  RateRun saved("1{ENTER}5-{ENTER}-{F3}Y");
  EXPECT_FLOAT_EQ(saved.Rates(1).CurrentRate[0], 10);
}

}  // namespace
}  // namespace ft::test
