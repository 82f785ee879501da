#include "programs/backrest/kept_set.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "records/files.h"
#include "storage/fault.h"
#include "storage/replace.h"

namespace ft {

namespace {

// The files a restore changes; the counters are rewritten in place.
constexpr std::array<std::string_view, 8> RestoredFiles{
    CurrentSet.master,  CurrentSet.idIndex, CurrentSet.nameIndex, CurrentSet.detail,
    CurrentSet.summary, CurrentSet.custom,  CurrentSet.rates,     CurrentSet.counters};

constexpr std::string_view ListScratch = "RESTORE.OL$";
constexpr std::string_view ListEnd = "END";

std::string KeptName(std::string_view name) { return std::string(name) + ".OLD"; }

void Sync(const std::filesystem::path& path, bool directory) {
  const int fd = ::open(path.c_str(), (directory ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return;
  const int rc = ::fsync(fd);
  ::close(fd);
  if (rc != 0 && !directory) throw FileFault("cannot write " + path.filename().string());
}

// Keeps one file: a hard link, or a copy where the file is rewritten in
// place or the file system has no links. Created exclusively.
void KeepFile(const Session& session, std::string_view name) {
  const std::filesystem::path from = session.File(name);
  const std::filesystem::path kept = session.File(KeptName(name));
  std::error_code ec;
  if (name != CurrentSet.counters) {
    std::filesystem::create_hard_link(from, kept, ec);
    if (!ec) return;
  }
  std::filesystem::copy_file(from, kept, ec);
  if (ec) throw FileFault("cannot keep " + std::string(name) + ": " + ec.message());
  Sync(kept, false);
}

// Which files were there, by the list; std::nullopt without a whole list.
// Only the names of the restore are taken from it.
std::optional<std::map<std::string_view, bool>> ReadList(const Session& session) {
  std::ifstream in(session.File(KeptSetList), std::ios::binary);
  if (!in) return std::nullopt;
  std::map<std::string_view, bool> present;
  std::string line;
  while (std::getline(in, line)) {
    if (line == ListEnd) {
      if (present.size() != RestoredFiles.size()) return std::nullopt;
      return present;
    }
    for (std::string_view name : RestoredFiles) {
      if (line == std::string(name) + " Y") present[name] = true;
      if (line == std::string(name) + " N") present[name] = false;
    }
  }
  return std::nullopt;
}

}  // namespace

void KeepDataSet(const Session& session) {
  DropKeptSet(session);
  std::string list;
  for (std::string_view name : RestoredFiles) {
    std::error_code ec;
    const bool there = std::filesystem::is_regular_file(session.File(name), ec);
    if (there) KeepFile(session, name);
    list += std::string(name) + (there ? " Y\n" : " N\n");
  }
  list += std::string(ListEnd) + "\n";
  {
    std::ofstream out(session.File(ListScratch), std::ios::binary | std::ios::trunc);
    out << list;
    out.close();
    if (!out) throw FileFault("cannot write " + std::string(ListScratch));
  }
  Sync(session.File(ListScratch), false);
  std::error_code ec;
  std::filesystem::rename(session.File(ListScratch), session.File(KeptSetList), ec);
  if (ec) throw FileFault("cannot write " + std::string(KeptSetList) + ": " + ec.message());
  Sync(session.dir, true);
}

bool HasKeptSet(const Session& session) { return ReadList(session).has_value(); }

bool PutKeptSetBack(const Session& session) {
  const auto present = ReadList(session);
  if (!present) return false;
  std::vector<Replacement> set;
  std::error_code ec;
  for (std::string_view name : RestoredFiles) {
    if (!present->at(name)) continue;
    const std::filesystem::path kept = session.File(KeptName(name));
    if (!std::filesystem::exists(kept, ec)) continue;
    // A file the restore has not reached is still the kept one itself.
    if (std::filesystem::equivalent(kept, session.File(name), ec)) continue;
    set.push_back({KeptName(name), std::string(name)});
  }
  if (!set.empty()) ReplaceFiles(session.dir, set);
  for (std::string_view name : RestoredFiles) {
    if (!present->at(name)) std::filesystem::remove(session.File(name), ec);
  }
  DropKeptSet(session);
  return true;
}

void DropKeptSet(const Session& session) {
  std::error_code ec;
  // The list first: without it, what is left is no kept set.
  std::filesystem::remove(session.File(KeptSetList), ec);
  std::filesystem::remove(session.File(ListScratch), ec);
  for (std::string_view name : RestoredFiles) {
    std::filesystem::remove(session.File(KeptName(name)), ec);
  }
}

}  // namespace ft
