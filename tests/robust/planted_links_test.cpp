// A link planted at a name that a program writes beside its final name (a
// copy, a sorted file, the journal's scratch, a diskette file) is never
// written through: the file it leads to stays as it was, and the program
// leaves the same department as it does where no link was planted.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/diskette/diskette_support.h"
#include "tests/records/logged_changes.h"
#include "tools/sample/sample.h"

namespace ft {
namespace {

enum class Flow { YearEnd, Purge, BackUp, Restore, HistoryRestore };

const char* FlowName(Flow flow) {
  switch (flow) {
    case Flow::YearEnd:
      return "the year-end with the roll-over";
    case Flow::Purge:
      return "the purge with its sorts";
    case Flow::BackUp:
      return "the back-up";
    case Flow::Restore:
      return "the restore with its sorts";
    case Flow::HistoryRestore:
      return "the history restore";
  }
  return "";
}

// Every file of the data folder (the drive and shelf folders aside), by name.
std::map<std::string, std::string> DataFolder(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.is_directory()) continue;
    files[entry.path().filename().string()] = test::ReadFileBytes(entry.path());
  }
  // The log of changes without the times, which differ from run to run.
  if (files.count(std::string(ChangeLogFile))) {
    std::string logged;
    for (const std::string& line : test::LoggedChanges(dir)) logged += line + "\n";
    files[std::string(ChangeLogFile)] = logged;
  }
  return files;
}

std::map<std::string, std::string> Drive(const test::DisketteHarness& h) {
  return DataFolder(h.Dir() / "drives" / "A");
}

// The names whose bytes differ, or that only one side has.
std::vector<std::string> Differing(const std::map<std::string, std::string>& a,
                                   const std::map<std::string, std::string>& b) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : a) {
    const auto it = b.find(name);
    if (it == b.end() || it->second != bytes) names.push_back(name);
  }
  for (const auto& [name, bytes] : b) {
    if (!a.count(name)) names.push_back(name);
  }
  return names;
}

// One flow run on a harness: the answers to its screens, the plant made at
// the first screen that shows plantAt (empty: before the run).
class FlowRun {
 public:
  FlowRun(test::DisketteHarness& h, std::string plantAt, const std::function<void()>& plant)
      : h_(h), plantAt_(std::move(plantAt)), plant_(plant) {}

  // Makes the department (and the diskettes the flow reads), then runs the
  // flow.
  void Run(Flow flow) {
    MakeDepartment(flow);
    switch (flow) {
      case Flow::YearEnd:
        PlantBeforeTheRun();
        YearEnd("Y");
        Start("YEAREND");
        break;
      case Flow::Purge:
        PlantBeforeTheRun();
        Answer("DELETE (Y/N)", "Y");
        Start("PURGEDEL");
        break;
      case Flow::BackUp:
        PlantBeforeTheRun();
        BackUp();
        Start("BACKREST");
        break;
      case Flow::Restore:
        BackUp();
        Start("BACKREST");
        PlantBeforeTheRun();
        Restore("2A{ENTER}{ENTER}");
        Start("BACKREST");
        break;
      case Flow::HistoryRestore:
        HistoryRestore();
        break;
    }
    EXPECT_TRUE(plantAt_.empty() || planted_) << FlowName(flow) << ": never showed " << plantAt_;
  }

 private:
  void MakeDepartment(Flow flow) {
    SampleOptions options;
    options.fighters = 9;
    options.deleted = flow == Flow::Purge ? 2 : 0;
    options.seed = 5;
    options.history = flow == Flow::HistoryRestore;
    MakeSampleDepartment(h_.Dir(), options);
  }
  void PlantBeforeTheRun() {
    if (plantAt_.empty()) plant_();
  }
  void Answer(const std::string& text, const std::string& keys) {
    h_.user.On(text, [this, text, keys] {
      if (text == plantAt_ && !planted_) {
        planted_ = true;
        plant_();
      }
      return keys;
    });
  }
  void Start(const char* program) {
    h_.user.Start();
    const RunResult result = h_.Run(program);
    // Every flow ends at the utilities menu, where the keys run out.
    EXPECT_EQ(result.exitStatus, 3) << program << ": " << result.message;
    EXPECT_EQ(result.started.back(), "UTILMENU") << program;
  }
  void BackUp() {
    h_.console.AddKeys("1A1200{ENTER}{ENTER}120586Y{ENTER}");
    Answer("BACK-UP COMPLETE - LOG RECORD COUNT", "{ENTER}");
    Answer("ALL FILES SUCCESSFULLY BACKED UP.", "{ENTER}");
  }
  void YearEnd(const char* transfer) {
    h_.console.AddKeys("{ENTER}A1200{ENTER}{ENTER}063089Y{ENTER}");
    Answer("TRANSFER FILES? (Y/N)", transfer);
    Answer("ALL FILES SUCCESSFULLY COPIED.", "{ENTER}");
  }
  void Restore(const char* keys) {
    h_.console.AddKeys(keys);
    Answer("IS THIS THE CORRECT DISKETTE? (Y/N)", "Y");
    Answer("RESTORE COMPLETE - CHECK RECORD COUNT", "{ENTER}");
    Answer("ALL FILES SUCCESSFULLY RESTORED.", "{ENTER}");
  }
  // A history set written by the year-end, then restored over a history set
  // that lacks some of its files.
  void HistoryRestore() {
    YearEnd("N");
    Start("YEAREND");
    for (const char* name : {"HST28001.DAT", "HST28002.DAT", "EODH28.DAT"}) {
      std::filesystem::remove(h_.File(name));
    }
    PlantBeforeTheRun();
    Restore("A{ENTER}{ENTER}");
    Start("HISTREST");
  }

  test::DisketteHarness& h_;
  std::string plantAt_;
  const std::function<void()>& plant_;
  bool planted_ = false;
};

void RunFlow(test::DisketteHarness& h, Flow flow, const std::string& plantAt,
             const std::function<void()>& plant) {
  FlowRun(h, plantAt, plant).Run(flow);
}

TEST(PlantedLinks, ALinkAtABesideNameIsNeverWrittenThrough) {
  const struct {
    Flow flow;
    const char* name;
    bool onDrive;         // the name is a diskette file in drive A's folder
    const char* plantAt;  // planted when the screen shows this (after any clean-up); "" before
  } cases[] = {
      {Flow::YearEnd, "KWR28002.DAT.NEW", false, "TRANSFER FILES? (Y/N)"},
      {Flow::YearEnd, "KWR28005.DAT.NEW", false, "TRANSFER FILES? (Y/N)"},
      {Flow::YearEnd, "REPLACE.JN$", false, "TRANSFER FILES? (Y/N)"},
      {Flow::YearEnd, "HST28001.DAT", true, ""},
      {Flow::YearEnd, "HST28002.DAT", true, ""},
      {Flow::YearEnd, "EODH28.DAT", true, ""},
      {Flow::Purge, "KWR28001.TMP", false, "DELETE (Y/N)"},
      {Flow::Purge, "KWR28002.TMP", false, "DELETE (Y/N)"},
      {Flow::Purge, "KWR28003.TMP", false, "DELETE (Y/N)"},
      {Flow::Purge, "KWR28005.TMP", false, "DELETE (Y/N)"},
      {Flow::Purge, "TMP28001.IDX", false, "DELETE (Y/N)"},
      {Flow::Purge, "TMP28001.ADX", false, "DELETE (Y/N)"},
      {Flow::Purge, "EOD28.TMP", false, "DELETE (Y/N)"},
      {Flow::Purge, "ALF28001.DAT.NEW", false, "DELETE (Y/N)"},
      {Flow::Purge, "REPLACE.JN$", false, "DELETE (Y/N)"},
      {Flow::Purge, "KWSORT.TMP", false, ""},
      {Flow::Purge, "ALF28001.TMP", false, ""},
      {Flow::BackUp, "KWR28001.BUP", true, ""},
      {Flow::BackUp, "KWR28002.BUP", true, ""},
      {Flow::Restore, "KWR28001.DAT.NEW", false, "IS THIS THE CORRECT DISKETTE? (Y/N)"},
      {Flow::Restore, "KWR28002.DAT.NEW", false, "IS THIS THE CORRECT DISKETTE? (Y/N)"},
      {Flow::Restore, "KWR28001.IDX.NEW", false, "IS THIS THE CORRECT DISKETTE? (Y/N)"},
      {Flow::Restore, "KWR28001.ADX.NEW", false, "IS THIS THE CORRECT DISKETTE? (Y/N)"},
      {Flow::Restore, "EOD28.DAT.NEW", false, "IS THIS THE CORRECT DISKETTE? (Y/N)"},
      {Flow::Restore, "ALF28001.DAT.NEW", false, "IS THIS THE CORRECT DISKETTE? (Y/N)"},
      {Flow::Restore, "REPLACE.JN$", false, "IS THIS THE CORRECT DISKETTE? (Y/N)"},
      {Flow::Restore, "KWSORT.TMP", false, ""},
      {Flow::HistoryRestore, "HST28001.DAT.NEW", false, "IS THIS THE CORRECT DISKETTE? (Y/N)"},
      {Flow::HistoryRestore, "HST28002.DAT.NEW", false, "IS THIS THE CORRECT DISKETTE? (Y/N)"},
      {Flow::HistoryRestore, "EODH28.DAT.NEW", false, "IS THIS THE CORRECT DISKETTE? (Y/N)"},
      {Flow::HistoryRestore, "REPLACE.JN$", false, "IS THIS THE CORRECT DISKETTE? (Y/N)"},
  };
  // What each flow leaves where no link was planted.
  std::map<Flow, std::pair<std::map<std::string, std::string>, std::map<std::string, std::string>>>
      expected;
  for (const auto& c : cases) {
    if (expected.count(c.flow)) continue;
    test::DisketteHarness h;
    RunFlow(h, c.flow, "", [] {});
    expected[c.flow] = {DataFolder(h.Dir()), Drive(h)};
  }
  for (const auto& c : cases) {
    const std::string what = std::string(FlowName(c.flow)) + ", a link at " + c.name;
    test::DisketteHarness h;
    test::TempDir outside;
    const std::filesystem::path victim = outside.path() / "victim";
    test::WriteFileBytes(victim, "outside, untouched");
    const std::filesystem::path at = (c.onDrive ? h.Dir() / "drives" / "A" : h.Dir()) / c.name;
    RunFlow(h, c.flow, c.plantAt, [&] { std::filesystem::create_symlink(victim, at); });
    EXPECT_TRUE(test::ReadFileBytes(victim) == "outside, untouched")
        << what << ": the file it leads to was written";
    EXPECT_FALSE(std::filesystem::is_symlink(at)) << what;
    EXPECT_EQ(Differing(DataFolder(h.Dir()), expected[c.flow].first), std::vector<std::string>{})
        << what;
    EXPECT_EQ(Differing(Drive(h), expected[c.flow].second), std::vector<std::string>{}) << what;
  }
}

}  // namespace
}  // namespace ft
