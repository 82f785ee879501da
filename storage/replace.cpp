#include "storage/replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "storage/fault.h"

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

void SyncPath(const std::filesystem::path& path, bool directory) {
  const int fd = ::open(path.c_str(), (directory ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
  if (fd < 0)
    throw FileFault("cannot open " + path.filename().string() + ": " + std::strerror(errno));
  const int rc = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  // Some file systems do not sync directories; that is not a failure of ours.
  if (rc != 0 && !(directory && (error == EINVAL || error == ENOTSUP))) {
    throw FileFault("cannot write " + path.filename().string() + ": " + std::strerror(error));
  }
}

void Rename(const std::filesystem::path& dir, const std::string& from, const std::string& to) {
  if (::rename((dir / from).c_str(), (dir / to).c_str()) != 0) {
    throw FileFault("cannot rename " + from + " to " + to + ": " + std::strerror(errno));
  }
}

// The entries of a complete journal; std::nullopt when it was not completely written.
std::optional<std::vector<Replacement>> ReadJournal(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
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
  for (const Replacement& r : set) SyncPath(dir / r.from, false);
  if (set.size() == 1) {
    // A single file needs no journal: its rename is all or nothing.
    Rename(dir, set[0].from, set[0].to);
    SyncPath(dir, true);
    return;
  }
  {
    std::ofstream out(dir / JournalScratch, std::ios::binary | std::ios::trunc);
    out << JournalHeader << '\n';
    for (const Replacement& r : set) out << r.from << '\t' << r.to << '\n';
    out << JournalEnd << '\n';
    out.close();
    if (!out) throw FileFault(std::string("cannot write ") + JournalScratch);
  }
  SyncPath(dir / JournalScratch, false);
  Rename(dir, JournalScratch, ReplaceJournalFile);
  SyncPath(dir, true);
  // From here on the new set stands: a run killed now is completed at the next start.
  for (const Replacement& r : set) Rename(dir, r.from, r.to);
  SyncPath(dir, true);
  std::error_code ec;
  std::filesystem::remove(dir / ReplaceJournalFile, ec);
  if (ec) throw FileFault(std::string("cannot delete ") + ReplaceJournalFile + ": " + ec.message());
  SyncPath(dir, true);
}

bool CompleteInterruptedReplacement(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::remove(dir / JournalScratch, ec);  // never committed: the old set stands
  const std::filesystem::path journal = dir / ReplaceJournalFile;
  if (!std::filesystem::exists(journal, ec)) return false;
  const auto set = ReadJournal(journal);
  if (!set) {
    std::filesystem::remove(journal, ec);
    return false;
  }
  for (const Replacement& r : *set) {
    if (std::filesystem::exists(dir / r.from, ec)) Rename(dir, r.from, r.to);
  }
  SyncPath(dir, true);
  std::filesystem::remove(journal, ec);
  if (ec) throw FileFault(std::string("cannot delete ") + ReplaceJournalFile + ": " + ec.message());
  SyncPath(dir, true);
  return true;
}

}  // namespace ft
