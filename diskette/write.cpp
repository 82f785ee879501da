#include "diskette/write.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "diskette/abandon.h"
#include "diskette/entry_variants.h"
#include "diskette/reader.h"
#include "form/layout.h"
#include "storage/files.h"
#include "storage/record_file.h"

namespace ft {

namespace {

// A failure reading a data file on the disk is not the diskette's: it ends
// the run with its own message instead of asking for another diskette.
class SourceFault : public Fault {
 public:
  using Fault::Fault;
};

// Reads record n of the data file whole into record.
void ReadSource(RecordFile& source, std::int64_t n, std::string& record) {
  bool read = false;
  try {
    read = source.ReadRecord(n, record);
  } catch (const FileFault& fault) {
    throw SourceFault(fault.what());
  }
  if (!read) {
    throw SourceFault(source.Path().filename().string() + " no longer holds record " +
                      std::to_string(n));
  }
}

void WriteHeader(RecordFile& file, const DisketteHeader& header) {
  file.WriteRecord(1, PackDisketteHeader(header, file.RecordLength()));
}

}  // namespace

bool DriveHoldsDiskette(DisketteRun& run, std::string_view name, DateStamp setDate,
                        float disketteNumber) {
  UseDrive(run, LockMode::Shared);
  const std::filesystem::path path = DisketteFilePath(run.session, run.drive, name);
  std::optional<DisketteReader> reader = DisketteReader::Open(path, 12);
  if (!reader || reader->RecordCount() < 1) return false;
  std::string record;
  try {
    if (!reader->Read(1, record)) return false;
  } catch (const Fault&) {
    return false;
  }
  const DisketteHeader header = UnpackDisketteHeader(record);
  return header.SetDate == setDate && header.DisketteNumber == disketteNumber;
}

bool WaitForNextDiskette(DisketteRun& run, const std::function<bool()>& fullOneStillInDrive) {
  Console& console = run.form.console;
  // The wait is for the set's next diskette.
  run.setCount.diskette += 1;
  bool stillThere = false;
  for (;;) {
    console.Clear();
    if (stillThere) {
      constexpr std::string_view note = "THE DISKETTE JUST FILLED IS STILL IN THE DRIVE";
      WriteAt(console, 10, CentredColumn(note), note);
    }
    WriteAt(console, 12, 9, "DISKETTE FULL.  INSERT NEXT DISKETTE AND PRESS 'ENTER' WHEN READY");
    if (!WaitOrAbandon(run)) return false;
    stillThere = fullOneStillInDrive && fullOneStillInDrive();
    if (!stillThere) {
      run.writtenHere.clear();
      return true;
    }
  }
}

bool NextDisketteForWrite(DisketteRun& run, std::string_view disketteName) {
  const float filled = run.disketteNumber - 1;
  if (!WaitForNextDiskette(
          run, [&] { return DriveHoldsDiskette(run, disketteName, run.dateStamp, filled); })) {
    return false;
  }
  ShowCopyNotice(run);
  return true;
}

namespace {

// Whether the drive holds this run's file as it was written: the same
// length and, for a file with a header, this SetDate and DisketteNumber.
bool DriveHoldsWritten(DisketteRun& run, const WrittenDisketteFile& file) {
  const std::filesystem::path path = DisketteFilePath(run.session, run.drive, file.name);
  FileState state;
  try {
    state = StateOf(path);
  } catch (const FileFault&) {
    // A diskette that cannot be looked at is not known to be this one, and
    // is left as it is.
    return false;
  }
  if (state.kind != FileKind::File || static_cast<std::uintmax_t>(state.length) != file.bytes) {
    return false;
  }
  return file.disketteNumber == 0 ||
         DriveHoldsDiskette(run, file.name, run.dateStamp, file.disketteNumber);
}

void NoteWritten(DisketteRun& run, std::string_view name, float disketteNumber,
                 std::uintmax_t bytes) {
  std::erase_if(run.writtenHere, [&](const WrittenDisketteFile& f) { return f.name == name; });
  run.writtenHere.push_back({std::string(name), disketteNumber, bytes});
}

// An abandoned write leaves no part of the set on the diskette in the
// drive that could pass for a back-up: the files this run wrote on it are
// removed, provided the drive still holds that diskette (its files with
// headers are there as written). A diskette the user has already changed
// is not touched.
WriteEnd Abandon(DisketteRun& run) {
  run.removedOnAbandon = 0;
  bool ours = false;
  for (const WrittenDisketteFile& file : run.writtenHere) {
    ours = ours || (file.disketteNumber != 0 && DriveHoldsWritten(run, file));
  }
  if (ours) {
    for (const WrittenDisketteFile& file : run.writtenHere) {
      if (!DriveHoldsWritten(run, file)) continue;
      try {
        if (RemoveFile(DisketteFilePath(run.session, run.drive, file.name))) {
          ++run.removedOnAbandon;
        }
      } catch (const FileFault&) {
        // A diskette that will not give the file up (write-protected since)
        // keeps it; the file is not counted as removed, and the abandon
        // goes on.
      }
    }
  }
  run.writtenHere.clear();
  return WriteEnd::Abandoned;
}

}  // namespace

void RemovePartialDisketteFile(DisketteRun& run, std::string_view name) {
  try {
    RemoveFile(DisketteFilePath(run.session, run.drive, name));
  } catch (const FileFault&) {
    // The diskette that failed may refuse this too. The failure is on the
    // screen already, and the next attempt creates the file new.
  }
}

bool ReportWriteFailure(DisketteRun& run, std::string_view name, const Fault& fault) {
  Console& console = run.form.console;
  const std::filesystem::path directory = run.session.drives.Directory(run.drive);
  const std::string drive = std::string(1, run.drive) + ":";
  FileKind kind = FileKind::Folder;
  try {
    kind = StateOf(directory).kind;
  } catch (const FileFault&) {
    // A drive that cannot even be looked at gets the general cause; the
    // fault of the write is shown below it.
  }
  std::string cause;
  if (kind == FileKind::None) {
    cause = "DRIVE " + drive + " IS NOT READY - ITS DIRECTORY DOES NOT EXIST";
  } else if (kind != FileKind::Folder) {
    cause = "DRIVE " + drive + " CANNOT BE WRITTEN - IT IS NOT A DIRECTORY";
  } else {
    cause = "THE DISKETTE IS FULL OR CANNOT BE WRITTEN";
  }
  const std::string heading =
      "DISKETTE ERROR - " + DisketteFileLabel(run.drive, name) + " COULD NOT BE WRITTEN";
  const std::string retry = "INSERT A FORMATTED DISKETTE AND PRESS 'ENTER' TO TRY AGAIN";
  const std::string abandon = AbandonLine(run);
  std::string detail = fault.what();
  for (char& c : detail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  console.Clear();
  WriteAt(console, 8, CentredColumn(heading), heading);
  WriteAt(console, 10, CentredColumn(cause), cause);
  WriteAt(console, 13, CentredColumn(retry), retry);
  WriteAt(console, 14, CentredColumn(abandon), abandon);
  WriteAt(console, 18, CentredColumn(detail), detail);
  ShowDisketteCount(run);
  const bool again = WaitForEnter(run.form, /*honourF1=*/true);
  return again;
}

WriteEnd WriteDisketteFile(DisketteRun& run, std::string_view source, int recordLength,
                           std::string_view disketteName) {
  RecordFile sourceFile = RecordFile::Open(run.session.File(source), recordLength);
  const DisketteSource records{sourceFile.RecordCount(), [&](std::int64_t n, std::string& record) {
                                 ReadSource(sourceFile, n, record);
                               }};
  return WriteDisketteRecords(run, records, recordLength, disketteName);
}

namespace {

// Where the write of one file stands.
struct FileWrite {
  std::int64_t next = 1;       // N, the next source record
  std::int64_t count = 0;      // K
  std::int64_t diskStart = 1;  // the first source record of this diskette
  bool changed = false;        // this diskette came in by a change
  std::int64_t place = 2;      // P, the next record of the diskette file
  std::array<std::string, 5> batch;
};

// Writes the records of the source on the diskette file from record 2 on,
// five at a time while the planned space holds them; true when the
// diskette is full before the last record.
bool FillDiskette(DisketteRun& run, const DisketteSource& source, RecordFile& diskette,
                  FileWrite& w) {
  const auto L = static_cast<float>(diskette.RecordLength());
  w.place = 2;
  for (;;) {
    // Room is kept for a whole batch of five records. A diskette that was
    // just put in takes at least one record, so that a capacity too small
    // for a batch still gets the work done, a record a diskette.
    int batchSize = 0;
    if (run.remaining - 5 * L > 0) {
      batchSize = 5;
    } else if (w.changed && w.place == 2) {
      batchSize = 1;
    }
    if (batchSize == 0) return true;
    int held = 0;
    bool atEnd = false;
    for (int i = 0; i < batchSize; ++i) {
      if (w.next > source.count) {
        atEnd = true;
        break;
      }
      source.read(w.next, w.batch[static_cast<std::size_t>(held++)]);
      ++w.next;
      ++w.count;
      ShowRecordCount(run, w.count);
      Breathe(run.form.console, w.count);
    }
    for (int i = 0; i < held; ++i)
      diskette.WriteRecord(w.place++, w.batch[static_cast<std::size_t>(i)]);
    if (atEnd) return false;
    run.remaining -= 5 * L;
  }
}

// After a write the drive refused: reports it and waits for a diskette to
// try again on, never the one filled before; false when the user abandons.
bool DisketteToTryAgain(DisketteRun& run, std::string_view disketteName, const Fault& fault) {
  Console& console = run.form.console;
  for (;;) {
    if (!ReportWriteFailure(run, disketteName, fault)) return false;
    // The diskette filled before this one must not be written over.
    if (run.disketteNumber <= 1 ||
        !DriveHoldsDiskette(run, disketteName, run.dateStamp, run.disketteNumber - 1)) {
      return true;
    }
    console.Clear();
    constexpr std::string_view note = "THE DISKETTE JUST FILLED IS STILL IN THE DRIVE";
    WriteAt(console, 12, CentredColumn(note), note);
    if (!WaitOrAbandon(run)) return false;
  }
}

}  // namespace

WriteEnd WriteDisketteRecords(DisketteRun& run, const DisketteSource& source, int recordLength,
                              std::string_view disketteName) {
  const auto L = static_cast<float>(recordLength);
  const std::filesystem::path path = DisketteFilePath(run.session, run.drive, disketteName);
  run.disketteNumber = 1;
  run.lastDisketteFlag = 0;
  run.remaining -= L;
  run.recordCount = 0;
  FileWrite w;
  for (;;) {
    try {
      UseDrive(run, LockMode::Exclusive);
      RecordFile diskette = CreateRecordFile(path, recordLength);
      WriteHeader(diskette, {run.dateStamp, run.disketteNumber, 0});
      const bool full = FillDiskette(run, source, diskette, w);
      diskette.Sync();
      if (!full) {
        // The file's last diskette: its header says so, once the records
        // are on the disk.
        WriteHeader(diskette, {run.dateStamp, run.disketteNumber, -1});
        diskette.Sync();
      }
      diskette.Close();
      NoteWritten(
          run, disketteName, run.disketteNumber,
          static_cast<std::uintmax_t>(w.place - 1) * static_cast<std::uintmax_t>(recordLength));
      if (full) {
        run.disketteNumber += 1;
        if (!NextDisketteForWrite(run, disketteName)) return Abandon(run);
        run.remaining = run.usable - L;
        w.diskStart = w.next;
        w.changed = true;
        continue;
      }
      run.lastDisketteFlag = -1;
      run.recordCount = w.count;
      return WriteEnd::Written;
    } catch (const SourceFault&) {
      throw;
    } catch (const FileFault& fault) {
      RemovePartialDisketteFile(run, disketteName);
      run.lastDisketteFlag = 0;
      if (!DisketteToTryAgain(run, disketteName, fault)) return Abandon(run);
      // This diskette's part of the file is written again on the diskette
      // now in the drive.
      w.next = w.diskStart;
      w.count = w.diskStart - 1;
      run.remaining = run.usable - L;
      w.changed = true;
      ShowCopyNotice(run);
    }
  }
}

WriteEnd WriteSingleRecordFile(DisketteRun& run, std::string_view source, int recordLength,
                               std::string_view name, std::string_view lastSetFile) {
  const std::filesystem::path path = DisketteFilePath(run.session, run.drive, name);
  RecordFile from = RecordFile::Open(run.session.File(source), recordLength);
  for (;;) {
    try {
      UseDrive(run, LockMode::Exclusive);
      RecordFile onDiskette = CreateRecordFile(path, recordLength);
      if (run.remaining - static_cast<float>(recordLength) > 0) {
        // What the file holds of its record; the bytes it lacks go as zeros.
        std::string record;
        try {
          record = from.ReadRecordPart(1);
        } catch (const FileFault& fault) {
          throw SourceFault(fault.what());
        }
        record.resize(static_cast<std::size_t>(recordLength), '\0');
        onDiskette.WriteRecord(1, record);
        onDiskette.Sync();
        onDiskette.Close();
        return WriteEnd::Written;
      }
      onDiskette.Sync();
      onDiskette.Close();
      NoteWritten(run, name, 0, 0);
      const float number = run.disketteNumber;
      if (!WaitForNextDiskette(
              run, [&] { return DriveHoldsDiskette(run, lastSetFile, run.dateStamp, number); })) {
        return Abandon(run);
      }
      ShowCopyNotice(run);
      run.remaining = run.usable - 200;
    } catch (const SourceFault&) {
      throw;
    } catch (const FileFault& fault) {
      RemovePartialDisketteFile(run, name);
      if (!ReportWriteFailure(run, name, fault)) return Abandon(run);
      ShowCopyNotice(run);
    }
  }
}

}  // namespace ft
