// What the fire fighter maintenance refuses (a partial department, an ID
// on two masters, a full set, files that do not hold the records their
// counters count), a disk that fills during an add, and the lines it adds
// to the change log.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "records/change_log.h"
#include "records/department.h"
#include "records/master.h"
#include "tests/programs/ffmaint/ffmaint_support.h"
#include "tests/support/full_disk.h"
#include "tests/support/screen.h"

namespace ft::test {
namespace {

void Remove(FighterRun& r, std::string_view file) { RemoveFile(r.h.Dir() / file); }

// Cuts a file to its first records of the given length.
void Cut(FighterRun& r, std::string_view file, int length, int records) {
  // substr stops at the end of the bytes, so a file already shorter than length * records is
  // written back as it was.
  const std::string bytes = r.Bytes(file);
  WriteFileBytes(r.h.Dir() / file, bytes.substr(0, static_cast<std::size_t>(length * records)));
}

// The change functions are plain pointers, so the lambdas of the cases can capture nothing and
// reach the folder only through the FighterRun they are given.
struct RefusalCase {
  const char* what;
  const char* keys;
  void (*change)(FighterRun&);
  const char* message;  // row 24 after the run
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }

class FfMaintRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(FfMaintRefusal, SaysWhyAndWritesNothing) {
  const RefusalCase& c = GetParam();
  FighterRun run(c.keys, c.change);
  // The row is compared at its full 80 columns, so text left over to the right of the message
  // fails the test too.
  EXPECT_EQ(run.h.console.Row(24), PadText(c.message, 80));
  // The bytes in before are taken after change has done its damage, so equal maps mean that the
  // run itself altered, added and removed no file.
  EXPECT_EQ(run.After(), run.before);
}

INSTANTIATE_TEST_SUITE_P(
    FfMaint, FfMaintRefusal,
    ::testing::Values(
        RefusalCase{"files missing", "101{ENTER}",
                    [](FighterRun& r) {
                      Remove(r, CurrentSet.summary);
                      Remove(r, CurrentSet.nameIndex);
                    },
                    "MISSING: KWR28001.ADX KWR28003.DAT - RESTORE A BACK-UP (MENU 1, THEN 2)"},
        RefusalCase{"counters empty", "9001{ENTER}",
                    [](FighterRun& r) { WriteFileBytes(r.h.Dir() / CurrentSet.counters, ""); },
                    MissingCountersMessage.data()},
        RefusalCase{"an ID on two masters", "102{ENTER}",
                    [](FighterRun& r) {
                      // The third master, 103, takes the ID of the second. The constructor wrote
                      // the files before it called change, so they have to be written again from
                      // the altered department.
                      r.d.fighters[2].id = 102;
                      WriteWhole(r.d, r.h.Dir());
                    },
                    "ID 102 IS ON 2 MASTERS - SEE FIRETRAIN-CHECK"},
        RefusalCase{"masters fewer than counted", "101{ENTER}",
                    [](FighterRun& r) { Cut(r, CurrentSet.master, MasterLength, 2); },
                    "KWR28001.DAT HOLDS 2 MASTERS OF 3 - SEE FIRETRAIN-CHECK"},
        RefusalCase{"a detail group short", "9001{ENTER}NEW{ENTER}NY",
                    [](FighterRun& r) { Cut(r, CurrentSet.detail, DetailLength, 35); },
                    "KWR28002.DAT HOLDS 35 RECORDS FOR 3 FIRE FIGHTERS - SEE FIRETRAIN-CHECK"},
        RefusalCase{"a set that is full", "9001{ENTER}",
                    [](FighterRun& r) {
                      // 32,767 masters counted and held (blank ones beyond the three).
                      WriteFileBytes(r.h.Dir() / CurrentSet.counters, r.d.CounterBytes(32767));
                      // Raising the counter alone would leave fewer masters than counted, which is
                      // refused with another message. The three real masters stay in front and
                      // blanks fill the file up to 32,767 records.
                      std::string masters = r.Bytes(CurrentSet.master);
                      masters.resize(static_cast<std::size_t>(MasterLength) * 32767, ' ');
                      WriteFileBytes(r.h.Dir() / CurrentSet.master, masters);
                    },
                    "THE FILES HOLD NO MORE THAN 32767 FIRE FIGHTERS - NO NEW ONE CAN BE ADDED"}),
    [](const auto& info) {
      // GoogleTest takes no spaces in the name of a case, so "an ID on two masters" becomes
      // an_ID_on_two_masters. The names must still differ after this.
      std::string name = info.param.what;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST(FfMaint, ADiskThatFillsDuringAnAddLeavesTheSetAsItWas) {
  Harness h;
  WriteWhole(ThreeFighters(), h.Dir());
  const std::map<std::string, std::string> before = FolderFiles(h.Dir());
  const Report report = OnFullDisk([&](Report& r) {
    // A copy of 18,540 bytes cannot be finished under a limit of 10,000, so the save stops at the
    // detail file, the one the message names.
    LimitFileSize(10000);  // the detail file is 18,540 bytes
    h.console.AddKeys("9001{ENTER}MULLER HANS{ENTER}NY");
    r["exit"] = std::to_string(h.Run("FFMAINT").exitStatus);
    r["row 24"] = h.console.Row(24);
  });
  // Status 3 means that the keys ran out: the full disk did not end the program, which showed its
  // message and waited for more.
  EXPECT_EQ(report.at("exit"), "3");
  EXPECT_EQ(report.at("row 24"),
            PadText("DISK FULL - KWR28002.DAT.NEW NOT WRITTEN - DATA FILES UNCHANGED", 80));
  EXPECT_EQ(FolderFiles(h.Dir()), before);
}

TEST(FfMaint, WhatAStoppedRunLeftBesideTheFilesGoesAtTheNextStart) {
  FighterRun run("{F1}", [](FighterRun& r) {
    WriteFileBytes(r.h.Dir() / "KWR28002.DAT.NEW", "part of a copy");
    WriteFileBytes(r.h.Dir() / "ALF28001.DAT.NEW", "part of a directory");
  });
  // The leftovers were written by change and so are in before; what is expected is that map
  // without them. F1 is the only key, so they must go without any ID being looked up.
  std::map<std::string, std::string> expected = run.before;
  expected.erase("KWR28002.DAT.NEW");
  expected.erase("ALF28001.DAT.NEW");
  EXPECT_EQ(run.After(), expected);
}

// The log's lines without the time and the login.
std::vector<std::string> LoggedChanges(const FighterRun& run) {
  std::istringstream in(run.Bytes(ChangeLogFile));
  std::vector<std::string> lines;
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The time and the login stand before the program's name, so the line is kept from just after
    // the comma in front of FFMAINT. A line without that name is kept whole and shows up in the
    // comparison.
    const std::size_t program = line.find(",FFMAINT,");
    lines.push_back(program == std::string::npos ? line : line.substr(program + 1));
  }
  return lines;
}

TEST(FfMaint, LogsEachChangeOnceItIsInTheFiles) {
  // After the ID and the field's name, a line gives the old value and then the new one: taking the
  // mark off 102 gives "D,". The last case answers N at the confirmation, then saves 102 with its
  // mark as before and 103 as it was, which logs nothing.
  const struct {
    const char* keys;
    std::vector<std::string> lines;
  } cases[] = {
      {"9001{ENTER}MULLER HANS{ENTER}NY", {"FFMAINT,9001,new fire fighter,,MULLER HANS"}},
      {"9001{ENTER}M\xC3\x9CLLER{ENTER}YY",
       {"FFMAINT,9001,new fire fighter,,M\xC3\x9CLLER", "FFMAINT,9001,deleted mark,,D"}},
      {"101{ENTER}ZIMMER ANNA{ENTER}YY",
       {"FFMAINT,101,name,FIGHTER 01,ZIMMER ANNA", "FFMAINT,101,deleted mark,,D"}},
      {"102{ENTER}{ENTER}NY", {"FFMAINT,102,deleted mark,D,"}},
      {"102{ENTER}{ENTER}NN{ENTER}YY103{ENTER}{ENTER}NY", {}},
  };
  for (const auto& c : cases) {
    FighterRun run(c.keys);
    EXPECT_EQ(LoggedChanges(run), c.lines) << c.keys;
  }
  // A confirmed save that changes nothing does not even create the log file.
  FighterRun nothing("101{ENTER}{ENTER}NY");
  EXPECT_FALSE(FileExists(nothing.h.Dir() / ChangeLogFile));
}

}  // namespace
}  // namespace ft::test
