#pragma once
// Reading a file back from the diskettes: OpenFirstDiskette finds its first
// diskette (with the ConfirmDiskette question for the first file of a
// restore), ReadDisketteFile copies it record by record into a new file
// beside its target, asks for each further diskette with
// NextDisketteForRead (checking number and date, with the wrong-diskette
// messages), and renames the new file into place once its last diskette
// has been read, so that the old file stays whole until then.
#include <optional>
#include <string_view>

#include "diskette/diskette_set.h"
#include "diskette/reader.h"
#include "diskette/run_state.h"

namespace ft {

struct OpenedDiskette {
  DisketteReader reader;
  DisketteHeader header;
};

enum class FirstDiskette {
  Accepted,  // opened holds the diskette file and its header
  Wrong,     // the file is missing or this is not its first diskette
  Declined,  // "N" to ConfirmDiskette
};

// Opens diskette file `file` on the run's drive as its first diskette.
FirstDiskette OpenFirstDiskette(DisketteRun& run, const DisketteFile& file, bool confirm,
                                std::optional<OpenedDiskette>& opened);

// "THIS BACK-UP WAS CREATED ON MM-DD-YY" and "IS THIS THE CORRECT DISKETTE?
// (Y/N) _"; true for "Y".
bool ConfirmDiskette(DisketteRun& run, const DisketteHeader& header);

// Copies the file from its diskettes into target (plain name in the data
// directory), asking for every further diskette, and replaces target with
// it when the last diskette has been read. The count is left in
// run.recordCount.
void ReadDisketteFile(DisketteRun& run, OpenedDiskette& opened, const DisketteFile& file,
                      std::string_view target);

// The END OF DISKETTE step: waits until the drive holds the file's next
// diskette of the same set, and returns it opened.
OpenedDiskette NextDisketteForRead(DisketteRun& run, const DisketteFile& file);

// Opens the diskette file with its header, or std::nullopt when it is not
// on the diskette (missing, empty, or without a whole header record).
std::optional<OpenedDiskette> OpenDisketteFile(DisketteRun& run, const DisketteFile& file);

}  // namespace ft
