// BACKREST: backs the five data files of the current year up to a set of
// diskettes and restores them from such a set. A restore with masters and
// detail spans three program runs: after the master file the ID index is
// rebuilt and sorted, after the detail file the name index; RECSORT starts
// this program again with the phase of the request, and the drive letter
// comes back in "DRVNAM.$$$". The set as it stood before the restore is
// kept until the restore ends, so that a restore abandoned at any of its
// waits leaves the old set.
#include "programs/backrest/backrest.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "console/keys.h"
#include "diskette/abandon.h"
#include "diskette/diskette_set.h"
#include "diskette/drive_handoff.h"
#include "diskette/entry_variants.h"
#include "diskette/read.h"
#include "diskette/run_state.h"
#include "diskette/screens.h"
#include "diskette/steps.h"
#include "diskette/write.h"
#include "form/entry.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "programs/backrest/backrest_files.h"
#include "programs/backrest/kept_set.h"
#include "records/counters.h"
#include "records/files.h"
#include "records/format.h"
#include "records/indexes.h"
#include "records/sort_request.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/record_file.h"
#include "storage/replace.h"

namespace ft {

namespace {

constexpr int MenuScreen = 1;
constexpr int DriveScreen = 2;
constexpr int DateScreen = 3;
constexpr int HelpScreen = 4;

const LayoutTable& Layouts() {
  static const LayoutTable table = {
      {1,
       {{1, 1, "KWS30011"},
        {1, 28, "BACKUP/RESTORE DATA FILES"},
        {1, 71, "F1 = MENU"},
        {8, 30, "1 - BACK-UP DATA FILES"},
        {10, 30, "2 - RESTORE DATA FILES"},
        {13, 30, "_ - SELECT FUNCTION"}}},
      DriveScreenLayout("KWS30012"),
      DateScreenLayout("KWS30013"),
      FormatHelpScreenLayout("KWS30014"),
  };
  return table;
}

enum class Step { Menu, Drive, Date, Backup, Restore, End };

// How far the old data set is safe while a restore runs.
enum class OldSet {
  Untouched,  // nothing has been restored yet in this restore
  Kept,       // the old set is kept (KeepDataSet) and can be put back
  Lost,       // resumed after the sort with no kept set: files restored in
              // the runs before stay as they are
};

class BackRest {
 public:
  explicit BackRest(Session& session)
      : session_(session), form_(session.console, /*disketteVariant=*/true), run_(session, form_) {
    run_.showFileHeading = [this] { ShowFileHeading(); };
  }

  HandOver Run();

 private:
  // Where the run starts: the menu, or the restore again after a sort.
  Step FirstStep();
  Step Menu();
  Step Drive();
  Step Date();
  Step Backup();
  // Restores file k_ and leads to the next step: Step::Restore again for
  // the next file (or, after a wrong first diskette, for the first), or
  // the hand-over to the sort when one is due.
  NextStep<Step> Restore();
  // Reads the file from its diskettes into its data file: the record count,
  // or the step the restore goes on with when the file is not read.
  std::variant<std::int64_t, Step> ReadFromDiskettes(const BackupFile& file);
  // Hands the drive and the index over to the sort, which starts this
  // program again in the phase given.
  HandOver SortAfterRestore(char phase, std::string_view index, int recordLength);
  void ShowFileHeading();
  void SetCounter(std::size_t slot, std::int64_t count);
  void RebuildIndex(std::string_view name, const RecordKind& kind,
                    std::string (*entry)(std::string_view master, int n));
  void RebuildIdIndex();
  void RebuildNameIndex();
  void MissingDriveHandOff();
  // Leaves the restore: the old set is put back where it was kept, and the
  // screen says what became of the files.
  void AbandonRestore();
  void AbandonBackup();

  Session& session_;
  Form form_;
  DisketteRun run_;
  int function_ = 0;  // 1 back-up, 2 restore; the menu field's previous value
  int k_ = 1;         // the position in the file list
  bool firstFile_ = false;
  OldSet oldSet_ = OldSet::Untouched;
};

void BackRest::ShowFileHeading() {
  Console& console = form_.console;
  WriteAt(console, 6, 33, function_ == 1 ? "FILE BACK-UP FOR" : "FILE RESTORE FOR");
  const std::string_view title = BackupFiles()[static_cast<std::size_t>(k_ - 1)].title;
  WriteAt(console, 8, 21 + (40 - static_cast<int>(title.size())) / 2, title);
}

HandOver BackRest::Run() {
  DefineFunctionKeys();
  form_.console.Clear();
  const std::vector<StepHandler<Step>> steps{
      {Step::Menu, [this] { return Menu(); }},        // back-up or restore
      {Step::Drive, [this] { return Drive(); }},      // the drive, and the capacity for a back-up
      {Step::Date, [this] { return Date(); }},        // the date, and the first diskette
      {Step::Backup, [this] { return Backup(); }},    // the five files to diskettes
      {Step::Restore, [this] { return Restore(); }},  // from the diskettes, again after each sort
      {Step::End, [this] { return ReturnToUtilityMenu(run_); }},  // back to the utilities menu
  };
  return RunSteps(FirstStep(), steps);
}

Step BackRest::FirstStep() {
  // The request is consumed whatever it holds; only the two requests this
  // program writes during a restore bring it back into the restore.
  const std::optional<SortRequest> request = ReadSortRequest(session_.dir);
  const std::optional<char> phase = CheckSortRequest(session_.dir);
  if (!phase || !request || request->NextProgram != "BACKREST" ||
      (*phase != '1' && *phase != '2')) {
    return Step::Menu;
  }
  function_ = 2;
  k_ = *phase - '0' + 1;
  const std::optional<DriveLetter> drive = TakeDriveHandOff(session_);
  if (!drive) {
    MissingDriveHandOff();
    return Step::End;
  }
  run_.drive = *drive;
  run_.workName = "RESTORE";
  oldSet_ = HasKeptSet(session_) ? OldSet::Kept : OldSet::Lost;
  return Step::Restore;
}

Step BackRest::Menu() {
  PaintScreen(form_, Layouts(), MenuScreen);
  for (;;) {
    float previous = static_cast<float>(function_);
    const float choice = EnterNumber(form_, {13, 30, 1, 1, 2}, previous);
    if (form_.EntryStatus == StatusF1) return Step::End;
    if (form_.EntryStatus >= StatusF2 || form_.EntryStatus == StatusMinus) continue;
    function_ = static_cast<int>(choice);
    return Step::Drive;
  }
}

Step BackRest::Drive() {
  static const std::vector<SourceFile> sources = [] {
    std::vector<SourceFile> files;
    for (const BackupFile& file : BackupFiles())
      files.push_back({file.dataFile, file.recordLength});
    return files;
  }();
  const DriveScreenSetup setup{.table = &Layouts(),
                               .layout = DriveScreen,
                               .title = function_ == 1 ? "BACK-UP" : "RESTORE",
                               .askCapacity = function_ == 1,
                               .helpLayout = HelpScreen,
                               .estimateFiles = sources,
                               .estimateLine = "TO DO THIS BACKUP"};
  switch (RunDriveScreen(run_, setup)) {
    case DriveScreenEnd::F1:
      return Step::Menu;
    case DriveScreenEnd::Abandon:
      return Step::End;
    case DriveScreenEnd::Done:
      break;
  }
  return Step::Date;
}

Step BackRest::Date() {
  if (function_ == 1) {
    if (AskDate(run_, Layouts(), DateScreen) == DateEnd::F1) return Step::Menu;
  } else {
    PaintInsertPrompt(run_, Layouts(), DateScreen);
  }
  if (!WaitForDiskette(run_)) return Step::Menu;
  if (function_ == 1) return Step::Backup;
  k_ = 1;
  firstFile_ = true;
  return Step::Restore;
}

Step BackRest::Backup() {
  run_.workName = "BACK-UP";
  for (k_ = 1; k_ <= static_cast<int>(BackupFiles().size()); ++k_) {
    const BackupFile& file = BackupFiles()[static_cast<std::size_t>(k_ - 1)];
    ShowCopyNotice(run_);
    if (WriteDisketteFile(run_, file.dataFile, file.recordLength, BackupFileName(file.dataFile)) ==
        WriteEnd::Abandoned) {
      AbandonBackup();
      return Step::End;
    }
    ShowFileCopied(run_, 9, "BACK-UP COMPLETE - LOG RECORD COUNT AND PRESS 'ENTER' TO CONTINUE");
  }
  k_ = static_cast<int>(BackupFiles().size());
  ShowAllFilesCopied(run_, 18, "ALL FILES SUCCESSFULLY BACKED UP.  THANK YOU.");
  return Step::End;
}

NextStep<Step> BackRest::Restore() {
  run_.workName = "RESTORE";
  const BackupFile& file = BackupFiles()[static_cast<std::size_t>(k_ - 1)];
  const std::variant<std::int64_t, Step> read = ReadFromDiskettes(file);
  if (const Step* next = std::get_if<Step>(&read)) return *next;
  const std::int64_t count = std::get<std::int64_t>(read);

  ShowFileCopied(run_, 8, "RESTORE COMPLETE - CHECK RECORD COUNT AND PRESS 'ENTER' TO CONTINUE");
  form_.console.Clear();
  SetCounter(file.counter, count);

  // A master or detail file with records has its index rebuilt and sorted;
  // the sort starts this program again with the file after it.
  if (file.dataFile == CurrentSet.master && count > 0) {
    RebuildIdIndex();
    return SortAfterRestore('1', CurrentSet.idIndex, IdIndexKind.length);
  }
  if (file.dataFile == CurrentSet.detail && count > 0) {
    RebuildNameIndex();
    return SortAfterRestore('2', CurrentSet.nameIndex, NameIndexKind.length);
  }
  if (k_ < static_cast<int>(BackupFiles().size())) {
    ++k_;
    return Step::Restore;
  }
  // The whole set is in: the old one is no longer needed.
  DropKeptSet(session_);
  oldSet_ = OldSet::Untouched;
  ShowAllFilesCopied(run_, 18, "ALL FILES SUCCESSFULLY RESTORED.  THANK YOU.");
  return Step::End;
}

std::variant<std::int64_t, Step> BackRest::ReadFromDiskettes(const BackupFile& file) {
  const DisketteFile onDiskette{BackupFileName(file.dataFile), file.recordLength};
  ShowCopyNotice(run_);
  std::optional<OpenedDiskette> opened;
  switch (OpenFirstDiskette(run_, onDiskette, firstFile_, opened)) {
    case FirstDiskette::Declined:
      // Declined once files have been restored: the restore is given up,
      // and the old set comes back before the drive screen.
      if (oldSet_ == OldSet::Kept) AbandonRestore();
      return Step::Drive;
    case FirstDiskette::Abandoned:
      AbandonRestore();
      return Step::End;
    case FirstDiskette::Wrong:
      k_ = 1;
      firstFile_ = true;
      return Step::Restore;
    case FirstDiskette::Accepted:
      break;
  }
  if (oldSet_ == OldSet::Untouched) {
    KeepDataSet(session_);
    oldSet_ = OldSet::Kept;
  }
  const ReadEnd end = ReadDisketteFile(run_, *opened, onDiskette, file.dataFile);
  opened.reset();
  if (end == ReadEnd::Abandoned) {
    AbandonRestore();
    return Step::End;
  }
  return run_.recordCount;
}

HandOver BackRest::SortAfterRestore(char phase, std::string_view index, int recordLength) {
  WriteDriveHandOff(session_, run_.drive);
  return {RequestSort(session_.dir,
                      {"BACKREST", phase, std::string(index), static_cast<float>(recordLength)})};
}

void BackRest::SetCounter(std::size_t slot, std::int64_t count) {
  RecordFile file = RecordFile::Open(session_.File(CurrentSet.counters), CountersKind.length);
  EndOfDataCounters counters = ReadCounters(file);
  counters.counter[slot] = static_cast<float>(count);
  WriteCounters(file, counters);
  file.Close();
}

// The index entries are written in master order, one per master, deleted
// ones included; the sort puts them in order. The new index is written
// beside the old one and renamed into place.
void BackRest::RebuildIndex(std::string_view name, const RecordKind& kind,
                            std::string (*entry)(std::string_view master, int n)) {
  ShowWaitNotice(form_);
  RecordFile master = RecordFile::Open(session_.File(CurrentSet.master), MasterKind.length);
  const std::string beside = BesideName(name);
  RecordFile index = CreateRecordFile(session_.File(beside), kind.length);
  RecordTexts texts;
  for (std::int64_t n = 1; ReadRecordAt(master, MasterKind, n, texts) == 0; ++n) {
    WriteRecordAt(index, kind, n, {{entry(texts.chunks[0], static_cast<int>(n))}});
  }
  index.Close();
  master.Close();
  ReplaceFiles(session_.dir, {{beside, std::string(name)}});
}

void BackRest::RebuildIdIndex() {
  RebuildIndex(CurrentSet.idIndex, IdIndexKind, [](std::string_view text, int n) {
    return PackIdIndexEntry({IdKey(NumberFromText(text.substr(0, 5))), n});
  });
}

void BackRest::RebuildNameIndex() {
  RebuildIndex(CurrentSet.nameIndex, NameIndexKind, [](std::string_view text, int n) {
    const float id = NumberFromText(text.substr(0, 5));
    return PackNameIndexEntry({std::string(text.substr(5, 20)), IdKey(id), n});
  });
}

void BackRest::MissingDriveHandOff() {
  Console& console = form_.console;
  console.Clear();
  WriteAt(console, 10, 17, "THE RESTORE CANNOT GO ON AFTER THE SORT: THE DRIVE");
  WriteAt(console, 11, 17, "HAND-OFF FILE DRVNAM.$$$ IS MISSING OR DAMAGED.");
  WriteAt(console, 13, 17, "PLEASE RESTORE THE DATA FILES AGAIN FROM THE FIRST");
  WriteAt(console, 14, 17, "BACK-UP DISKETTE.");
  WriteAt(console, 17, 29, "PRESS ENTER TO CONTINUE");
  WaitForEnter(form_);
}

void BackRest::AbandonRestore() {
  bool asBefore = oldSet_ == OldSet::Untouched;
  if (oldSet_ == OldSet::Kept) asBefore = PutKeptSetBack(session_);
  oldSet_ = OldSet::Untouched;
  if (asBefore) {
    ShowAbandoned(run_, {"THE RESTORE WAS ABANDONED.",
                         "THE DATA FILES ARE AS THEY WERE BEFORE THE RESTORE."});
  } else {
    ShowAbandoned(
        run_, {"THE RESTORE WAS ABANDONED.", "THE FILES RESTORED BEFORE THE SORT STAY RESTORED;",
               "THE FILE BEING READ AND THOSE AFTER IT ARE AS THEY WERE."});
  }
}

void BackRest::AbandonBackup() {
  std::vector<std::string> lines{"THE BACK-UP WAS ABANDONED - THE DATA FILES ARE UNCHANGED.",
                                 "THE DISKETTES WRITTEN SO FAR DO NOT HOLD A COMPLETE BACK-UP."};
  if (run_.removedOnAbandon > 0) {
    lines.push_back("ITS FILES WERE REMOVED FROM THE DISKETTE IN THE DRIVE.");
  }
  ShowAbandoned(run_, lines);
}

}  // namespace

HandOver RunBackRest(Session& session) {
  BackRest program(session);
  return program.Run();
}

}  // namespace ft
