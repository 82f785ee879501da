// Started where there is nothing to report on, the report menu and the
// reports say so and create nothing: no empty history file, no report date,
// no printer file; nor do the rate maintenance and the ID search in a folder
// without a department.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "printer/printer_destinations.h"
#include "records/department.h"
#include "records/files.h"
#include "tests/support/department.h"
#include "tests/support/harness.h"
#include "tests/support/pausing_console.h"
#include "tests/support/screen.h"

namespace ft::test {
namespace {

using Rig = BasicHarness<PausingConsole, FilePrinter>;

// Each file of the folder with its length.
std::map<std::string, std::uintmax_t> Listing(const std::filesystem::path& dir) {
  std::map<std::string, std::uintmax_t> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    files[entry.path().filename().string()] = entry.file_size();
  }
  return files;
}

// The folders without a history set.
enum class Folder {
  Empty,
  CurrentSetOnly,
  // A department with the empty history files an earlier start left when
  // it opened the missing ones.
  EmptyHistoryFiles,
};

void Make(Folder folder, const std::filesystem::path& dir) {
  if (folder == Folder::Empty) return;
  Department::Numbered(3).Write(dir);
  WriteFileBytes(dir / CurrentSet.control, std::string(ControlKind.length, ' '));
  if (folder == Folder::EmptyHistoryFiles) {
    for (const std::string_view name : {HistorySet.control, HistorySet.master, HistorySet.idIndex,
                                        HistorySet.detail, HistorySet.rates, HistorySet.counters}) {
      WriteFileBytes(dir / name, "");
    }
  }
}

const char* const kReports[] = {"RPTMIND", "RPTMINDR", "RPTMCAT", "RPTMCATR",
                                "RPTAIND", "RPTAINDR", "RPTACAT", "RPTACATR"};

const std::string kMenuRefusal = std::string(NoHistoryMessage) + " - PRESS ANY KEY";

struct Case {
  std::string program;
  std::string keys;
  std::vector<std::string> started;
  std::string message;  // on the message line where the program waits, or pauses
};

std::vector<Case> Cases(Folder folder) {
  // The report menu waits for a key, then the utilities menu starts.
  std::vector<Case> cases{{"RPTMENU", "", {"RPTMENU"}, kMenuRefusal},
                          {"RPTMENU", "x", {"RPTMENU", "UTILMENU"}, ""}};
  // A report hands back to the report menu, which says so again.
  for (const char* report : kReports) {
    cases.push_back({report, "", {report, "RPTMENU"}, std::string(NoHistoryMessage)});
  }
  if (folder == Folder::Empty) {
    cases.push_back({"RATEMNT", "101{ENTER}", {"RATEMNT"}, std::string(NoDepartmentMessage)});
    cases.push_back({"IDFIND", "12", {"IDFIND"}, std::string(NoDepartmentMessage)});
  }
  return cases;
}

TEST(NoHistorySet, NothingIsCreatedAndTheProgramSaysWhy) {
  for (const Folder folder : {Folder::Empty, Folder::CurrentSetOnly, Folder::EmptyHistoryFiles}) {
    for (const Case& c : Cases(folder)) {
      Rig rig(std::nullopt, MadeByDefault<PausingConsole>(),
              [](const std::filesystem::path& dir) { return FilePrinter(dir / "PRINTER.TXT"); });
      Make(folder, rig.Dir());
      const auto before = Listing(rig.Dir());
      const RunResult result = rig.Run(c.program, c.keys);
      SCOPED_TRACE(c.program + " after \"" + c.keys + "\" in folder " +
                   std::to_string(static_cast<int>(folder)));
      EXPECT_EQ(result.started, c.started);
      EXPECT_EQ(result.exitStatus, 3) << result.message;  // waiting for a key
      if (!c.message.empty()) {
        const std::string shown =
            rig.console.pauses.empty() ? MessageLine(rig.console) : rig.console.LastMessage();
        EXPECT_EQ(shown, c.message);
      }
      if (c.started.back() == "RPTMENU") {
        EXPECT_EQ(MessageLine(rig.console), kMenuRefusal);
        EXPECT_EQ(rig.console.ScreenId(), "KWS30009");
      }
      EXPECT_EQ(Listing(rig.Dir()), before);
      EXPECT_FALSE(rig.printer.Printed());
    }
  }
}

TEST(NoHistorySet, AReportDateHandedOverIsConsumed) {
  // A date left by an earlier report menu is not taken by a later start.
  Rig rig(std::nullopt, MadeByDefault<PausingConsole>(),
          [](const std::filesystem::path& dir) { return FilePrinter(dir / "PRINTER.TXT"); });
  Department::Numbered(3).Write(rig.Dir());
  const auto before = Listing(rig.Dir());
  WriteFileBytes(rig.File("HDRREC.DAT"), "\"07\",\"04\",\"89\"\r\n");
  rig.Run("RPTAIND");
  EXPECT_EQ(rig.console.LastMessage(), NoHistoryMessage);
  EXPECT_EQ(Listing(rig.Dir()), before);
}

TEST(NoHistorySet, AFileMissingFromTheSetIsNamedAndNotCreated) {
  // The rates file matters only to the reports with rates.
  struct Missing {
    std::string_view file;
    const char* program;
    const char* message;  // empty: the report starts
  };
  const Missing cases[] = {
      {HistorySet.master, "RPTMIND",
       "HISTORY FILE HST28001.DAT DAMAGED - RESTORE THE HISTORY SET AGAIN"},
      {HistorySet.idIndex, "RPTACAT",
       "HISTORY FILE HST28001.IDX DAMAGED - RESTORE THE HISTORY SET AGAIN"},
      {HistorySet.detail, "RPTMCAT",
       "HISTORY FILE HST28002.DAT DAMAGED - RESTORE THE HISTORY SET AGAIN"},
      {HistorySet.counters, "RPTAIND",
       "HISTORY FILE EODH28.DAT DAMAGED - RESTORE THE HISTORY SET AGAIN"},
      {HistorySet.rates, "RPTMINDR",
       "HISTORY FILE HST28005.DAT DAMAGED - RESTORE THE HISTORY SET AGAIN"},
      {HistorySet.rates, "RPTMIND", ""},
  };
  for (const Missing& c : cases) {
    Rig rig(std::nullopt, MadeByDefault<PausingConsole>(),
            [](const std::filesystem::path& dir) { return FilePrinter(dir / "PRINTER.TXT"); });
    OctoberDepartment().WriteHistory(rig.Dir());
    std::filesystem::remove(rig.File(std::string(c.file)));
    WriteFileBytes(rig.File("HDRREC.DAT"), "\"07\",\"04\",\"89\"\r\n");
    EXPECT_EQ(CurrentHistory(rig.Dir()), HistoryState::Damaged);
    const RunResult result = rig.Run(c.program);
    SCOPED_TRACE(std::string(c.program) + " without " + std::string(c.file));
    EXPECT_FALSE(std::filesystem::exists(rig.File(std::string(c.file))));
    EXPECT_FALSE(std::filesystem::exists(rig.File("HDRREC.DAT")));
    EXPECT_FALSE(rig.printer.Printed());
    if (*c.message != '\0') {
      EXPECT_EQ(result.started, (std::vector<std::string>{c.program, "RPTMENU"}));
      EXPECT_EQ(rig.console.LastMessage(), c.message);
    } else {
      EXPECT_EQ(result.started, std::vector<std::string>{c.program});
      EXPECT_EQ(rig.console.ScreenId(), "KWS29004");
    }
  }
}

}  // namespace
}  // namespace ft::test
