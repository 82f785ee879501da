// YEAREND: closes a training year. It writes the whole current file set,
// indexes and end-of-data counters included, to a set of history diskettes
// under the history names, and then, when the user confirms, rolls the
// detail and pay-rate files over to the new year.
#include "programs/yearend/yearend.h"

#include <array>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "console/keys.h"
#include "diskette/abandon.h"
#include "diskette/diskette_set.h"
#include "diskette/entry_variants.h"
#include "diskette/run_state.h"
#include "diskette/screens.h"
#include "diskette/steps.h"
#include "diskette/write.h"
#include "form/entry.h"
#include "form/layout.h"
#include "programs/yearend/layout.h"
#include "programs/yearend/rollover.h"
#include "records/control.h"
#include "records/department.h"
#include "records/files.h"
#include "storage/fault.h"
#include "storage/record_file.h"
#include "storage/replace.h"

namespace ft {

namespace {

// The files of the current set that the parts name, as the diskette steps take them.
template <std::size_t N>
constexpr std::array<SourceFile, N> SourceFiles(const std::array<SetPart, N>& parts) {
  std::array<SourceFile, N> list{};
  const auto files = FilesOf(CurrentSet, parts);
  for (std::size_t i = 0; i < N; ++i) list[i] = {files[i].name, files[i].recordLength};
  return list;
}

// The history list, in writing order.
constexpr std::array<SourceFile, 8> HistoryList = SourceFiles(HistoryTransferOrder);

// What the estimate measures.
const std::vector<SourceFile>& EstimatedFiles() {
  static constexpr auto Estimated = SourceFiles<9>(
      {SetPart::Counters, SetPart::Master, SetPart::IdIndex, SetPart::Detail, SetPart::Summary,
       SetPart::Custom, SetPart::Rates, SetPart::Control, SetPart::NameIndex});
  static const std::vector<SourceFile> files(Estimated.begin(), Estimated.end());
  return files;
}

constexpr std::string_view CountersOnDiskette = HistorySet.counters;

// In running order. Each handler returns the step to run next, so Date can go back to Drive, and
// End is reached from Drive, Copy or Transfer.
enum class Step { Drive, Date, Copy, Transfer, End };

class YearEnd {
 public:
  explicit YearEnd(Session& session)
      : session_(session), form_(session.console, /*disketteVariant=*/true), run_(session, form_) {
    run_.workName = "HISTORY TRANSFER";
  }

  HandOver Run();

 private:
  bool Warning();
  Step Drive();
  Step Date();
  Step Copy();
  // Writes one file of the history list to the diskettes.
  WriteEnd CopyToDiskettes(const SourceFile& file);
  bool CopyCounters();
  void Abandoned();
  Step Transfer();

  Session& session_;
  // Declared before run_, which is constructed from it: members are built in the order of
  // declaration, not in that of the initialiser list.
  Form form_;
  DisketteRun run_;
};

HandOver YearEnd::Run() {
  DefineFunctionKeys();
  // Without a department there is no year to close, and copying would make
  // its files empty here and write them out as a history set: the
  // utilities menu says that the folder holds none.
  if (CurrentDepartment(session_.dir) == DepartmentState::None) {
    return ReturnToUtilityMenu(run_);
  }
  // What a roll-over stopped before its replacement left beside the files.
  RemoveLeftovers(session_.dir, RollOverNewFiles());
  if (!Warning()) return ReturnToUtilityMenu(run_);
  const std::vector<StepHandler<Step>> steps{
      {Step::Drive, [this] { return Drive(); }},        // the drive and the capacity
      {Step::Date, [this] { return Date(); }},          // the date, and the first diskette
      {Step::Copy, [this] { return Copy(); }},          // the history set to diskettes
      {Step::Transfer, [this] { return Transfer(); }},  // the roll-over, when confirmed
      {Step::End, [this] { return ReturnToUtilityMenu(run_); }},  // back to the utilities menu
  };
  return RunSteps(Step::Drive, steps);
}

// Gives true for Enter on an empty field and false for F1. Any other key, or Enter behind a typed
// character, asks again.
bool YearEnd::Warning() {
  Console& console = form_.console;
  console.Clear();
  console.PlaceCursor(1, 1, Cursor::Hidden);
  WriteAt(console, 1, 1, "KWS03002");
  WriteAt(console, 1, 28, "TRANSFER FILES AT YEAR-END");
  WriteAt(console, 6, 13, "CAUTION -- This function copies your current year training");
  WriteAt(console, 8, 13, "detail to diskette and then transfers the current year files");
  WriteAt(console, 10, 13, "to the prior year.  Once this transfer has been made, only");
  WriteAt(console, 12, 13, "reports numbered 19-26 can be run by restoring the history");
  WriteAt(console, 14, 13, "diskette to hard disk.  Any reports numbered 1-18 should be");
  WriteAt(console, 16, 13, "run at this time if current year files are required.");
  WriteAt(console, 19, 21, "Press 'ENTER' to continue     'F1' to abort");
  for (;;) {
    std::string previous;
    const std::string text = EnterHidden(form_, 23, 1, 1, previous);
    if (form_.EntryStatus == StatusF1) return false;
    if (form_.EntryStatus == StatusEnter && text.empty()) return true;
  }
}

Step YearEnd::Drive() {
  const DriveScreenSetup setup{.table = &YearEndLayouts(),
                               .layout = YearEndDriveScreen,
                               .title = "CREATE HISTORY DISKETTE",
                               .askCapacity = true,
                               .helpLayout = YearEndHelpScreen,
                               .estimateFiles = EstimatedFiles(),
                               .estimateLine = "TO DO THIS HISTORY TRANSFER"};
  switch (RunDriveScreen(run_, setup)) {
    case DriveScreenEnd::F1:
    case DriveScreenEnd::Abandon:
      return Step::End;
    case DriveScreenEnd::Done:
      break;
  }
  return Step::Date;
}

Step YearEnd::Date() {
  if (AskDate(run_, YearEndLayouts(), YearEndDateScreen) == DateEnd::F1) return Step::Drive;
  run_.setCount = WritingSet(run_.estimatedDiskettes);
  if (!WaitForDiskette(run_)) return Step::Drive;
  return Step::Copy;
}

Step YearEnd::Copy() {
  for (const SourceFile& file : HistoryList) {
    ShowCopyNotice(run_);
    if (CopyToDiskettes(file) == WriteEnd::Abandoned) {
      Abandoned();
      return Step::End;
    }
  }
  if (!CopyCounters()) {
    Abandoned();
    return Step::End;
  }
  ShowAllFilesCopied(run_, 21, "ALL FILES SUCCESSFULLY COPIED.  THANK YOU.");
  return Step::Transfer;
}

// A department without a control record (none, or one cut short) gets the
// blank one on the diskettes, so that the history set has its titles
// record; the disk is left as it is.
WriteEnd YearEnd::CopyToDiskettes(const SourceFile& file) {
  const std::string name = HistoryFileName(file.name);
  if (file.name != CurrentSet.control || !LacksControlRecord(session_.File(file.name))) {
    return WriteDisketteFile(run_, file.name, file.recordLength, name);
  }
  const DisketteSource blank{
      1, [](std::int64_t, std::string& record) { record = BlankControlRecord(); }};
  return WriteDisketteRecords(run_, blank, file.recordLength, name);
}

// The history set was given up before the transfer question: the current
// year's files are as they were.
void YearEnd::Abandoned() {
  std::vector<std::string> lines{
      "THE HISTORY TRANSFER WAS ABANDONED - NO FILE WAS TRANSFERRED.",
      "THE DISKETTES WRITTEN SO FAR DO NOT HOLD A COMPLETE HISTORY SET."};
  // The extra line appears only when files were really removed, so the message does not claim a
  // clean-up that did not happen.
  if (run_.removedOnAbandon > 0) {
    lines.push_back("ITS FILES WERE REMOVED FROM THE DISKETTE IN THE DRIVE.");
  }
  ShowAbandoned(run_, lines);
}

bool YearEnd::CopyCounters() {
  // The last argument is the history name of the file Copy wrote just before, now that of
  // KWR28000.DAT. It is taken from the end of HistoryList, so it follows when the list is
  // reordered.
  return WriteSingleRecordFile(run_, CurrentSet.counters, CountersLength, CountersOnDiskette,
                               HistoryFileName(HistoryList.back().name)) == WriteEnd::Written;
}

// Asks whether to roll over and does so on Y. F1 and N both leave with the history set written and
// the current files unchanged.
Step YearEnd::Transfer() {
  Console& console = form_.console;
  std::string answer;
  for (;;) {
    // The text is 23 characters from column 29, which puts its underscore at column 51, where the
    // answer is entered. Change one and the other must follow.
    WriteAt(console, 16, 29, "TRANSFER FILES? (Y/N) _");
    std::string previous;
    answer = EnterText(form_, 16, 51, 1, previous);
    if (form_.EntryStatus == StatusF1) return Step::End;
    if (form_.EntryStatus != StatusEnter) continue;
    // Any other answer, an empty one included, draws the question again.
    if (answer == "Y" || answer == "N") break;
  }
  if (answer == "N") return Step::End;
  console.PlaceCursor(1, 1, Cursor::Hidden);
  WriteAt(console, 18, 36, "PLEASE WAIT");
  // Brings the notice to the screen before the roll-over, which is handed the session alone and
  // not this form.
  console.Refresh();
  RollOverYear(session_);
  return Step::End;
}

}  // namespace

HandOver RunYearEnd(Session& session) {
  YearEnd program(session);
  return program.Run();
}

}  // namespace ft
