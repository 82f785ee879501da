#pragma once
// The files of the purge: the masters that stay, checked against the
// parallel files before anything is copied, and the new copies of the six
// files, of the name directory (and of the end-of-data counters) that
// replace the old ones in one journaled step.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "form/session.h"
#include "programs/purgedel/purge_hooks.h"
#include "storage/replace.h"

namespace ft {

// One flag per master, by record number - 1.
using MasterFlags = std::vector<char>;

// The deleted marks of every master in the master file.
MasterFlags ReadDeletedMarks(const Session& session);

// The first master that stays (kept[s-1] set) whose summary, pay-rate or
// twelve detail records are not all on file: the lines that say so.
std::optional<std::vector<std::string>> FindMissingRecords(const Session& session,
                                                           const MasterFlags& kept);

// Writes the new files: every master that is not removed, with its summary,
// pay rates and detail records, without gaps and with its mark blank; both
// indexes for them, in order, and the name directory of the new name
// index; and, when masters were removed, the counters lowered. Returns the
// replacements to make.
std::vector<Replacement> WritePurgeCopies(const Session& session, const MasterFlags& removed,
                                          const PurgeHooks& hooks);

// The new copies the purge writes beside the files they replace.
const std::vector<Replacement>& PurgeReplacementSet();

// The names of every new copy the purge may write.
const std::vector<std::string>& PurgeNewFiles();

// Removes new copies that a run stopped before its replacement left behind.
// Throws FileFault when one is there and cannot be removed.
void RemovePurgeCopies(const Session& session);

}  // namespace ft
