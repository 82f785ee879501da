#pragma once
// Reading a file back from the diskettes: OpenFirstDiskette finds its first
// diskette (with the ConfirmDiskette question for the first file of a
// restore), ReadDisketteFile copies it record by record into a new file
// beside its target and asks for each further diskette with
// NextDisketteForRead (checking number and date, with the wrong-diskette
// messages). The new file stays beside its target: the restore puts its
// whole set in place together once every file is read (RestoredSet), so
// that the old set stays whole until then. Every wait for a diskette offers
// F1 to abandon the restore; an abandoned read removes the new file.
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
  Accepted,   // opened holds the diskette file and its header
  Wrong,      // the file is missing or this is not its first diskette
  Declined,   // "N" to ConfirmDiskette
  Abandoned,  // F1 at the wait after a wrong diskette
};

// Opens diskette file `file` on the run's drive as its first diskette.
FirstDiskette OpenFirstDiskette(DisketteRun& run, const DisketteFile& file, bool confirm,
                                std::optional<OpenedDiskette>& opened);

// "THIS BACK-UP WAS CREATED ON MM-DD-YY" and "IS THIS THE CORRECT DISKETTE?
// (Y/N) _"; true for "Y".
bool ConfirmDiskette(DisketteRun& run, const DisketteHeader& header);

enum class ReadEnd {
  Read,       // the whole file is read into the file beside target
  Abandoned,  // F1 at a wait for a further diskette: nothing is left beside target
};

// Copies the file from its diskettes into the file beside target (plain
// name in the data directory; BesideName), asking for every further
// diskette. The count is left in run.recordCount. Abandoned removes the
// file beside target, and so does a FileFault (a record that cannot be read
// or written), which is thrown on.
ReadEnd ReadDisketteFile(DisketteRun& run, OpenedDiskette& opened, const DisketteFile& file,
                         std::string_view target);

// The END OF DISKETTE step: waits until the drive holds the file's next
// diskette of the same set, and returns it opened (the set's diskette
// count moved on to it); std::nullopt when the user pressed F1 at one of
// its waits.
std::optional<OpenedDiskette> NextDisketteForRead(DisketteRun& run, const DisketteFile& file);

// Opens the diskette file with its header, or std::nullopt when it is not
// on the diskette (missing, empty, or without a whole header record).
std::optional<OpenedDiskette> OpenDisketteFile(DisketteRun& run, const DisketteFile& file);

}  // namespace ft
