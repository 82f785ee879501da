#pragma once
// Replacing a file, or a set of files that belong together, as a whole: the
// new content is written beside the old, flushed, and renamed into place
// under a small journal, so that a run killed at any moment leaves either
// the old set or the new set; the next start completes what was begun.
#include <filesystem>
#include <string>
#include <vector>

namespace ft {

struct Replacement {
  std::string from;  // the new file, beside its target (plain name in dir)
  std::string to;    // the file it replaces (plain name in dir)
};

// The journal kept in the data directory while a set is being replaced.
inline constexpr const char* ReplaceJournalFile = "REPLACE.JNL";
// The journal while it is being written, before it counts.
inline constexpr const char* ReplaceJournalScratchFile = "REPLACE.JN$";

// Syncs every "from" file, writes the journal, renames each into place,
// syncs the directory and removes the journal. Throws FileFault on failure.
void ReplaceFiles(const std::filesystem::path& dir, const std::vector<Replacement>& set);

// Completes a replacement that a killed run left half done: when a complete
// journal is present, renames every "from" that still exists into place and
// removes the journal; a journal that was not completely written is removed
// (the old set still stands). Returns true when anything was completed.
bool CompleteInterruptedReplacement(const std::filesystem::path& dir);

}  // namespace ft
