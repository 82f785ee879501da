/*
 * Writes fault lines as they come in and tallies them by file and kind. The first fault of a pair
 * opens its tally, lines up to the limit go out at once, and Summarize tells how many were held
 * back and empties the tallies, so that the next set starts with its full allowance. The fault
 * count behind Sound is kept apart and is not reset, so it covers the whole life of the Report.
 */
#include "tools/check/report.h"

#include <algorithm>

namespace ft::checker {

namespace {

// What the left-out lines of a kind are about, for the closing line.
std::string_view KindText(FaultKind kind) {
  // There is no default case, so compilers can warn of a kind left out; the return after the
  // switch serves values outside the enumeration.
  switch (kind) {
    case FaultKind::File:
      return "faults of the file";
    case FaultKind::Counter:
      return "counters that do not match their files";
    case FaultKind::Count:
      return "record counts that do not match the masters";
    case FaultKind::Encoding:
      return "records with fields that do not hold their encoding";
    case FaultKind::Id:
      return "masters without an ID number from 1 to 99999";
    case FaultKind::Owner:
      return "records that belong to another master";
    case FaultKind::Order:
      return "entries out of order";
    case FaultKind::SameId:
      return "entries with the key of the entry before them";
    case FaultKind::Outside:
      return "entries pointing outside the master file";
    case FaultKind::OtherMaster:
      return "entries pointing at a master with another ID or name";
    case FaultKind::Twice:
      return "entries pointing at a master that another entry points at";
    case FaultKind::NoEntry:
      return "masters without an entry";
    case FaultKind::Directory:
      return "directory entries out of step with the name index";
  }
  return "faults";
}

}  // namespace

void Report::Add(std::string_view file, FaultKind kind, std::string_view text) {
  ++faults_;
  auto tally = std::find_if(tallies_.begin(), tallies_.end(),
                            [&](const Tally& t) { return t.kind == kind && t.file == file; });
  if (tally == tallies_.end()) {
    tallies_.push_back({std::string(file), kind, 0});
    // Adding to the vector may move its elements, which makes the earlier iterator invalid.
    tally = std::prev(tallies_.end());
  }
  if (++tally->lines <= linesPerKind_) out_ << file << ": " << text << "\n";
}

void Report::Summarize() {
  for (const Tally& t : tallies_) {
    if (t.lines <= linesPerKind_) continue;
    // With 25 lines counted and a limit of 20, this says 5 more.
    out_ << t.file << ": " << t.lines - linesPerKind_ << " more lines of " << KindText(t.kind)
         << ", after the " << linesPerKind_ << " above\n";
  }
  tallies_.clear();
}

std::string Record(std::int64_t n) { return "record " + std::to_string(n) + ": "; }

std::string Records(std::int64_t first, std::int64_t last) {
  if (first == last) return Record(first);
  return "records " + std::to_string(first) + "-" + std::to_string(last) + ": ";
}

}  // namespace ft::checker
