// HISTREST: copies a history diskette set written by the year-end transfer
// back to the disk, to the history files the reports read. The files keep
// their history names; nothing is rebuilt or sorted. Every file is read
// beside its name, and the whole set is put in place together once the
// last one has been read, so that a restore abandoned (or broken off) on
// the way leaves the old history set.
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
#include "diskette/run_state.h"
#include "diskette/screens.h"
#include "diskette/steps.h"
#include "form/layout.h"
#include "records/files.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/record_file.h"
#include "storage/replace.h"

namespace ft {

namespace {

constexpr int DriveScreen = 1;
constexpr int DateScreen = 2;

const LayoutTable& Layouts() {
  static const LayoutTable table = {
      DriveScreenLayout("KWS30008"),
      DateScreenLayout("KWS30001"),
  };
  return table;
}

// The restore list, in reading order: the name on the diskette and on the
// disk, and the record length.
const std::array<DisketteFile, 8>& RestoreList() {
  static const std::array<DisketteFile, 8> files{{
      {"HST28001.DAT", 510},
      {"HST28001.IDX", 13},
      {"HST28001.ADX", 33},
      {"HST28002.DAT", 515},
      {"HST28003.DAT", 220},
      {"HST28004.DAT", 215},
      {"HST28005.DAT", 200},
      {"HST28000.DAT", 200},
  }};
  return files;
}

constexpr int CountersLength = 75;

enum class Step { Drive, Date, Restore, End };

// The files read beside their names in one pass of the restore; what is
// still beside when the pass ends (abandoned, declined, a fault) is
// removed, so that nothing of a set not put in place stays behind.
class BesideFiles {
 public:
  explicit BesideFiles(const Session& session) : session_(session) {}
  BesideFiles(const BesideFiles&) = delete;
  BesideFiles& operator=(const BesideFiles&) = delete;
  ~BesideFiles() {
    try {
      Discard();
    } catch (const FileFault&) {
      // Left by a fault, which is what is reported; a file left beside is
      // created new by the next restore.
    }
  }
  // Removes every file read beside its target so far. Throws FileFault
  // when one cannot be removed.
  void Discard() {
    const std::vector<Replacement> set = std::move(set_);
    set_.clear();
    for (const Replacement& r : set) RemoveFile(session_.File(r.from));
  }
  void Add(std::string_view target) {
    const std::string beside = BesideName(target);
    for (const Replacement& r : set_) {
      if (r.from == beside) return;
    }
    set_.push_back({beside, std::string(target)});
  }
  // Puts every file in place of its target, all together. From here on
  // the files are the journal's: none is removed, even on a fault, so
  // that the next start can complete the replacement.
  void PutInPlace() {
    const std::vector<Replacement> set = std::move(set_);
    set_.clear();
    ReplaceFiles(session_.dir, set);
  }

 private:
  const Session& session_;
  std::vector<Replacement> set_;
};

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
  bool CopyCounters();
  void Abandoned();

  Session& session_;
  Form form_;
  DisketteRun run_;
};

HandOver HistRest::Run() {
  DefineFunctionKeys();
  form_.console.Clear();
  const std::vector<StepHandler<Step>> steps{
      {Step::Drive, [this] { return Drive(); }},      // the drive
      {Step::Date, [this] { return Date(); }},        // the first diskette
      {Step::Restore, [this] { return Restore(); }},  // the history set from the diskettes
      {Step::End, [this] { return ReturnToUtilityMenu(run_); }},  // back to the utilities menu
  };
  return RunSteps(Step::Drive, steps);
}

Step HistRest::Drive() {
  const DriveScreenSetup setup{
      .table = &Layouts(), .layout = DriveScreen, .title = "RESTORE", .eraseHelpLegend = true};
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
  PaintInsertPrompt(run_, Layouts(), DateScreen);
  if (!WaitForDiskette(run_, 23, 2)) return Step::Drive;
  return Step::Restore;
}

Step HistRest::Restore() {
  Console& console = form_.console;
  BesideFiles read(session_);
  bool firstFile = true;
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
        // The whole restore starts again with the first file.
        k = 0;
        firstFile = true;
        continue;
      case FirstDiskette::Accepted:
        break;
    }
    firstFile = false;
    read.Add(file.name);
    if (ReadDisketteFile(run_, *opened, file, file.name, Placing::Later) == ReadEnd::Abandoned) {
      read.Discard();
      Abandoned();
      return Step::End;
    }
    opened.reset();
    console.Clear();
    ++k;
  }
  read.Add(HistorySet.counters);
  if (!CopyCounters()) {
    read.Discard();
    Abandoned();
    return Step::End;
  }
  read.PutInPlace();
  ShowAllFilesCopied(run_, 18, "ALL FILES SUCCESSFULLY RESTORED.  THANK YOU.");
  return Step::End;
}

// EODH28.DAT comes from the diskette in the drive, the one that holds the
// end of HST28000.DAT, unless the year-end had to put it alone on a further
// diskette: then the file here is missing or empty, and the next diskette
// is asked for. The record is written beside EODH28.DAT; false when the
// user abandoned the restore at the wait.
bool HistRest::CopyCounters() {
  Console& console = form_.console;
  const std::filesystem::path path = DisketteFilePath(session_, run_.drive, HistorySet.counters);
  bool asked = false;
  std::string record;
  for (;;) {
    UseDrive(run_, LockMode::Shared);
    std::optional<DisketteReader> reader = DisketteReader::Open(path, CountersLength);
    if (reader && reader->RecordCount() >= 1 && reader->Read(1, record)) break;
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
  const std::string beside = BesideName(HistorySet.counters);
  RecordFile counters = CreateRecordFile(session_.File(beside), CountersLength);
  counters.WriteRecord(1, record);
  counters.Close();
  return true;
}

void HistRest::Abandoned() {
  ShowAbandoned(run_, {"THE RESTORE WAS ABANDONED.",
                       "THE HISTORY FILES ARE AS THEY WERE BEFORE THE RESTORE."});
}

}  // namespace

HandOver RunHistRest(Session& session) {
  HistRest program(session);
  return program.Run();
}

}  // namespace ft
