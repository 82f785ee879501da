#pragma once
// Writing a file to the diskettes: WriteDisketteFile spreads a source file
// over as many diskettes as the planned capacity needs, with the DISKETTE
// FULL step NextDisketteForWrite between them. A write the drive refuses
// (a diskette that fills before the planned capacity, a drive directory
// that is missing or cannot be written) is reported, and the user either
// changes the diskette and goes on or abandons the work; every wait for a
// diskette offers F1 to abandon it as well. An abandoned write removes the
// files this run wrote on the diskette in the drive, so that what is left
// of the set cannot pass for a whole one (its file in progress never got
// its last-diskette flag, and the files after it were never written).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "diskette/diskette_set.h"
#include "diskette/run_state.h"
#include "storage/fault.h"

namespace ft {

enum class WriteEnd {
  Written,    // the whole file is on the diskettes, its last header flagged -1
  Abandoned,  // the user gave up at a wait; nothing on disk changed, and the
              // files of this run on the diskette in the drive are removed
              // (their number in run.removedOnAbandon)
};

// Writes source (plain name in the data directory, record length L) to the
// diskette file of that name on the run's drive, with the run's DateStamp.
// R carries over from the previous file of the run; the record count K is
// left in run.recordCount.
WriteEnd WriteDisketteFile(DisketteRun& run, std::string_view source, int recordLength,
                           std::string_view disketteName);

// The records a diskette file is written from: count of them, record n
// (1-based) read whole into record by read.
struct DisketteSource {
  std::int64_t count = 0;
  std::function<void(std::int64_t n, std::string& record)> read;
};

// As WriteDisketteFile, with the records taken from source instead of a
// data file (a record the disk does not hold, such as the blank control
// record of a department that has none).
WriteEnd WriteDisketteRecords(DisketteRun& run, const DisketteSource& source, int recordLength,
                              std::string_view disketteName);

// Writes record 1 of source (record length L) as the diskette file name,
// with no header and never split (the year-end's EODH28.DAT). When the
// planned space is used up, the diskette file is left empty on the full
// diskette (so that no older copy stays there), the user is asked for the
// next diskette, and the record goes there alone; R is then U - 200.
// lastSetFile names the set's file that ended on the full diskette, to
// tell when it is still in the drive. A source shorter than a record gives
// zeros for the missing bytes.
WriteEnd WriteSingleRecordFile(DisketteRun& run, std::string_view source, int recordLength,
                               std::string_view name, std::string_view lastSetFile);

// The DISKETTE FULL step: says so and waits for Enter; when the drive still
// holds the diskette just filled (this file with this SetDate and the
// previous DisketteNumber) it says that too and waits again. Then the copy
// notice is shown again. run.disketteNumber is already the new number.
// False when the user pressed F1 to abandon the work.
bool NextDisketteForWrite(DisketteRun& run, std::string_view disketteName);

// The DISKETTE FULL wait alone, with the test of whether the full diskette
// is still in the drive supplied by the caller; false on F1. The set's
// diskette count moves on to the diskette it asks for.
bool WaitForNextDiskette(DisketteRun& run, const std::function<bool()>& fullOneStillInDrive);

// Whether the drive holds diskette file name with this SetDate and number.
bool DriveHoldsDiskette(DisketteRun& run, std::string_view name, DateStamp setDate,
                        float disketteNumber);

// Reports a write that failed on the diskette file name and waits: Enter
// (true) to try again on the diskette now in the drive, F1 (false) to
// abandon.
bool ReportWriteFailure(DisketteRun& run, std::string_view name, const Fault& fault);

// Removes the diskette file the failed write left behind, if it can.
void RemovePartialDisketteFile(DisketteRun& run, std::string_view name);

}  // namespace ft
