// The replacement journal: every start completes the replacement that a
// killed run left, from "REPLACE.JNL", obeying only the renames the system
// makes. On any journal, in a data folder with the new files of a purge, a
// restore and a kept set beside their targets, a target that is a folder, a
// new file that is a folder, a target that is a link to a file outside and a
// new file that is such a link, the completion ends, with a fault of the
// system or none; it changes nothing outside the data folder (the files
// behind the links included); and it never leaves the set half renamed: the
// folder is as it was (the journal kept or removed), or every rename of the
// journal is done.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "records/replacements.h"
#include "storage/fault.h"
#include "storage/replace.h"

using namespace ft;
using namespace ft::fuzz;

namespace {

constexpr const char* Journal = ReplaceJournalFile;
constexpr const char* Scratch = ReplaceJournalScratchFile;

// The data folder's files: the new files of a purge, a restore and a kept
// set beside their targets, and a journal's scratch file left behind.
const std::vector<std::pair<const char*, const char*>> Files = {
    {"KWR28001.DAT", "old masters"},
    {"KWR28001.TMP", "new masters"},
    {"KWR28002.DAT", "old detail"},
    {"KWR28002.TMP", "new detail"},
    {"KWR28001.IDX", "old ID index"},
    {"TMP28001.IDX", "new ID index"},
    {"EOD28.DAT", "old counters"},
    {"EOD28.DAT.NEW", "new counters"},
    {"KWR28005.DAT", "old rates"},
    {"KWR28005.DAT.NEW", "new rates"},
    {"KWR28000.DAT", "new control"},
    {"KWR28000.DAT.OLD", "kept control"},
    {"HST28001.DAT.NEW", "new history masters"},
    {"HST28002.DAT.NEW", "new history detail"},
    {"KWR28003.TMP", "new summaries"},
    {Scratch, "FIRETRAIN REPLACE 1\n"},
};

bool PlainName(const std::string& name) {
  return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
         name.find_first_of(std::string("/\n\t\0", 4)) == std::string::npos;
}

// The renames of a complete journal as the system writes it: its heading,
// one "from<TAB>to" line each ("<TAB>name" for a file removed with the set),
// "END"; std::nullopt when it is not one.
std::optional<std::vector<std::pair<std::string, std::string>>> Renames(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  if (lines.empty() || lines[0] != "FIRETRAIN REPLACE 1") return std::nullopt;
  std::vector<std::pair<std::string, std::string>> renames;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i] == "END") return renames;
    const std::size_t tab = lines[i].find('\t');
    if (tab == std::string::npos) return std::nullopt;
    renames.emplace_back(lines[i].substr(0, tab), lines[i].substr(tab + 1));
    // An empty first name removes the second with the set.
    const std::string& from = renames.back().first;
    if ((!from.empty() && !PlainName(from)) || !PlainName(renames.back().second)) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Whether a name of the snapshot lies at or below the name given.
bool Within(const std::string& name, const std::string& top) {
  return name == top || (name.size() > top.size() && name.compare(0, top.size(), top) == 0 &&
                         name[top.size()] == '/');
}

// What the folder holds after the renames, each done when something stands
// at its first name then (a link leads to a file that is there).
Tree Renamed(Tree tree, const std::vector<std::pair<std::string, std::string>>& renames) {
  for (const auto& [from, to] : renames) {
    if (from.empty()) {
      tree.erase(to);
      continue;
    }
    if (!tree.count(from) || from == to) continue;
    Tree moved;
    for (auto it = tree.begin(); it != tree.end();) {
      if (Within(it->first, to)) {
        it = tree.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = tree.begin(); it != tree.end();) {
      if (Within(it->first, from)) {
        moved[to + it->first.substr(from.size())] = it->second;
        it = tree.erase(it);
      } else {
        ++it;
      }
    }
    tree.merge(moved);
  }
  return tree;
}

Tree Without(Tree tree, const std::string& name) {
  tree.erase(name);
  return tree;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view journal = AsText(data, size);
  const std::filesystem::path root = FreshFolder("journal");
  const std::filesystem::path dir = root / "data";
  const std::filesystem::path outside = root / "outside";
  std::filesystem::create_directories(dir / "HST28002.DAT");      // a target that is a folder
  std::filesystem::create_directories(dir / "KWR28004.DAT.NEW");  // a new file that is a folder
  std::filesystem::create_directories(outside);
  WriteBytes(dir / "HST28002.DAT" / "INSIDE.DAT", "a file in a folder");
  WriteBytes(outside / "KWR28003.DAT", "a file outside the data folder");
  WriteBytes(outside / "KWR28005.TMP", "another file outside");
  std::filesystem::create_symlink("../outside/KWR28003.DAT", dir / "KWR28003.DAT");
  std::filesystem::create_symlink("../outside/KWR28005.TMP", dir / "KWR28005.TMP");
  for (const auto& [name, bytes] : Files) WriteBytes(dir / name, bytes);
  WriteBytes(dir / Journal, journal);

  const Tree outsideBefore = Snapshot(outside);
  const Tree before = Without(Snapshot(dir), Scratch);
  try {
    CompleteInterruptedReplacement(dir, SystemReplacements());
  } catch (const Fault&) {
    // Refused or failed: told as a fault of the system, which ends the run.
  }
  if (!Difference(outsideBefore, Snapshot(outside)).empty()) {
    Fail("outside the data folder " + Difference(outsideBefore, Snapshot(outside)));
  }
  const Tree after = Snapshot(dir);
  if (after == before || after == Without(before, Journal)) return 0;
  if (const auto renames = Renames(journal)) {
    const Tree renamed = Renamed(before, *renames);
    if (after == renamed || after == Without(renamed, Journal)) return 0;
    Fail("the set is half renamed: against every rename done, " + Difference(renamed, after) +
         "; against none, " + Difference(before, after));
  }
  Fail("an incomplete journal changed the folder: " + Difference(before, after));
}
