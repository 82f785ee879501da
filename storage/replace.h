#pragma once
// Replacing a file, or a set of files that belong together, as a whole: the
// new content is written beside the old, flushed, and renamed into place
// under a small journal, so that a run killed at any moment leaves either
// the old set or the new set; the next start completes what was begun.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "storage/fault.h"

namespace ft {

struct Replacement {
  std::string from;  // the new file, beside its target (plain name in dir); empty:
                     // the file to is removed with the set, the new set having none
  std::string to;    // the file it replaces (plain name in dir)
};

// The journal kept in the data directory while a set is being replaced.
inline constexpr const char* ReplaceJournalFile = "REPLACE.JNL";
// The journal while it is being written, before it counts.
inline constexpr const char* ReplaceJournalScratchFile = "REPLACE.JN$";

// Syncs every "from" file, writes the journal, renames each into place (and
// removes each file the new set has none of), syncs the directory and
// removes the journal. A folder or anything but a plain file or a link at a
// name to be replaced is refused before the journal is written. Throws
// FileFault on failure; a failure before the journal counts (the rename of
// a single file) says that the data are unchanged (FileFault::DataUnchanged).
void ReplaceFiles(const std::filesystem::path& dir, const std::vector<Replacement>& set);

// A journal that is not obeyed: it asks for a rename that is not one of
// those allowed, or names a folder or a link, or is not a plain file itself.
// Nothing is renamed and the journal is left where it is; the message says
// what is wrong with it and that it is to be deleted.
class JournalRefused : public FileFault {
 public:
  using FileFault::FileFault;
};

// Writes new files beside the files they replace and puts them in place
// together: writeNew makes them and returns the replacements to make, and
// newFiles names every file it may make. Whatever stops the run before the
// replacement counts removes those files at once, and a FileFault then says
// that the data are unchanged; once the replacement counts, the files are
// the journal's, which the next start completes.
void WriteAndReplace(const std::filesystem::path& dir, const std::vector<std::string>& newFiles,
                     const std::function<std::vector<Replacement>()>& writeNew);

// Removes what a run stopped before its replacement left of its new files
// (at the start of the program that writes them, once an interrupted
// replacement has been completed).
void RemoveLeftovers(const std::filesystem::path& dir, const std::vector<std::string>& newFiles);

// Completes a replacement that a killed run left half done: when a complete
// journal is present, renames every "from" that still exists into place and
// removes the journal; a journal that was not completely written is removed
// (the old set still stands). Returns true when anything was completed.
//
// A journal is obeyed only where every entry is one of the allowed renames:
// those the caller's system writes, each a file beside its own final name
// into that name. Any other journal is refused whole (JournalRefused),
// before anything is renamed.
bool CompleteInterruptedReplacement(const std::filesystem::path& dir,
                                    const std::vector<Replacement>& allowed);

}  // namespace ft
