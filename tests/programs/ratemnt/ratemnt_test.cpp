// The rate master maintenance through the dispatcher: the screen after a
// lookup, the entry and the save of the pay-rate record, the duplication
// with F2, and the cases in which nothing may be saved.
#include <gtest/gtest.h>

#include <cmath>

#include "records/files.h"
#include "records/rates.h"
#include "storage/record_file.h"
#include "tests/records/logged_changes.h"
#include "tests/support/department.h"
#include "tests/support/harness.h"
#include "tests/support/screen.h"

namespace ft::test {
namespace {

// ID 1 (rates 10, 11, ..., 21 current; prior 9.25 + m/4), ID 42 marked
// deleted (12.5 and 11.25 in every month), ID 305 (no rates).
Department ThreePeople() {
  // Numbered(3) fills in whatever is not set below, such as the third fighter's time lost, which
  // shows on the screen as LOST 3. The position in fighters gives the record number, so ID 42 is
  // record 2 and ID 305 is record 3 in the files.
  Department d = Department::Numbered(3);
  Fighter& adams = d.fighters[0];
  adams.id = 1;
  adams.name = "ADAMS JO";
  adams.timeLost = "SICK 3 DAYS";
  // Index 0 is July and 11 is June, the order of the rows on the screen. No two months of a column
  // share a rate, so a copied month can be told from its neighbours. Quarters are exact in a
  // float: prior[3] is 9.25 + 0.75 = 10.
  for (int m = 0; m < 12; ++m) {
    adams.current[m] = static_cast<float>(10 + m);
    adams.prior[m] = 9.25f + static_cast<float>(m) / 4;
  }
  Fighter& smith = d.fighters[1];
  smith.id = 42;
  smith.name = "SMITH JOHN";
  smith.deleted = true;
  // With no time lost, the field comes up blank and the old value in the change log is empty.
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

// One run of the program from start to end, done in the constructor, so a test has just the
// outcome to look at. The department d stays as it was written to disk and serves as the picture
// before the run, while h holds the files and the screen after it.
struct RateRun {
  Harness h;
  Department d = ThreePeople();
  RunResult result;

  // The files are written first, then changed, and the program starts last, so that a change can
  // cut a file short or block the log before the program sees it. The keys must cover the whole
  // run: when they run out, the program stops at the field it waits in, and the screen and cursor
  // of that moment can be checked.
  explicit RateRun(const std::string& keys, const std::function<void(RateRun&)>& change = {}) {
    d.Write(h.Dir());
    // An empty std::function throws when called, and most tests pass none.
    if (change) change(*this);
    h.console.AddKeys(keys);
    result = h.Run("RATEMNT");
  }
  // Takes the record number counted from 1, not the ID: Rates(3) reads the record of ID 305. The
  // file is opened anew, so the rates come from what was saved and not from the screen.
  PayRateRecord Rates(int n) {
    RecordFile file = RecordFile::Open(h.File("KWR28005.DAT"), 200);
    RecordTexts texts;
    EXPECT_EQ(ReadRecordAt(file, RatesKind, n, texts), 0);
    return UnpackRates(texts);
  }
  std::string RatesBytes() { return ReadFileBytes(h.File("KWR28005.DAT")); }
  // Rows and columns count from 1. The places the tests name are the ID at 3,32, July current at
  // 6,35, July prior at 6,56, the time lost at 19,32 and the confirmation at 21,50.
  void ExpectCursor(int row, int column) {
    EXPECT_EQ(h.console.CursorRow(), row);
    EXPECT_EQ(h.console.CursorColumn(), column);
  }
};

// The screen of the maintenance waiting for an ID.
constexpr std::string_view EmptyScreen = R"(
KWS30007                     RATE MASTER MAINTENANCE                  F1 = MENU
                                                                      F2 = DUPL
                    ID NUMBER  _____                                       RATE

                                 CURRENT               PRIOR
                 JULY            _______              _______
                 AUGUST          _______              _______
                 SEPTEMBER       _______              _______
                 OCTOBER         _______              _______
                 NOVEMBER        _______              _______
                 DECEMBER        _______              _______
                 JANUARY         _______              _______
                 FEBRUARY        _______              _______
                 MARCH           _______              _______
                 APRIL           _______              _______
                 MAY             _______              _______
                 JUNE            _______              _______

                 TIME LOST     _____________________

                              DATA CORRECT (Y/N) _




)";

// ID 1 looked up: ADAMS JO's rates and time lost, the cursor in July.
constexpr std::string_view AdamsScreen = R"(
KWS30007                     RATE MASTER MAINTENANCE                  F1 = MENU
                                                                      F2 = DUPL
                    ID NUMBER      1    ADAMS JO                           RATE

                                 CURRENT               PRIOR
                 JULY            10.0000               9.2500
                 AUGUST          11.0000               9.5000
                 SEPTEMBER       12.0000               9.7500
                 OCTOBER         13.0000              10.0000
                 NOVEMBER        14.0000              10.2500
                 DECEMBER        15.0000              10.5000
                 JANUARY         16.0000              10.7500
                 FEBRUARY        17.0000              11.0000
                 MARCH           18.0000              11.2500
                 APRIL           19.0000              11.5000
                 MAY             20.0000              11.7500
                 JUNE            21.0000              12.0000

                 TIME LOST     SICK 3 DAYS

                              DATA CORRECT (Y/N) _




)";

TEST(RateMnt, ShowsTheNameTheMarkTheRatesAndTheTimeLostOfTheIdFound) {
  RateRun run("42{ENTER}");
  // Status 3 means that the keys ran out while the program was waiting for the next one, here in
  // the July field.
  EXPECT_EQ(run.result.exitStatus, 3);
  ExpectScreen(run.h.console, R"(
KWS30007                     RATE MASTER MAINTENANCE                  F1 = MENU
                                                                      F2 = DUPL
                    ID NUMBER     42    SMITH JOHN                         RATE
                                        ** DELETED MASTER **
                                 CURRENT               PRIOR
                 JULY            12.5000              11.2500
                 AUGUST          12.5000              11.2500
                 SEPTEMBER       12.5000              11.2500
                 OCTOBER         12.5000              11.2500
                 NOVEMBER        12.5000              11.2500
                 DECEMBER        12.5000              11.2500
                 JANUARY         12.5000              11.2500
                 FEBRUARY        12.5000              11.2500
                 MARCH           12.5000              11.2500
                 APRIL           12.5000              11.2500
                 MAY             12.5000              11.2500
                 JUNE            12.5000              11.2500

                 TIME LOST

                              DATA CORRECT (Y/N) _




)");
  run.ExpectCursor(6, 35);  // the July current rate
  EXPECT_EQ(run.h.console.CursorShape(), Cursor::Block);
}

// With nothing typed, the lookup takes 1 as the ID, which is why the department has a fighter with
// that number.
TEST(RateMnt, EnterAloneInTheIdFieldLooksUpIdOne) {
  RateRun run("{ENTER}");
  ExpectScreen(run.h.console, AdamsScreen);
}

TEST(RateMnt, SavesThePayRateRecordOfTheIdFound) {
  // 987654 fills the July field (98.7654); August gets 7, that is 0.0007;
  // F3 goes to the confirmation.
  RateRun run("42{ENTER}9876547{ENTER}{F3}Y");
  // The sixth digit ends the July field without Enter, so the 7 already falls into August and
  // needs its own Enter. The digits fill the rate from the right with four decimals. The months
  // not typed in keep the 12.5 and 11.25 they had.
  PayRateRecord expected;
  expected.IdNumber = 42;
  expected.CurrentRate.fill(12.5f);
  expected.PriorRate.fill(11.25f);
  expected.CurrentRate[0] = 98.7654f;
  expected.CurrentRate[1] = 0.0007f;
  // The time lost takes up its full 21 characters in the record, so an empty one is 21 blanks.
  expected.TimeLost = std::string(21, ' ');
  const std::string record = RecordOf(run.RatesBytes(), 200, 2);
  // The packed fields take 194 bytes: 5 for the ID, 24 rates of 7 and 21 for the time lost. The
  // last 6 bytes of the 200 belong to no field and must come through the save as they were.
  EXPECT_EQ(record,
            PackRates(expected).chunks[0] + RecordOf(run.d.RatesBytes(), 200, 2).substr(194));
  // The ID with its leading zeros, then July and August in 7 characters each. The small August
  // rate is stored with an exponent: 007E-04 is 7 times 10 to the power -4, that is 0.0007.
  EXPECT_EQ(record.substr(0, 19), "0004298.7654007E-04");
  // Reads the exponent form back, to show that the small rate survives the way through the text.
  EXPECT_NEAR(run.Rates(2).CurrentRate[1], 0.0007f, 1e-9);
  // The other records are untouched; the screen starts again, empty.
  EXPECT_EQ(RecordOf(run.RatesBytes(), 200, 1), RecordOf(run.d.RatesBytes(), 200, 1));
  EXPECT_EQ(RecordOf(run.RatesBytes(), 200, 3), RecordOf(run.d.RatesBytes(), 200, 3));
  // A save ends with the cleared screen and the cursor back in the ID field, ready for the next
  // ID.
  ExpectScreen(run.h.console, EmptyScreen);
  run.ExpectCursor(3, 32);
}

TEST(RateMnt, ShowsEachRateWithFourDecimals) {
  // 125000 fills July and moves on by itself, Enter passes August with its 11.0000 kept, and 7
  // with Enter gives September 0.0007.
  RateRun run("1{ENTER}125000{ENTER}7{ENTER}");
  ExpectScreen(run.h.console, R"(
KWS30007                     RATE MASTER MAINTENANCE                  F1 = MENU
                                                                      F2 = DUPL
                    ID NUMBER      1    ADAMS JO                           RATE

                                 CURRENT               PRIOR
                 JULY            12.5000               9.2500
                 AUGUST          11.0000               9.5000
                 SEPTEMBER        0.0007               9.7500
                 OCTOBER         13.0000              10.0000
                 NOVEMBER        14.0000              10.2500
                 DECEMBER        15.0000              10.5000
                 JANUARY         16.0000              10.7500
                 FEBRUARY        17.0000              11.0000
                 MARCH           18.0000              11.2500
                 APRIL           19.0000              11.5000
                 MAY             20.0000              11.7500
                 JUNE            21.0000              12.0000

                 TIME LOST     SICK 3 DAYS

                              DATA CORRECT (Y/N) _




)");
}

TEST(RateMnt, ChangesAndTimeLostAreSavedOnlyAfterY) {
  // F3 jumps from July straight to the confirmation, past the fields in between.
  RateRun run("1{ENTER}{F3}");
  run.ExpectCursor(21, 50);
  // N leads back to July, and F3 to the confirmation again. There F1 and the small x are passed
  // over, and the Y saves.
  RateRun typed("1{ENTER}{ENTER}{ENTER}{F3}N{ENTER}{F3}{F1}xY");
  EXPECT_EQ(typed.RatesBytes(), typed.d.RatesBytes());  // nothing changed, saved as it was
  // At the confirmation, Backspace followed by an answer steps back to the time lost, so the Y
  // after {BS} does not save. The text is typed there, Enter returns to the confirmation, and the
  // last Y saves.
  RateRun lost("305{ENTER}{F3}{BS}YON LEAVE{ENTER}Y");
  EXPECT_EQ(lost.Rates(3).TimeLost, PadText("ON LEAVE", 21));
  EXPECT_EQ(lost.Rates(3).IdNumber, 305);
}

TEST(RateMnt, NoAtTheConfirmationGoesBackToJulyWithTheValuesKept) {
  // The N stays visible at the confirmation while the cursor is back in July.
  RateRun run("1{ENTER}333333{F3}N");
  run.ExpectCursor(6, 35);
  ExpectScreen(run.h.console, R"(
KWS30007                     RATE MASTER MAINTENANCE                  F1 = MENU
                                                                      F2 = DUPL
                    ID NUMBER      1    ADAMS JO                           RATE

                                 CURRENT               PRIOR
                 JULY            33.3333               9.2500
                 AUGUST          11.0000               9.5000
                 SEPTEMBER       12.0000               9.7500
                 OCTOBER         13.0000              10.0000
                 NOVEMBER        14.0000              10.2500
                 DECEMBER        15.0000              10.5000
                 JANUARY         16.0000              10.7500
                 FEBRUARY        17.0000              11.0000
                 MARCH           18.0000              11.2500
                 APRIL           19.0000              11.5000
                 MAY             20.0000              11.7500
                 JUNE            21.0000              12.0000

                 TIME LOST     SICK 3 DAYS

                              DATA CORRECT (Y/N) N




)");
  // The typed rate outlives the N: a second F3 with Y saves it without typing it again.
  RateRun saved("1{ENTER}333333{F3}N{F3}Y");
  EXPECT_FLOAT_EQ(saved.Rates(1).CurrentRate[0], 33.3333f);
}

// One press of F2, told by the keys that lead to it, the place of the cursor afterwards and all
// rates of ID 1 once saved.
struct DuplicationCase {
  const char* what;
  const char* keys;  // after the lookup of ID 1, up to and with the F2
  int row, column;   // where the cursor goes on
  std::array<float, 12> current;
  std::array<float, 12> prior;
};
// Lets GoogleTest print the name of the case in a failure instead of the raw bytes of the struct.
void PrintTo(const DuplicationCase& c, std::ostream* os) { *os << c.what; }

class RateDuplication : public ::testing::TestWithParam<DuplicationCase> {};

TEST_P(RateDuplication, CopiesTheMonthBeforeIntoEveryMonthToJune) {
  const DuplicationCase& c = GetParam();
  // The same keys run twice. This run ends right after the F2, so the cursor still stands where
  // the duplication left it; the second goes on with F3 and Y, so that the rates can be read from
  // the file.
  RateRun moved(std::string("1{ENTER}") + c.keys);
  moved.ExpectCursor(c.row, c.column);
  RateRun run(std::string("1{ENTER}") + c.keys + "{F3}Y");
  const PayRateRecord rates = run.Rates(1);
  for (int m = 0; m < 12; ++m) {
    // The month in the message counts from July: month 4 is October.
    EXPECT_FLOAT_EQ(rates.CurrentRate[m], c.current[m]) << "current month " << m + 1;
    EXPECT_FLOAT_EQ(rates.PriorRate[m], c.prior[m]) << "prior month " << m + 1;
  }
}

// The rates of ID 1 as ThreePeople sets them, for the column a case leaves alone. The two must be
// changed together.
constexpr std::array<float, 12> Current{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
constexpr std::array<float, 12> Prior{9.25f,  9.5f, 9.75f,  10,    10.25f, 10.5f,
                                      10.75f, 11,   11.25f, 11.5f, 11.75f, 12};

// Enter steps down the current column and then the prior one, so three of them lead from July to
// October and 23 to the prior June. F2 in October copies September's 12 down to June and moves on
// to the top of the prior column; in the prior column it moves on to the time lost. July has no
// month before it, so F2 merely steps to August. In "prior march", four Backspaces go from the
// time lost through June, May and April to March, which takes February's 11.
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
      // GoogleTest takes just letters, digits and underscores in the name of a case, so "october
      // current" becomes october_current. Two cases must not end up with the same name.
      std::string name = info.param.what;
      // The cast is needed because isalnum is undefined for a negative char.
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(RateMnt, FOneLeavesWithoutSavingFromEveryFieldButTheConfirmation) {
  // F1 is pressed in the ID field, after a typed ID, within a half typed rate and within a half
  // typed time lost. CTRL-A leaves the ID field in the same way.
  for (const char* keys :
       {"{F1}", "42{F1}", "42{ENTER}5555{F1}", "42{ENTER}{F3}{BS}YAB{F1}", "{CTRL-A}"}) {
    RateRun run(keys);
    // The list of started programs shows the way out: the menu comes second when the maintenance
    // was left.
    EXPECT_EQ(run.result.started, (std::vector<std::string>{"RATEMNT", "UTILMENU"})) << keys;
    EXPECT_EQ(run.RatesBytes(), run.d.RatesBytes()) << keys;
  }
  RateRun confirm("42{ENTER}5555{F3}{F1}");
  // At the confirmation F1 does nothing. The keys run out there, so no second program was started
  // and the cursor has not moved.
  EXPECT_EQ(confirm.result.started, std::vector<std::string>{"RATEMNT"});
  confirm.ExpectCursor(21, 50);
}

TEST(RateMnt, AnIdNotInTheIndexClearsTheScreenAndAsksAgain) {
  // Backspace in July leads back to the ID field while 42 is still on the screen. The failed
  // lookup must then take away the name, the mark and the rates of 42, or they would stand beside
  // an ID they do not belong to.
  RateRun run("42{ENTER}{BS}999{ENTER}");
  ExpectScreen(run.h.console, WithMessage(EmptyScreen, "INVALID ID NO"));
  run.ExpectCursor(3, 32);
  // The message goes with the next lookup.
  RateRun next("999{ENTER}305{ENTER}");
  // Rates of zero are shown as 0.0000, unlike the blank fields of a screen without an ID.
  ExpectScreen(next.h.console, R"(
KWS30007                     RATE MASTER MAINTENANCE                  F1 = MENU
                                                                      F2 = DUPL
                    ID NUMBER    305    BROWN TED                          RATE

                                 CURRENT               PRIOR
                 JULY             0.0000               0.0000
                 AUGUST           0.0000               0.0000
                 SEPTEMBER        0.0000               0.0000
                 OCTOBER          0.0000               0.0000
                 NOVEMBER         0.0000               0.0000
                 DECEMBER         0.0000               0.0000
                 JANUARY          0.0000               0.0000
                 FEBRUARY         0.0000               0.0000
                 MARCH            0.0000               0.0000
                 APRIL            0.0000               0.0000
                 MAY              0.0000               0.0000
                 JUNE             0.0000               0.0000

                 TIME LOST     LOST 3

                              DATA CORRECT (Y/N) _




)");
}

TEST(RateMnt, TheIdFieldIsLeftOnlyWithEnterOrFOne) {
  // Nothing found yet: no key but Enter reaches the rate fields.
  RateRun run("{F3}{F2}{BS}-{F5}{CTRL-W}YY");
  // The cursor still waits for an ID after all of these keys, and the two Y's have saved nothing.
  run.ExpectCursor(3, 32);
  EXPECT_EQ(run.RatesBytes(), run.d.RatesBytes());
  // After a save of ID 1 and a failed lookup, F3 and Y save nothing.
  RateRun after("1{ENTER}555555{F3}Y999{ENTER}{F3}Y{F2}Y");
  // The record of ID 1 was found and saved earlier in this run, so this shows that a failed lookup
  // does not leave it open for another F3 and Y.
  after.ExpectCursor(3, 32);
  std::string expected = after.d.RatesBytes();
  EXPECT_EQ(RecordOf(after.RatesBytes(), 200, 2), RecordOf(expected, 200, 2));
  EXPECT_EQ(RecordOf(after.RatesBytes(), 200, 3), RecordOf(expected, 200, 3));
  // July holds the rate of the first save, 55.5555, and the keys after the failed lookup have not
  // altered it.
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
    // The file named by the case is cut to its first record, while the index still lists all three
    // IDs. ID 1 is in record 1 and comes up as usual; ID 42 points to record 2, which is gone.
    // Looking up ID 1 first puts values on the screen that the failed lookup has to clear.
    RateRun run("1{ENTER}{BS}42{ENTER}{F3}{F2}", [&](RateRun& r) {
      const std::string bytes = ReadFileBytes(r.h.File(c.file));
      WriteFileBytes(r.h.File(c.file), bytes.substr(0, static_cast<std::size_t>(c.length)));
    });
    SCOPED_TRACE(c.file);
    ExpectScreen(run.h.console, WithMessage(EmptyScreen, c.message));
    run.ExpectCursor(3, 32);
    // The rate file must not have grown. It keeps the 200 bytes it was cut to, or its full 3 times
    // 200 = 600 when the master file was the one cut.
    EXPECT_EQ(ReadFileBytes(run.h.File("KWR28005.DAT")).size(),
              std::string(c.file) == "KWR28005.DAT" ? 200u : 600u);
    EXPECT_EQ(RecordOf(run.RatesBytes(), 200, 1), RecordOf(run.d.RatesBytes(), 200, 1));
  }
}

TEST(RateMnt, ADeletedMasterIsEditedLikeAnyOther) {
  // F2 in September copies August's 12.5 down to June, the rate those months already had. What
  // counts here is that the record is still found and saved under its ID.
  RateRun run("42{ENTER}{ENTER}{ENTER}{F2}{F3}Y");
  const PayRateRecord rates = run.Rates(2);
  EXPECT_FLOAT_EQ(rates.CurrentRate[11], 12.5f);
  EXPECT_EQ(rates.IdNumber, 42);
  // The save touches the rate file alone, so the master keeps its deleted mark.
  EXPECT_EQ(ReadFileBytes(run.h.File("KWR28001.DAT")), run.d.MasterBytes());
}

TEST(RateMnt, TheMinusKeyTakesARateFieldAgain) {
  // The minus drops the 5 and leaves the cursor in July with the old 10.0000 shown again.
  RateRun run("1{ENTER}5-");
  run.ExpectCursor(6, 35);
  ExpectScreen(run.h.console, AdamsScreen);
  // Enter after the minus accepts the old rate, and a minus in August with nothing typed does no
  // harm to the save.
  RateRun saved("1{ENTER}5-{ENTER}-{F3}Y");
  EXPECT_FLOAT_EQ(saved.Rates(1).CurrentRate[0], 10);
}

TEST(RateMnt, EachRateAndTheTimeLostThatChangedAreLoggedOnceSaved) {
  // A logged line holds the program, the ID, the field, the old value and the new one. Rates are
  // numbered by calendar month, so July, the first row on the screen, is 7. Old and new values are
  // compared, not keystrokes: 100000 typed over 10.0000 logs nothing. In the case saved twice, the
  // second save logs the time lost alone, since the July rate it starts from is already 0.0007.
  const struct {
    const char* keys;
    std::vector<std::string> lines;
  } cases[] = {
      {"1{ENTER}125000{ENTER}{F3}{BS}YON LEAVE{ENTER}Y",
       {"RATEMNT,1,current rate 7,10.0000,12.5000", "RATEMNT,1,time lost,SICK 3 DAYS,ON LEAVE"}},
      // Back from the confirmation to the prior June, calendar month 6.
      {"1{ENTER}{F3}{BS}Y{BS}123456{F3}Y", {"RATEMNT,1,prior rate 6,12.0000,12.3456"}},
      // Saved twice: each save adds its own lines.
      {"42{ENTER}7{ENTER}{F3}Y42{ENTER}{F3}{BS}YX{ENTER}Y",
       {"RATEMNT,42,current rate 7,12.5000,0.0007", "RATEMNT,42,time lost,,X"}},
      // Nothing changed, a rate typed as it was, "N" and F1: nothing logged.
      {"1{ENTER}{ENTER}{F3}Y", {}},
      {"1{ENTER}100000{F3}{BS}YSICK 3 DAYS{ENTER}Y", {}},
      {"1{ENTER}125000{F3}N{F1}", {}},
  };
  for (const auto& c : cases) {
    RateRun run(c.keys);
    EXPECT_EQ(LoggedChanges(run.h.Dir()), c.lines) << c.keys;
  }
}

TEST(RateMnt, ALogThatCannotTakeTheChangesIsToldOnTheNextScreen) {
  // A directory under the name of the log cannot be opened for writing, which makes the logging
  // fail while the rate file stays writable.
  RateRun run("1{ENTER}125000{F3}Y", [](RateRun& r) {
    std::filesystem::create_directory(r.h.File(std::string(ChangeLogFile)));
  });
  EXPECT_FLOAT_EQ(run.Rates(1).CurrentRate[0], 12.5f);  // the change is in the file
  const std::string row24 = MessageLine(run.h.console);
  // A result of 0 from rfind with start 0 means that the line begins with this text. The reason
  // that follows is left open, apart from the file name checked next.
  EXPECT_EQ(row24.rfind("SAVED, NOT LOGGED: ", 0), 0U) << row24;
  EXPECT_NE(row24.find("CHANGES.CSV"), std::string::npos) << row24;
  // The next lookup clears the whole line.
  RateRun next("1{ENTER}125000{F3}Y1{ENTER}", [](RateRun& r) {
    std::filesystem::create_directory(r.h.File(std::string(ChangeLogFile)));
  });
  // After the second lookup nothing of the long message may remain, not even its end.
  EXPECT_EQ(MessageLine(next.h.console), "");
}

}  // namespace
}  // namespace ft::test
