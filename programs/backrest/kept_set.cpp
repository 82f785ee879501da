#include "programs/backrest/kept_set.h"

#include <array>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "records/files.h"
#include "storage/files.h"
#include "storage/replace.h"

namespace ft {

namespace {

// The files a restore changes; the counters are rewritten in place.
constexpr std::array<std::string_view, 8> RestoredFiles{
    CurrentSet.master,  CurrentSet.idIndex, CurrentSet.nameIndex, CurrentSet.detail,
    CurrentSet.summary, CurrentSet.custom,  CurrentSet.rates,     CurrentSet.counters};

constexpr std::string_view ListScratch = "RESTORE.OL$";
constexpr std::string_view ListEnd = "END";

std::string KeptName(std::string_view name) { return std::string(name) + std::string(KeptSuffix); }

// Keeps one file: a hard link, or a copy where the file is rewritten in
// place or the file system has no links.
void KeepFile(const Session& session, std::string_view name) {
  const std::filesystem::path from = session.File(name);
  const std::filesystem::path kept = session.File(KeptName(name));
  if (name != CurrentSet.counters && LinkFile(from, kept)) return;
  CopyFile(from, kept);
  SyncFile(kept);
}

// Which files were there, by the list; std::nullopt without a whole list.
// Only the names of the restore are taken from it.
std::optional<std::map<std::string_view, bool>> ReadList(const Session& session) {
  const std::optional<std::string> text = ReadTextFile(session.File(KeptSetList));
  if (!text) return std::nullopt;
  std::istringstream in(*text);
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
    const bool there = StateOf(session.File(name)).kind == FileKind::File;
    if (there) KeepFile(session, name);
    list += std::string(name) + (there ? " Y\n" : " N\n");
  }
  list += std::string(ListEnd) + "\n";
  // Written beside and renamed into place: a list that is there is whole.
  WriteNewTextFile(session.File(ListScratch), list);
  ReplaceFiles(session.dir, {{std::string(ListScratch), std::string(KeptSetList)}});
}

bool HasKeptSet(const Session& session) { return ReadList(session).has_value(); }

bool PutKeptSetBack(const Session& session) {
  const auto present = ReadList(session);
  if (!present) return false;
  std::vector<Replacement> set;
  for (std::string_view name : RestoredFiles) {
    if (!present->at(name)) continue;
    const std::filesystem::path kept = session.File(KeptName(name));
    if (!FileExists(kept)) continue;
    // A file the restore has not reached is still the kept one itself.
    if (SameFile(kept, session.File(name))) continue;
    set.push_back({KeptName(name), std::string(name)});
  }
  if (!set.empty()) ReplaceFiles(session.dir, set);
  for (std::string_view name : RestoredFiles) {
    if (!present->at(name)) RemoveFile(session.File(name));
  }
  DropKeptSet(session);
  return true;
}

void DropKeptSet(const Session& session) {
  // The list first: without it, what is left is no kept set.
  RemoveFile(session.File(KeptSetList));
  RemoveFile(session.File(ListScratch));
  for (std::string_view name : RestoredFiles) RemoveFile(session.File(KeptName(name)));
}

}  // namespace ft
