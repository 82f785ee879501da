// HISTREST: copies a history diskette set written by the year-end transfer
// back to the disk, to the history files the reports read. The files keep
// their history names; nothing is rebuilt or sorted. Every file is read
// beside its name, and the whole set is put in place together once the
// last one has been read, so that a restore abandoned, stopped by a fault
// or killed on the way leaves the old history set. A set whose control
// record is missing gets the blank one.
#include "programs/histrest/histrest.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "diskette/abandon.h"
#include "diskette/diskette_set.h"
#include "diskette/entry_variants.h"
#include "diskette/read.h"
#include "diskette/reader.h"
#include "diskette/restored_set.h"
#include "diskette/run_state.h"
#include "diskette/screens.h"
#include "diskette/steps.h"
#include "form/layout.h"
#include "programs/histrest/layout.h"
#include "records/control.h"
#include "records/department.h"
#include "records/files.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/record_file.h"
#include "storage/replace.h"

namespace ft {

namespace {

// The restore list, in reading order: the name on the diskette and on the
// disk, and the record length.
const std::array<DisketteFile, 8>& RestoreList() {
  static const std::array<DisketteFile, 8> files = [] {
    std::array<DisketteFile, 8> list;
    const auto history = FilesOf(HistorySet, HistoryTransferOrder);
    for (std::size_t i = 0; i < list.size(); ++i) {
      list[i] = {std::string(history[i].name), history[i].recordLength};
    }
    return list;
  }();
  return files;
}

enum class Step { Drive, Date, Restore, End };

constexpr const char* AsBefore = "THE HISTORY FILES ARE AS THEY WERE BEFORE THE RESTORE.";

// The files the restore puts in place.
std::vector<std::string_view> RestoredFiles() {
  std::vector<std::string_view> names;
  for (const DisketteFile& file : RestoreList()) names.push_back(file.name);
  names.push_back(HistorySet.counters);
  return names;
}

class HistRest {
 public:
  explicit HistRest(Session& session)
      : session_(session), form_(session.console, /*disketteVariant=*/true), run_(session, form_) {
    run_.showTypedAtWrongDiskette = true;
    run_.workName = "RESTORE";
  }

  HandOver Run();

 private:
  Step Drive();
  Step Date();
  Step Restore();
  // Reads the whole set beside its names: the step that follows, or
  // std::nullopt when every file is read and the set can go in place.
  std::optional<Step> ReadSet(RestoredSet& read);
  bool CopyCounters(RestoredSet& read);
  // The blank control record in place of a read one that holds no record.
  void GiveTitlesRecord();
  void Abandoned();

  Session& session_;
  Form form_;
  DisketteRun run_;
};

HandOver HistRest::Run() {
  DefineFunctionKeys();
  form_.console.Clear();
  // The history set belongs beside its department's current set: a folder
  // without one is most likely not the department's, and the history is not
  // written there. The utilities menu says that the folder holds none.
  if (CurrentDepartment(session_.dir) == DepartmentState::None) {
    return ReturnToUtilityMenu(run_);
  }
  // What a restore stopped dead left beside the history files.
  RemoveLeftovers(session_.dir, BesideFiles(RestoredFiles()));
  const std::vector<StepHandler<Step>> steps{
      {Step::Drive, [this] { return Drive(); }},      // the drive
      {Step::Date, [this] { return Date(); }},        // the first diskette
      {Step::Restore, [this] { return Restore(); }},  // the history set from the diskettes
      {Step::End, [this] { return ReturnToUtilityMenu(run_); }},  // back to the utilities menu
  };
  return RunSteps(Step::Drive, steps);
}

Step HistRest::Drive() {
  const DriveScreenSetup setup{.table = &HistRestLayouts(),
                               .layout = HistRestDriveScreen,
                               .title = "RESTORE",
                               .eraseHelpLegend = true};
  switch (RunDriveScreen(run_, setup)) {
    case DriveScreenEnd::F1:
    case DriveScreenEnd::Abandon:
      return Step::End;
    case DriveScreenEnd::Done:
      break;
  }
  return Step::Date;
}

Step HistRest::Date() {
  PaintInsertPrompt(run_, HistRestLayouts(), HistRestDateScreen);
  run_.setCount = ReadingSet();
  if (!WaitForDiskette(run_, 23, 2)) return Step::Drive;
  return Step::Restore;
}

Step HistRest::Restore() {
  RestoredSet read(session_);
  std::optional<Step> next;
  try {
    next = ReadSet(read);
  } catch (FileFault& fault) {
    // Nothing was put in place: the files read so far go with the set, and
    // the fault that ends the run says that the history files are unchanged.
    fault.MarkDataUnchanged();
    throw;
  }
  if (next) return *next;
  read.PutInPlace();
  ShowAllFilesCopied(run_, 18, "ALL FILES SUCCESSFULLY RESTORED.  THANK YOU.");
  return Step::End;
}

std::optional<Step> HistRest::ReadSet(RestoredSet& read) {
  Console& console = form_.console;
  bool firstFile = true;
  run_.setCount = ReadingSet();
  for (std::size_t k = 0; k < RestoreList().size();) {
    const DisketteFile& file = RestoreList()[k];
    ShowCopyNotice(run_);
    std::optional<OpenedDiskette> opened;
    switch (OpenFirstDiskette(run_, file, firstFile, opened)) {
      case FirstDiskette::Declined:
        read.Discard();
        return Step::Drive;
      case FirstDiskette::Abandoned:
        read.Discard();
        Abandoned();
        return Step::End;
      case FirstDiskette::Wrong:
        // The whole restore starts again with the first file, from the
        // set's first diskette.
        k = 0;
        firstFile = true;
        run_.setCount = ReadingSet();
        continue;
      case FirstDiskette::Accepted:
        break;
    }
    firstFile = false;
    read.Take(file.name);
    if (ReadDisketteFile(run_, *opened, file, file.name) == ReadEnd::Abandoned) {
      read.Discard();
      Abandoned();
      return Step::End;
    }
    opened.reset();
    if (file.name == HistorySet.control) GiveTitlesRecord();
    console.Clear();
    ++k;
  }
  if (!CopyCounters(read)) {
    read.Discard();
    Abandoned();
    return Step::End;
  }
  return std::nullopt;
}

// EODH28.DAT comes from the diskette in the drive, the one that holds the
// end of HST28000.DAT, unless the year-end had to put it alone on a further
// diskette: then the file here is missing or empty, and the next diskette
// is asked for. The record is written beside EODH28.DAT; false when the
// user abandoned the restore at the wait.
bool HistRest::CopyCounters(RestoredSet& read) {
  Console& console = form_.console;
  const std::filesystem::path path = DisketteFilePath(session_, run_.drive, HistorySet.counters);
  bool asked = false;
  std::string record;
  for (;;) {
    UseDrive(run_, LockMode::Shared);
    std::optional<DisketteReader> reader = DisketteReader::Open(path, CountersLength);
    if (reader && reader->RecordCount() >= 1 && reader->Read(1, record)) {
      // Found on a further diskette: one more of the set read.
      if (asked) run_.setCount.diskette += 1;
      break;
    }
    console.Clear();
    if (!asked) {
      WriteAt(console, 12, 9,
              "END OF DISKETTE.  INSERT NEXT DISKETTE AND PRESS 'ENTER' WHEN READY");
      asked = true;
    } else {
      WriteAt(console, 9, 14, "WRONG DISKETTE - REQUESTED FILE IS NOT ON THIS DISKETTE");
    }
    if (!WaitOrAbandon(run_)) return false;
  }
  const std::string beside = read.Take(HistorySet.counters);
  RecordFile counters = CreateRecordFile(session_.File(beside), CountersLength);
  counters.WriteRecord(1, record);
  counters.Close();
  return true;
}

// A history set written from a department that had no control record
// holds none: the set read gets the blank one, so that the reports find
// the set and print blank titles instead of saying that there is none.
void HistRest::GiveTitlesRecord() {
  const std::string beside = BesideName(HistorySet.control);
  if (!LacksControlRecord(session_.File(beside))) return;
  RecordFile control = CreateRecordFile(session_.File(beside), ControlKind.length);
  control.WriteRecord(1, BlankControlRecord());
  control.Close();
}

void HistRest::Abandoned() { ShowAbandoned(run_, {"THE RESTORE WAS ABANDONED.", AsBefore}); }

}  // namespace

HandOver RunHistRest(Session& session) {
  HistRest program(session);
  return program.Run();
}

}  // namespace ft
