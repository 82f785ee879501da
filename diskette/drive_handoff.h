#pragma once
// "DRVNAM.$$$": the drive letter that the back-up and restore keeps across
// its hand-over to the sort, one quoted value on one line ("A" CR LF).
#include <optional>

#include "diskette/diskette_set.h"
#include "form/session.h"

namespace ft {

// Writes the hand-off, replacing an older one. Throws FileFault when it
// cannot be written.
void WriteDriveHandOff(const Session& session, DriveLetter drive);

// Reads the hand-off and deletes it. std::nullopt when it is missing or does
// not hold one drive letter "A" to "P". Throws FileFault when it cannot be
// read or deleted.
std::optional<DriveLetter> TakeDriveHandOff(const Session& session);

}  // namespace ft
