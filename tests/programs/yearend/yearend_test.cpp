// The year-end transfer: the history diskette set, the transfer question
// and the roll-over of the detail and pay-rate files, also when the run is
// killed in the middle of it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>
#include <thread>

#include "diskette/run_state.h"
#include "diskette/write.h"
#include "programs/yearend/rollover.h"
#include "records/detail.h"
#include "records/files.h"
#include "records/format.h"
#include "records/rates.h"
#include "records/replacements.h"
#include "storage/record_file.h"
#include "storage/replace.h"
#include "tests/diskette/diskette_support.h"
#include "tests/diskette/diskette_waits.h"
#include "tests/support/screen.h"
#include "tools/sample/sample.h"

namespace ft {
namespace {

using test::ExpectScreen;

const char* const CurrentFiles[] = {"KWR28000.DAT", "KWR28001.DAT", "KWR28001.IDX",
                                    "KWR28001.ADX", "KWR28002.DAT", "KWR28003.DAT",
                                    "KWR28004.DAT", "KWR28005.DAT", "EOD28.DAT"};

std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const char* name : CurrentFiles) files[name] = test::ReadFileBytes(dir / name);
  return files;
}

std::vector<std::string> Records(const std::string& bytes, std::size_t length) {
  std::vector<std::string> records;
  for (std::size_t at = 0; at + length <= bytes.size(); at += length) {
    records.push_back(bytes.substr(at, length));
  }
  return records;
}

// The detail file as the roll-over steps describe it, worked out on the
// record texts: the current pair copied over the prior pair with the code
// raised by 2, then the current pair's values all "000".
std::string RolledDetail(const std::string& before) {
  std::vector<std::string> records = Records(before, 515);
  EXPECT_EQ(records.size() % 4, 0u);
  for (std::size_t s = 0; s + 3 < records.size(); s += 4) {
    for (std::size_t i = 0; i < 2; ++i) {
      const std::string& current = records[s + i];
      const int code = std::stoi(current.substr(5, 2));
      records[s + 2 + i] =
          current.substr(0, 5) + ZeroFill(static_cast<float>(code + 2), 2) + current.substr(7);
      std::string cleared = current.substr(0, 7);
      for (int k = 0; k < 168; ++k) cleared += "000";
      records[s + i] = cleared + current.substr(511);
    }
  }
  std::string after;
  for (const std::string& r : records) after += r;
  return after;
}

void ExpectRolledRates(const std::string& before, const std::string& after) {
  const auto old = Records(before, 200);
  const auto now = Records(after, 200);
  ASSERT_EQ(old.size(), now.size());
  for (std::size_t n = 0; n < old.size(); ++n) {
    const PayRateRecord o = UnpackRates({{old[n].substr(0, 194)}});
    const PayRateRecord r = UnpackRates({{now[n].substr(0, 194)}});
    EXPECT_EQ(r.IdNumber, o.IdNumber);
    for (std::size_t m = 0; m < 12; ++m) {
      EXPECT_EQ(r.PriorRate[m], o.CurrentRate[m]) << "record " << n + 1 << " month " << m + 1;
      EXPECT_EQ(r.CurrentRate[m], o.CurrentRate[11]) << "record " << n + 1 << " month " << m + 1;
    }
    EXPECT_EQ(now[n].substr(173), old[n].substr(173)) << "record " << n + 1;
  }
}

// Writes the history set of the department on dir to drive A with
// capacity c, answering the transfer question with answer.
RunResult YearEndRun(test::DisketteHarness& h, int capacity, const char* answer) {
  h.console.AddKeys("{ENTER}A" + std::to_string(capacity) + "{ENTER}{ENTER}063089Y{ENTER}");
  h.user.On("DISKETTE FULL.", [&h] {
    h.shelf.Insert(h.NextLabel());
    return std::string("{ENTER}");
  });
  h.user.On("TRANSFER FILES? (Y/N)", answer);
  h.user.On("ALL FILES SUCCESSFULLY COPIED.", "{ENTER}");
  h.user.Start();
  return h.Run("YEAREND");
}

TEST(YearEnd, OpeningWarning) {
  test::Harness h;
  test::MarkDepartment(h.Dir());
  const RunResult result = h.Run("YEAREND");
  ExpectScreen(h.console, R"(
KWS03002                   TRANSFER FILES AT YEAR-END




            CAUTION -- This function copies your current year training

            detail to diskette and then transfers the current year files

            to the prior year.  Once this transfer has been made, only

            reports numbered 19-26 can be run by restoring the history

            diskette to hard disk.  Any reports numbered 1-18 should be

            run at this time if current year files are required.


                    Press 'ENTER' to continue     'F1' to abort






)");
  test::Harness h2;
  test::MarkDepartment(h2.Dir());
  h2.console.AddKeys("x{F3}{F1}");
  EXPECT_EQ(h2.Run("YEAREND").started, (std::vector<std::string>{"YEAREND", "UTILMENU"}));
}

TEST(YearEnd, NoToTheTransferLeavesAValidHistorySetAndTheFilesUnchanged) {
  test::DisketteHarness h;
  SampleOptions options;
  options.fighters = 30;
  MakeSampleDepartment(h.Dir(), options);
  const auto before = Snapshot(h.Dir());
  const RunResult result = YearEndRun(h, 60, "N");
  EXPECT_EQ(result.started, (std::vector<std::string>{"YEAREND", "UTILMENU"})) << result.message;
  EXPECT_EQ(h.user.Count("TRANSFER FILES? (Y/N)"), 1);
  EXPECT_EQ(Snapshot(h.Dir()), before);
  // Every file of the set is on the diskettes under its history name.
  const int diskettes = std::stoi(h.shelf.Current());
  EXPECT_GT(diskettes, 2);
  const std::pair<const char*, int> list[] = {
      {"KWR28001.DAT", 510}, {"KWR28001.IDX", 13},  {"KWR28001.ADX", 33},  {"KWR28002.DAT", 515},
      {"KWR28003.DAT", 220}, {"KWR28004.DAT", 215}, {"KWR28005.DAT", 200}, {"KWR28000.DAT", 200}};
  for (const auto& [name, length] : list) {
    std::string bytes;
    float number = 1;
    for (int d = 1; d <= diskettes; ++d) {
      const auto path = h.shelf.PathOf(std::to_string(d), HistoryFileName(name));
      if (!std::filesystem::exists(path)) continue;
      const auto content = test::ReadDisketteContent(path, length);
      EXPECT_EQ(content.header.SetDate, 63089.0f);
      EXPECT_EQ(content.header.DisketteNumber, number++);
      for (const auto& r : content.records) bytes += r;
    }
    EXPECT_EQ(bytes, before.at(name)) << name;
  }
  // The counters, without a header, on the last diskette.
  EXPECT_EQ(test::ReadFileBytes(h.shelf.PathOf(h.shelf.Current(), "EODH28.DAT")),
            before.at("EOD28.DAT").substr(0, 75));
}

// A department without a whole control record gives the history set the
// blank one, so that the reports find their titles record; one with a
// whole record gives it as it is. The disk keeps what it had.
TEST(YearEnd, WithoutAControlRecordTheDisketteGetsTheBlankOne) {
  const std::string titled = "FIRST   SECOND" + std::string(186, 't');
  const struct {
    const char* what;
    std::optional<std::string> control;  // std::nullopt: no file
    std::string onDiskette;
  } cases[] = {
      {"absent", std::nullopt, std::string(200, ' ')},
      {"empty", "", std::string(200, ' ')},
      {"cut short", std::string(150, 'c'), std::string(200, ' ')},
      {"whole", titled, titled},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::DisketteHarness h;
    MakeSampleDepartment(h.Dir(), {.fighters = 3});
    std::filesystem::remove(h.File("KWR28000.DAT"));
    if (c.control) test::WriteFileBytes(h.File("KWR28000.DAT"), *c.control);
    const RunResult result = YearEndRun(h, 1200, "N");
    ASSERT_EQ(result.started, (std::vector<std::string>{"YEAREND", "UTILMENU"})) << result.message;
    ASSERT_EQ(h.shelf.Current(), "1");
    const auto content = test::ReadDisketteContent(h.File("drives/A/HST28000.DAT"), 200);
    EXPECT_EQ(content.header.SetDate, 63089.0f);
    EXPECT_EQ(content.header.LastDisketteFlag, -1.0f);
    EXPECT_EQ(content.records, std::vector<std::string>{c.onDiskette});
    if (c.control) {
      EXPECT_EQ(test::ReadFileBytes(h.File("KWR28000.DAT")), *c.control);
    }
  }
}

TEST(YearEnd, YesRollsTheDetailAndTheRatesOver) {
  test::DisketteHarness h;
  SampleOptions options;
  options.fighters = 9;
  MakeSampleDepartment(h.Dir(), options);
  const auto before = Snapshot(h.Dir());
  std::string asked;
  h.user.On("TRANSFER FILES? (Y/N)", [&] {
    asked = h.Screen();
    return std::string("Y");
  });
  YearEndRun(h, 362, "Y");
  ExpectScreen(asked, R"(











                    ALL FILES SUCCESSFULLY COPIED.  THANK YOU.

                            PRESS ENTER TO CONTINUE

                            TRANSFER FILES? (Y/N) _









)");
  const auto after = Snapshot(h.Dir());
  EXPECT_EQ(after.at("KWR28002.DAT"), RolledDetail(before.at("KWR28002.DAT")));
  ExpectRolledRates(before.at("KWR28005.DAT"), after.at("KWR28005.DAT"));
  for (const char* name : CurrentFiles) {
    if (std::string(name) != "KWR28002.DAT" && std::string(name) != "KWR28005.DAT") {
      EXPECT_EQ(after.at(name), before.at(name)) << name;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(h.File("KWR28002.DAT.NEW")));
  EXPECT_FALSE(std::filesystem::exists(h.File(ReplaceJournalFile)));
}

TEST(RollOver, TwelveDetailRecordsOfOneFireFighter) {
  test::TempDir dir;
  std::string before;
  for (int r = 1; r <= 12; ++r) {
    DetailRecord record;
    record.IdNumber = 42;
    record.RecordCode = r;
    for (int k = 0; k < DetailCells; ++k)
      record.cells[static_cast<std::size_t>(k)] = (r * 7 + k) % 1000;
    std::string text;
    for (const std::string& piece : PackDetailRecord(record).chunks) text += piece;
    before += text + std::string("w") + std::to_string(r % 10) + "yz";
  }
  test::WriteFileBytes(dir.path() / "KWR28002.DAT", before);
  {
    RecordFile file = RecordFile::Open(dir.path() / "KWR28002.DAT", 515);
    RollOverDetailFile(file);
    file.Close();
  }
  const std::string after = test::ReadFileBytes(dir.path() / "KWR28002.DAT");
  EXPECT_EQ(after, RolledDetail(before));
  const auto records = Records(after, 515);
  EXPECT_EQ(records[2].substr(0, 7), "0004203");   // former record 1, code 1 + 2
  EXPECT_EQ(records[11].substr(0, 7), "0004212");  // former record 10
  EXPECT_EQ(records[0].substr(7, 504), std::string(504, '0'));
  EXPECT_EQ(records[0].substr(0, 7), "0004201");
}

TEST(RollOver, RatesStartTheYearWithTheJuneRate) {
  test::TempDir dir;
  PayRateRecord rates;
  rates.IdNumber = 42;
  for (std::size_t m = 0; m < 11; ++m) rates.CurrentRate[m] = 10.5f;
  rates.CurrentRate[11] = 12.25f;
  for (std::size_t m = 0; m < 12; ++m) rates.PriorRate[m] = 9.0f;
  rates.TimeLost = "TWO DAYS";
  const std::string before = PackRates(rates).chunks[0] + "123456";
  test::WriteFileBytes(dir.path() / "KWR28005.DAT", before);
  {
    RecordFile file = RecordFile::Open(dir.path() / "KWR28005.DAT", 200);
    RollOverRatesFile(file);
    file.Close();
  }
  const std::string after = test::ReadFileBytes(dir.path() / "KWR28005.DAT");
  EXPECT_EQ(
      after, "00042" + [] {
        std::string text;
        for (int m = 0; m < 12; ++m) text += "0012.25";
        for (int m = 0; m < 11; ++m) text += "00010.5";
        return text + "0012.25";
      }() + "TWO DAYS             123456");
}

TEST(RollOver, ADetailFileOfThirteenRecordsIsLengthenedToFullGroups) {
  test::TempDir dir;
  std::string before;
  for (int r = 1; r <= 13; ++r)
    before += "00007" + ZeroFill(static_cast<float>(r), 2) + std::string(504, '1') + "tail";
  test::WriteFileBytes(dir.path() / "KWR28002.DAT", before);
  RecordFile file = RecordFile::Open(dir.path() / "KWR28002.DAT", 515);
  RollOverDetailFile(file);
  file.Close();
  const auto records = Records(test::ReadFileBytes(dir.path() / "KWR28002.DAT"), 515);
  ASSERT_EQ(records.size(), 16u);
  EXPECT_EQ(records[14].substr(0, 7), "0000715");  // record 13 copied forward
  EXPECT_EQ(records[12].substr(0, 7) + records[12].substr(7, 3), "0000713000");
  // The gap the copy left reads as an empty record and is written as one.
  EXPECT_EQ(records[13].substr(0, 10), "0000000000");
}

TEST(YearEndCounters, EodGoesAloneOnAFurtherDisketteWhenThePlannedSpaceIsUsedUp) {
  test::DisketteHarness h;
  test::WriteFileBytes(h.File("EOD28.DAT"), std::string(40, 'c') + std::string(35, 'z'));
  Form form(h.console, true);
  DisketteRun run(h.session, form);
  run.drive = 'A';
  run.workName = "HISTORY TRANSFER";
  run.dateStamp = 63089;
  run.usable = 990;
  run.remaining = 75;  // exactly used up: 75 - 75 is not above 0
  run.disketteNumber = 1;
  // The full diskette holds the end of HST28000.DAT.
  test::WriteFileBytes(h.shelf.PathOf("1", "HST28000.DAT"),
                       PackDisketteHeader({63089, 1, -1}, 200));
  std::vector<std::string> screens;
  h.user.On("DISKETTE FULL.", [&] {
    screens.push_back(h.Screen());
    if (screens.size() == 2) h.shelf.Insert("2");  // the first time it is left in the drive
    return std::string("{ENTER}");
  });
  h.user.Start();
  EXPECT_EQ(WriteSingleRecordFile(run, "EOD28.DAT", 75, "EODH28.DAT", "HST28000.DAT"),
            WriteEnd::Written);
  ASSERT_EQ(screens.size(), 2u);
  ExpectScreen(screens[0], test::YearEndDisketteFull);
  ExpectScreen(screens[1], R"(









                 THE DISKETTE JUST FILLED IS STILL IN THE DRIVE

        DISKETTE FULL.  INSERT NEXT DISKETTE AND PRESS 'ENTER' WHEN READY











                 OR PRESS 'F1' TO ABANDON THE HISTORY TRANSFER

)");
  EXPECT_EQ(std::filesystem::file_size(h.shelf.PathOf("1", "EODH28.DAT")), 0u);
  EXPECT_EQ(test::ReadFileBytes(h.shelf.PathOf("2", "EODH28.DAT")),
            test::ReadFileBytes(h.File("EOD28.DAT")));
  EXPECT_EQ(h.shelf.Files("2"), (std::vector<std::string>{"EODH28.DAT"}));
  EXPECT_EQ(run.remaining, 790.0f);
  ExpectScreen(h.console, R"(











                                   PLEASE WAIT













)");
}

// A roll-over killed at any moment leaves both files as they were or both
// rolled over, once the next start has completed what was begun.
TEST(RollOver, KilledAtAnyMomentLeavesBothFilesOldOrBothNew) {
  test::TempDir pristine;
  SampleOptions options;
  options.fighters = 800;
  MakeSampleDepartment(pristine.path(), options);
  const std::string oldDetail = test::ReadFileBytes(pristine.path() / "KWR28002.DAT");
  const std::string oldRates = test::ReadFileBytes(pristine.path() / "KWR28005.DAT");

  auto prepare = [&](const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    for (const char* name : {"KWR28002.DAT", "KWR28005.DAT"}) {
      std::filesystem::copy_file(pristine.path() / name, dir / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
  };
  // A whole roll-over, timed, gives the new files.
  test::TempDir whole;
  prepare(whole.path());
  test::Harness h(whole.path());
  const auto start = std::chrono::steady_clock::now();
  RollOverYear(h.session);
  const auto took = std::chrono::steady_clock::now() - start;
  const std::string newDetail = test::ReadFileBytes(whole.path() / "KWR28002.DAT");
  const std::string newRates = test::ReadFileBytes(whole.path() / "KWR28005.DAT");
  ASSERT_NE(newDetail, oldDetail);

  int oldSeen = 0;
  int newSeen = 0;
  // Kills spread over the whole run, and more of them near its end, where
  // the files are replaced.
  std::vector<std::chrono::steady_clock::duration> delays;
  constexpr int Tries = 12;
  for (int i = 0; i <= Tries; ++i) delays.push_back(took * i / Tries);
  for (int i = 0; i < 8; ++i) delays.push_back(took * (80 + 4 * i) / 100);
  delays.push_back(took);  // run to its end
  for (std::size_t i = 0; i < delays.size(); ++i) {
    test::TempDir dir;
    prepare(dir.path());
    test::Harness killed(dir.path());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RollOverYear(killed.session);
      _exit(0);
    }
    // The last run is not killed: a busy machine can make a forked
    // roll-over slower than the timed one, and the new set must be seen.
    if (i + 1 < delays.size()) {
      std::this_thread::sleep_for(delays[i]);
      kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The next start completes an interrupted replacement.
    CompleteInterruptedReplacement(dir.path(), SystemReplacements());
    const std::string detail = test::ReadFileBytes(dir.path() / "KWR28002.DAT");
    const std::string rates = test::ReadFileBytes(dir.path() / "KWR28005.DAT");
    const bool bothOld = detail == oldDetail && rates == oldRates;
    const bool bothNew = detail == newDetail && rates == newRates;
    EXPECT_TRUE(bothOld || bothNew) << "kill " << i;
    oldSeen += bothOld ? 1 : 0;
    newSeen += bothNew ? 1 : 0;
  }
  EXPECT_GT(oldSeen, 0);
  EXPECT_GT(newSeen, 0);
}

// The roll-over in one pass writes the bytes the steps in place write: on
// random detail and pay-rate files of fields as packed and of every other
// form (blanks, signs, points, exponents, codes of 98 and 99, letters),
// and on files that are not whole groups, which it leaves to the steps.
class RollOverInOnePass : public ::testing::Test {
 protected:
  std::string Field(int width, int oddPercent) {
    static const std::vector<std::string> odd{
        "   ", "  7", "-12", "1.5",    "9E1",      "AB",     " 0 ",   "12.5",  "1E+03",   "-",
        "98",  "99",  "  1", "12.50 ", "9.99E-03", "0.0099", "433E7", "1.2D2", "\x80\xff"};
    std::string text;
    if (Pick(1, 100) > oddPercent) {
      for (int i = 0; i < width; ++i) text += static_cast<char>('0' + Pick(0, 9));
    } else {
      text = odd[static_cast<std::size_t>(Pick(0, static_cast<int>(odd.size()) - 1))];
    }
    return PadText(text, width);
  }
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // Both ways on the same file: the steps in place on a copy, and the one
  // pass into a new file (or nothing, when it leaves the file to the steps).
  void ExpectBothWaysAlike(const std::string& bytes, int length,
                           bool (*into)(RecordFile&, RecordFile&), void (*inPlace)(RecordFile&)) {
    test::TempDir dir;
    test::WriteFileBytes(dir.path() / "A", bytes);
    test::WriteFileBytes(dir.path() / "B", bytes);
    {
      RecordFile file = RecordFile::Open(dir.path() / "A", length);
      inPlace(file);
      file.Close();
    }
    bool whole = false;
    {
      RecordFile from = RecordFile::Open(dir.path() / "B", length);
      RecordFile to = RecordFile::CreateNew(dir.path() / "C", length);
      whole = into(from, to);
      to.Close();
    }
    EXPECT_EQ(whole, bytes.size() % static_cast<std::size_t>(length == 515 ? 4 * 515 : 200) == 0);
    if (whole) {
      // The first record that differs, shown whole.
      const std::string steps = test::ReadFileBytes(dir.path() / "A");
      const std::string pass = test::ReadFileBytes(dir.path() / "C");
      ASSERT_EQ(pass.size(), steps.size());
      const auto L = static_cast<std::size_t>(length);
      for (std::size_t at = 0; at < steps.size(); at += L) {
        if (pass.substr(at, L) != steps.substr(at, L)) {
          std::size_t i = 0;
          while (pass[at + i] == steps[at + i]) ++i;
          FAIL() << "record " << at / L + 1 << " differs at byte " << i + 1 << ": \""
                 << pass.substr(at + i - std::min<std::size_t>(i, 10), 20) << "\" for \""
                 << steps.substr(at + i - std::min<std::size_t>(i, 10), 20) << "\", read as \""
                 << bytes.substr(at + i - std::min<std::size_t>(i, 10), 20) << "\"";
        }
      }
    } else {
      EXPECT_EQ(test::ReadFileBytes(dir.path() / "C"), "");
    }
  }

  std::mt19937 random_{63089};
};

TEST_F(RollOverInOnePass, DetailFilesAsTheStepsInPlaceRollThem) {
  for (int round = 0; round < 40; ++round) {
    const int oddPercent = round % 4 == 0 ? 0 : round % 4 == 1 ? 1 : 20;
    std::string bytes;
    const int groups = Pick(0, 40);
    for (int r = 0; r < 4 * groups; ++r) {
      std::string record = Field(5, oddPercent) + Field(2, oddPercent);
      for (int k = 0; k < DetailCells; ++k) record += Field(3, oddPercent);
      record += Field(4, 50);
      bytes += record;
    }
    // Now and then a file that ends inside a group or inside a record.
    if (round % 7 == 6) bytes += bytes.substr(0, static_cast<std::size_t>(Pick(1, 2000)));
    ExpectBothWaysAlike(bytes, 515, RollOverDetailInto, RollOverDetailFile);
  }
}

TEST_F(RollOverInOnePass, PayRateFilesAsTheStepsInPlaceRollThem) {
  for (int round = 0; round < 40; ++round) {
    const int oddPercent = round % 4 == 0 ? 0 : round % 4 == 1 ? 1 : 20;
    std::string bytes;
    // Rates of a few pay scales, as a department has them, and some of every kind.
    std::vector<std::string> scales;
    for (int i = 0; i < 3; ++i) {
      scales.push_back(ZeroFill(static_cast<float>(Pick(0, 999999)) / 10000.0f, 7));
    }
    for (int r = Pick(0, 600); r > 0; --r) {
      std::string record = Field(5, oddPercent);
      for (int m = 0; m < 24; ++m) {
        record +=
            Pick(0, 3) == 0 ? Field(7, oddPercent) : scales[static_cast<std::size_t>(Pick(0, 2))];
      }
      record += PadText("TIME LOST " + std::to_string(r), 21) + Field(6, 50);
      bytes += record;
    }
    if (round % 7 == 6) bytes += bytes.substr(0, static_cast<std::size_t>(Pick(1, 199)));
    ExpectBothWaysAlike(bytes, 200, RollOverRatesInto, RollOverRatesFile);
  }
}

TEST(RollOver, TheNewFilesKeepThePermissionsOfTheOldOnes) {
  test::TempDir dir;
  test::Harness h;
  for (const char* name : {"KWR28002.DAT", "KWR28005.DAT"}) {
    test::WriteFileBytes(dir.path() / name, "");
    std::filesystem::permissions(dir.path() / name, std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_write);
  }
  Session session{h.console, h.printer, h.drives, dir.path()};
  RollOverYear(session);
  for (const char* name : {"KWR28002.DAT", "KWR28005.DAT"}) {
    EXPECT_EQ(std::filesystem::status(dir.path() / name).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << name;
  }
}

}  // namespace
}  // namespace ft
