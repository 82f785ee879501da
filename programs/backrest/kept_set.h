#pragma once
// The data set as it stood before a restore began, kept until the restore
// ends. A restore with masters and detail spans three program runs, with
// the sort between them, and puts each file in place as soon as it has
// been read; so that a restore abandoned in any of those runs can still
// leave the old set, the files it changes are kept beside their names
// ("KWR28001.DAT.OLD" and so on: hard links where the file system allows,
// which take no room, since every restored file comes in by a rename) with
// the list "RESTORE.OLD" of which of them were there. The list is written
// last: while it is there, the kept set is whole.
#include <string_view>

#include "form/session.h"

namespace ft {

inline constexpr std::string_view KeptSetList = "RESTORE.OLD";

// Keeps the files a restore changes (the masters, their two indexes, the
// detail, summary, custom-title and pay-rate files, the end-of-data
// counters), replacing a kept set an earlier restore left behind. The
// counters, which a restore rewrites in place, are copied. Throws FileFault
// when the set cannot be kept.
void KeepDataSet(const Session& session);

// Whether a whole kept set is there.
bool HasKeptSet(const Session& session);

// Puts the kept set back in place of the current files, all together
// under the replacement journal, removes the files that were not there
// before, and drops the kept set. False when there was no whole kept set.
bool PutKeptSetBack(const Session& session);

// Removes the kept files and their list. Throws FileFault when one of them
// is there and cannot be removed.
void DropKeptSet(const Session& session);

}  // namespace ft
