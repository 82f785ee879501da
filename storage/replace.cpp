#include "storage/replace.h"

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
    throw FileFault("cannot rename " + from + " to " + to + ": " + std::strerror(errno));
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
    Replacement r{line.substr(0, tab), line.substr(tab + 1)};
    if (!IsPlainName(r.from) || !IsPlainName(r.to)) {
      throw FileFault(std::string(ReplaceJournalFile) + " is damaged: it names " + r.from +
                      " and " + r.to + "; check the files and delete it");
    }
    set.push_back(std::move(r));
  }
  return std::nullopt;
}

}  // namespace

void ReplaceFiles(const std::filesystem::path& dir, const std::vector<Replacement>& set) {
  for (const Replacement& r : set) {
    if (!IsPlainName(r.from) || !IsPlainName(r.to)) {
      throw FileFault("cannot replace " + r.to + " by " + r.from + ": not a plain file name");
    }
  }
  for (const Replacement& r : set) SyncFile(dir / r.from);
  if (set.size() == 1) {
    // A single file needs no journal: its rename is all or nothing.
    Rename(dir, set[0].from, set[0].to);
    SyncFolder(dir);
    return;
  }
  std::string journal = std::string(JournalHeader) + '\n';
  for (const Replacement& r : set) journal += r.from + '\t' + r.to + '\n';
  journal += std::string(JournalEnd) + '\n';
  WriteTextFile(dir / JournalScratch, journal);
  SyncFile(dir / JournalScratch);
  Rename(dir, JournalScratch, ReplaceJournalFile);
  SyncFolder(dir);
  // From here on the new set stands: a run killed now is completed at the next start.
  for (const Replacement& r : set) Rename(dir, r.from, r.to);
  SyncFolder(dir);
  RemoveFile(dir / ReplaceJournalFile);
  SyncFolder(dir);
}

bool CompleteInterruptedReplacement(const std::filesystem::path& dir) {
  RemoveFile(dir / JournalScratch);  // never committed: the old set stands
  const std::filesystem::path journal = dir / ReplaceJournalFile;
  const auto set = ReadJournal(journal);
  if (!set) {
    RemoveFile(journal);
    return false;
  }
  for (const Replacement& r : *set) {
    if (FileExists(dir / r.from)) Rename(dir, r.from, r.to);
  }
  SyncFolder(dir);
  RemoveFile(journal);
  SyncFolder(dir);
  return true;
}

}  // namespace ft
