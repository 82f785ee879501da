// BACKREST: backs the five data files of the current year up to a set of
// diskettes and restores them from such a set. A restore reads every file
// of the set beside its name, rebuilds both indexes from the restored
// masters, already in order, with the name directory, and puts the five
// files, the two indexes, the directory and the end-of-data counters (and
// a blank control record where the folder has none, as the back-up holds
// no control record) in place in one journaled replacement, so that a
// restore abandoned, stopped by a fault or killed at any moment leaves the
// old set whole. The two index sorts are then requested as always: RECSORT
// starts this program again with the phase of the request, once for the
// name index and once to end.
#include "programs/backrest/backrest.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "console/keys.h"
#include "diskette/abandon.h"
#include "diskette/diskette_set.h"
#include "diskette/entry_variants.h"
#include "diskette/read.h"
#include "diskette/restored_set.h"
#include "diskette/run_state.h"
#include "diskette/screens.h"
#include "diskette/steps.h"
#include "diskette/write.h"
#include "form/entry.h"
#include "form/layout.h"
#include "form/prompts.h"
#include "programs/backrest/backrest_files.h"
#include "programs/backrest/layout.h"
#include "records/control.h"
#include "records/counters.h"
#include "records/department.h"
#include "records/files.h"
#include "records/format.h"
#include "records/indexes.h"
#include "records/master.h"
#include "records/name_directory.h"
#include "records/sort_request.h"
#include "records/sorted_indexes.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/record_file.h"
#include "storage/replace.h"

namespace ft {

namespace {

enum class Step { Menu, Drive, Date, Backup, Restore, SortNames, End };

constexpr const char* AsBefore = "THE DATA FILES ARE AS THEY WERE BEFORE THE RESTORE.";

// The files a restore puts in place: the five data files, the two indexes,
// the name directory and the counters, and the control record where the
// folder has none.
std::vector<std::string_view> RestoredFiles() {
  std::vector<std::string_view> names;
  for (const BackupFile& file : BackupFiles()) names.push_back(file.dataFile);
  names.push_back(CurrentSet.idIndex);
  names.push_back(CurrentSet.nameIndex);
  names.push_back(NameDirectoryFile);
  names.push_back(CurrentSet.counters);
  names.push_back(CurrentSet.control);
  return names;
}

enum class FileRead { Read, Again };

// The record counts of the five files read, by position in the file list.
using RecordCounts = std::array<std::int64_t, 5>;

class BackRest {
 public:
  explicit BackRest(Session& session)
      : session_(session), form_(session.console, /*disketteVariant=*/true), run_(session, form_) {
    run_.showFileHeading = [this] { ShowFileHeading(); };
  }

  HandOver Run();

 private:
  // Where the run starts: the menu, or the rest of the chain of sorts that
  // follows a restore.
  Step FirstStep();
  Step Menu();
  Step Drive();
  Step Date();
  Step Backup();
  // Restores the whole set and hands over to the sort of the ID index, or
  // leads to the step the restore goes on with when it was not finished.
  NextStep<Step> Restore();
  // Reads every file of the set beside its name: std::nullopt when all are
  // read, or the step the restore goes on with.
  std::optional<Step> ReadSet(RestoredSet& read, RecordCounts& counts);
  // Reads file k_ from its diskettes beside its data file: Read (its count
  // in run_.recordCount), Again after a wrong first diskette (the restore
  // starts again at the masters), or the step the restore goes on with.
  std::variant<FileRead, Step> ReadFromDiskettes(RestoredSet& read, const BackupFile& file);
  // Writes the indexes, the name directory and the counters of the
  // restored set beside their names, and the blank control record where the
  // folder has no control record; true when it wrote that.
  bool WriteIndexesAndCounters(RestoredSet& read, const RecordCounts& counts);
  void WriteIndexes(RestoredSet& read);
  // The sort of the name index, asked for when RECSORT has sorted the ID index.
  HandOver SortNames();
  void ShowFileHeading();
  // Leaves the restore: the files read so far go, and the screen says that
  // the data files are as they were.
  void AbandonRestore(RestoredSet& read);
  void AbandonBackup();

  Session& session_;
  Form form_;
  DisketteRun run_;
  int function_ = 0;  // 1 back-up, 2 restore; the menu field's previous value
  int k_ = 1;         // the position in the file list
  bool firstFile_ = false;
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
      {Step::Restore, [this] { return Restore(); }},  // the whole set from the diskettes
      {Step::SortNames, [this] { return SortNames(); }},          // after the sort of the ID index
      {Step::End, [this] { return ReturnToUtilityMenu(run_); }},  // back to the utilities menu
  };
  return RunSteps(FirstStep(), steps);
}

Step BackRest::FirstStep() {
  // What a restore stopped dead left beside the data files; a replacement
  // it had begun has been completed before this program started.
  RemoveLeftovers(session_.dir, BesideFiles(RestoredFiles()));
  // The request is consumed whatever it holds; only the two requests this
  // program writes after a restore lead on in the chain of sorts.
  const std::optional<SortRequest> request = ReadSortRequest(session_.dir);
  const std::optional<char> phase = CheckSortRequest(session_.dir);
  if (!phase || !request || request->NextProgram != "BACKREST") return Step::Menu;
  if (*phase == '1') return Step::SortNames;
  if (*phase == '2') return Step::End;
  return Step::Menu;
}

Step BackRest::Menu() {
  PaintScreen(form_, BackRestLayouts(), BackRestMenuScreen);
  for (;;) {
    float previous = static_cast<float>(function_);
    const float choice = EnterNumber(form_, {13, 30, 1, 1, 2}, previous);
    if (form_.EntryStatus == StatusF1) return Step::End;
    if (form_.EntryStatus >= StatusF2 || form_.EntryStatus == StatusMinus) continue;
    function_ = static_cast<int>(choice);
    // A folder without a department has nothing to back up, and measuring
    // and copying its files would make them here empty: the utilities menu
    // says that the folder holds none.
    if (function_ == 1 && CurrentDepartment(session_.dir) == DepartmentState::None) {
      return Step::End;
    }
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
  const DriveScreenSetup setup{.table = &BackRestLayouts(),
                               .layout = BackRestDriveScreen,
                               .title = function_ == 1 ? "BACK-UP" : "RESTORE",
                               .askCapacity = function_ == 1,
                               .helpLayout = BackRestHelpScreen,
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
    if (AskDate(run_, BackRestLayouts(), BackRestDateScreen) == DateEnd::F1) return Step::Menu;
    run_.setCount = WritingSet(run_.estimatedDiskettes);
  } else {
    PaintInsertPrompt(run_, BackRestLayouts(), BackRestDateScreen);
    run_.setCount = ReadingSet();
  }
  if (!WaitForDiskette(run_)) return Step::Menu;
  return function_ == 1 ? Step::Backup : Step::Restore;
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
  RestoredSet read(session_);
  RecordCounts counts{};
  std::optional<Step> next;
  bool titlesBlank = false;
  try {
    next = ReadSet(read, counts);
    if (!next) titlesBlank = WriteIndexesAndCounters(read, counts);
  } catch (FileFault& fault) {
    // Nothing was put in place: the files read so far go with the set, and
    // the fault that ends the run says that the data files are unchanged.
    fault.MarkDataUnchanged();
    throw;
  }
  if (next) return *next;
  read.PutInPlace();
  ShowAllFilesCopied(run_, 18, "ALL FILES SUCCESSFULLY RESTORED.  THANK YOU.",
                     titlesBlank ? BlankTitlesMessage : std::string_view());
  // The indexes are in order already; the sorts are asked for all the same,
  // the ID index first, and the second from the program started again.
  ClearForHandOver(form_.console);
  return HandOver{RequestSort(session_.dir, {"BACKREST", '1', std::string(CurrentSet.idIndex),
                                             static_cast<float>(IdIndexKind.length)})};
}

std::optional<Step> BackRest::ReadSet(RestoredSet& read, RecordCounts& counts) {
  k_ = 1;
  firstFile_ = true;
  run_.setCount = ReadingSet();
  while (k_ <= static_cast<int>(BackupFiles().size())) {
    const BackupFile& file = BackupFiles()[static_cast<std::size_t>(k_ - 1)];
    const std::variant<FileRead, Step> outcome = ReadFromDiskettes(read, file);
    if (const Step* next = std::get_if<Step>(&outcome)) return *next;
    if (std::get<FileRead>(outcome) == FileRead::Again) {
      // A wrong first diskette: the restore starts again at the masters,
      // from the set's first diskette.
      k_ = 1;
      firstFile_ = true;
      run_.setCount = ReadingSet();
      continue;
    }
    const std::int64_t count = run_.recordCount;
    ShowFileCopied(run_, 8, "RESTORE COMPLETE - CHECK RECORD COUNT AND PRESS 'ENTER' TO CONTINUE");
    form_.console.Clear();
    counts[static_cast<std::size_t>(k_ - 1)] = count;
    // The confirmation is asked for every file until the masters or the
    // detail have brought records: where the index sorts used to come.
    if ((file.dataFile == CurrentSet.master || file.dataFile == CurrentSet.detail) && count > 0) {
      firstFile_ = false;
    }
    ++k_;
  }
  k_ = static_cast<int>(BackupFiles().size());
  return std::nullopt;
}

std::variant<FileRead, Step> BackRest::ReadFromDiskettes(RestoredSet& read,
                                                         const BackupFile& file) {
  const DisketteFile onDiskette{BackupFileName(file.dataFile), file.recordLength};
  ShowCopyNotice(run_);
  std::optional<OpenedDiskette> opened;
  switch (OpenFirstDiskette(run_, onDiskette, firstFile_, opened)) {
    case FirstDiskette::Declined:
      // Declined once files have been read: the restore is given up before
      // the drive screen.
      if (!read.Empty()) AbandonRestore(read);
      return Step::Drive;
    case FirstDiskette::Abandoned:
      AbandonRestore(read);
      return Step::End;
    case FirstDiskette::Wrong:
      return FileRead::Again;
    case FirstDiskette::Accepted:
      break;
  }
  read.Take(file.dataFile);
  const ReadEnd end = ReadDisketteFile(run_, *opened, onDiskette, file.dataFile);
  opened.reset();
  if (end == ReadEnd::Abandoned) {
    AbandonRestore(read);
    return Step::End;
  }
  return FileRead::Read;
}

// The indexes are rebuilt from the restored masters, one entry per master,
// deleted ones included, and written in order, with the name directory
// built from the name index; the counters are those on the disk with
// counters 1 to 5 set to the record counts of the five files.
bool BackRest::WriteIndexesAndCounters(RestoredSet& read, const RecordCounts& counts) {
  ShowWaitNotice(form_);
  WriteIndexes(read);
  EndOfDataCounters counters;
  if (StateOf(session_.File(CurrentSet.counters)).kind == FileKind::File) {
    RecordFile old = RecordFile::Open(session_.File(CurrentSet.counters), CountersKind.length);
    counters = ReadCounters(old);
    old.Close();
  }
  for (std::size_t i = 0; i < counts.size(); ++i) {
    counters.counter[BackupFiles()[i].counter] = static_cast<float>(counts[i]);
  }
  RecordFile copy =
      CreateRecordFile(session_.File(read.Take(CurrentSet.counters)), CountersKind.length);
  WriteCounters(copy, counters);
  copy.Close();
  // The back-up holds no control record: a folder that has a whole one
  // keeps it as it is, one that has none gets the blank one.
  if (!LacksControlRecord(session_.File(CurrentSet.control))) return false;
  RecordFile control =
      CreateRecordFile(session_.File(read.Take(CurrentSet.control)), ControlKind.length);
  control.WriteRecord(1, BlankControlRecord());
  control.Close();
  return true;
}

void BackRest::WriteIndexes(RestoredSet& read) {
  RecordFile master =
      RecordFile::Open(session_.File(BesideName(CurrentSet.master)), MasterKind.length);
  IndexEntries entries;
  RecordTexts texts;
  for (std::int64_t n = 1; ReadRecordAt(master, MasterKind, n, texts) == 0; ++n) {
    const MasterRecord record = UnpackMaster(texts);
    entries.Add(record.IdNumber(), record.FighterName(), static_cast<int>(n));
  }
  master.Close();
  RecordFile idIndex =
      CreateRecordFile(session_.File(read.Take(CurrentSet.idIndex)), IdIndexKind.length);
  RecordFile nameIndex =
      CreateRecordFile(session_.File(read.Take(CurrentSet.nameIndex)), NameIndexKind.length);
  WriteSortedIndexes(idIndex, nameIndex, std::move(entries));
  idIndex.Close();
  RecordFile directory =
      CreateRecordFile(session_.File(read.Take(NameDirectoryFile)), NameDirectoryKind.length);
  WriteNameDirectory(directory, BuildNameDirectory(nameIndex));
  directory.Close();
  nameIndex.Close();
}

HandOver BackRest::SortNames() {
  ClearForHandOver(form_.console);
  return {RequestSort(session_.dir, {"BACKREST", '2', std::string(CurrentSet.nameIndex),
                                     static_cast<float>(NameIndexKind.length)})};
}

void BackRest::AbandonRestore(RestoredSet& read) {
  read.Discard();
  ShowAbandoned(run_, {"THE RESTORE WAS ABANDONED.", AsBefore});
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
