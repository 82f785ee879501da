#include "storage/replace.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>

#include "storage/fault.h"
#include "storage/files.h"

namespace ft {

namespace {

constexpr const char* JournalHeader = "FIRETRAIN REPLACE 1";
constexpr const char* JournalEnd = "END";
constexpr const char* JournalScratch = ReplaceJournalScratchFile;

// A plain file name inside the data directory: no path, nothing hidden behind it.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\0' || c == '\n' || c == '\t') return false;
  }
  return true;
}

void Rename(const std::filesystem::path& dir, const std::string& from, const std::string& to) {
  if (::rename((dir / from).c_str(), (dir / to).c_str()) != 0) {
    const int error = errno;
    throw FileFault("cannot rename " + from + " to", to, error);
  }
}

// The entries of a complete journal; std::nullopt when it was not completely written.
std::optional<std::vector<Replacement>> ReadJournal(const std::filesystem::path& path) {
  const std::optional<std::string> text = ReadTextFile(path);
  if (!text) return std::nullopt;
  std::istringstream in(*text);
  std::string line;
  if (!std::getline(in, line) || line != JournalHeader) return std::nullopt;
  std::vector<Replacement> set;
  while (std::getline(in, line)) {
    if (line == JournalEnd) return set;
    const auto tab = line.find('\t');
    if (tab == std::string::npos) return std::nullopt;
    set.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return std::nullopt;
}

// A name read from a journal, fit to be shown in a message.
std::string Shown(const std::string& name) {
  std::string shown;
  for (char c : name.substr(0, 40)) shown.push_back(c >= ' ' && c <= '~' ? c : '?');
  if (name.size() > 40) shown += "...";
  return shown.empty() ? "\"\"" : shown;
}

[[noreturn]] void Refuse(const std::string& why) {
  throw JournalRefused(std::string(ReplaceJournalFile) +
                       " was not obeyed (check the files, then delete it): " + why);
}

// What stands at path, without following a link: a plain file, a folder,
// a link, something else, or nothing.
enum class Kind { None, File, Folder, Link, Other };

Kind KindAt(const std::filesystem::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Kind::None;
    throw FileFault("cannot look up " + path.filename().string() + ": " + std::strerror(errno));
  }
  if (S_ISREG(st.st_mode)) return Kind::File;
  if (S_ISDIR(st.st_mode)) return Kind::Folder;
  if (S_ISLNK(st.st_mode)) return Kind::Link;
  return Kind::Other;
}

std::string KindText(Kind kind) {
  switch (kind) {
    case Kind::Folder:
      return "a folder";
    case Kind::Link:
      return "a link";
    default:
      return "not a plain file";
  }
}

// Refuses the whole journal unless every entry is an allowed rename of a
// plain file (or of one already renamed) over anything but a folder.
void CheckJournal(const std::filesystem::path& dir, const std::vector<Replacement>& set,
                  const std::vector<Replacement>& allowed) {
  for (const Replacement& r : set) {
    const bool known = (r.from.empty() || IsPlainName(r.from)) && IsPlainName(r.to) &&
                       std::any_of(allowed.begin(), allowed.end(), [&](const Replacement& a) {
                         return a.from == r.from && a.to == r.to;
                       });
    if (!known && r.from.empty()) {
      Refuse("it would remove " + Shown(r.to) + ", which this system never does");
    }
    if (!known) {
      Refuse("it would rename " + Shown(r.from) + " over " + Shown(r.to) +
             ", which this system never does");
    }
    const Kind from = r.from.empty() ? Kind::None : KindAt(dir / r.from);
    if (from != Kind::None && from != Kind::File) Refuse(r.from + " is " + KindText(from));
    if (KindAt(dir / r.to) == Kind::Folder) Refuse(r.to + " is a folder");
  }
}

// Puts one entry of a set in place: the new file renamed over its target,
// or the target removed.
void Apply(const std::filesystem::path& dir, const Replacement& r) {
  if (r.from.empty()) {
    RemoveFile(dir / r.to);
  } else {
    Rename(dir, r.from, r.to);
  }
}

// Refuses a set before anything counts: a folder, a FIFO or a device at a
// name to be replaced would stop the renames half way.
void CheckTargets(const std::filesystem::path& dir, const std::vector<Replacement>& set) {
  for (const Replacement& r : set) {
    const Kind kind = KindAt(dir / r.to);
    if (kind == Kind::Folder || kind == Kind::Other) {
      throw FileFault("cannot replace " + r.to + ": it is " + KindText(kind));
    }
  }
}

}  // namespace

void ReplaceFiles(const std::filesystem::path& dir, const std::vector<Replacement>& set) {
  for (const Replacement& r : set) {
    if ((!r.from.empty() && !IsPlainName(r.from)) || !IsPlainName(r.to)) {
      throw FileFault("cannot replace " + r.to + " by " + r.from + ": not a plain file name");
    }
  }
  // Until the rename that makes the replacement count, a fault (a full disk
  // under the journal) leaves the old set standing, and says so; the
  // journal's scratch goes with it.
  try {
    CheckTargets(dir, set);
    for (const Replacement& r : set) {
      if (r.from.empty()) continue;
      TakeModeAndOwner(dir / r.from, dir / r.to);
      SyncFile(dir / r.from);
    }
    if (set.size() == 1) {
      // A single file needs no journal: its rename is all or nothing.
      Apply(dir, set[0]);
    } else {
      std::string journal = std::string(JournalHeader) + '\n';
      for (const Replacement& r : set) journal += r.from + '\t' + r.to + '\n';
      journal += std::string(JournalEnd) + '\n';
      // Made new, never through a link of its name.
      WriteNewTextFile(dir / JournalScratch, journal);
      SyncFile(dir / JournalScratch);
      Rename(dir, JournalScratch, ReplaceJournalFile);
    }
  } catch (FileFault& fault) {
    try {
      RemoveFile(dir / JournalScratch);
    } catch (const FileFault&) {
      // The next start removes it; the fault above is what is reported.
    }
    fault.MarkDataUnchanged();
    throw;
  }
  SyncFolder(dir);
  if (set.size() == 1) return;
  // From here on the new set stands: a run killed now is completed at the next start.
  for (const Replacement& r : set) Apply(dir, r);
  SyncFolder(dir);
  RemoveFile(dir / ReplaceJournalFile);
  SyncFolder(dir);
}

void WriteAndReplace(const std::filesystem::path& dir, const std::vector<std::string>& newFiles,
                     const std::function<std::vector<Replacement>()>& writeNew) {
  // Removes the new files, keeping the fault that stopped the run as what
  // is reported.
  const auto discard = [&] {
    try {
      RemoveLeftovers(dir, newFiles);
    } catch (const FileFault&) {
      // Removed at the next start instead.
    }
  };
  std::vector<Replacement> set;
  try {
    set = writeNew();
  } catch (FileFault& fault) {
    discard();
    fault.MarkDataUnchanged();
    throw;
  } catch (...) {
    discard();
    throw;
  }
  try {
    ReplaceFiles(dir, set);
  } catch (const FileFault& fault) {
    if (fault.DataUnchanged()) discard();
    throw;
  }
}

void RemoveLeftovers(const std::filesystem::path& dir, const std::vector<std::string>& newFiles) {
  // Only plain names in dir: never the folder itself, nor a path out of it.
  for (const std::string& name : newFiles) {
    if (IsPlainName(name)) RemoveFile(dir / name);
  }
}

bool CompleteInterruptedReplacement(const std::filesystem::path& dir,
                                    const std::vector<Replacement>& allowed) {
  RemoveFile(dir / JournalScratch);  // never committed: the old set stands
  const std::filesystem::path journal = dir / ReplaceJournalFile;
  const Kind kind = KindAt(journal);
  if (kind == Kind::None) return false;
  if (kind != Kind::File) Refuse("it is " + KindText(kind));
  const auto set = ReadJournal(journal);
  if (!set) {
    RemoveFile(journal);
    return false;
  }
  CheckJournal(dir, *set, allowed);
  for (const Replacement& r : *set) {
    if (r.from.empty() || FileExists(dir / r.from)) Apply(dir, r);
  }
  SyncFolder(dir);
  RemoveFile(journal);
  SyncFolder(dir);
  return true;
}

}  // namespace ft
