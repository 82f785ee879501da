#pragma once
// The lines of the check: one per fault, "FILE: record N: what is wrong"
// (or "FILE: what is wrong" for the file as a whole), on the stream given.
// A file wholly damaged would give a line per record; so after the first
// LinesPerKind lines of one kind of fault in one file, the rest are only
// counted, and one line at the end of the set says how many were left out.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ft::checker {

enum class FaultKind {
  File,         // missing, not a plain file, not a whole number of records, record 1 absent
  Counter,      // an end-of-data counter that does not match its file
  Count,        // a parallel file whose record count does not match the masters
  Encoding,     // a field that does not hold its encoding
  Id,           // a master whose ID number is not one from 1 to 99999
  Owner,        // a detail or pay-rate record that belongs to another master
  Order,        // an index entry out of order
  SameId,       // an index entry with the key (ID, or name and ID) of the entry before it
  Outside,      // an index entry pointing outside the master file
  OtherMaster,  // an index entry pointing at a master with another ID or name
  Twice,        // an index entry pointing at a master another entry points at
  NoEntry,      // a master without an entry in an index
  Directory,    // a name directory entry out of step with the name index
};

// Lines shown of one kind of fault in one file.
inline constexpr std::int64_t LinesPerKind = 20;

class Report {
 public:
  explicit Report(std::ostream& out, std::int64_t linesPerKind = LinesPerKind)
      : out_(out), linesPerKind_(linesPerKind) {}

  // A fault of file: text is what follows "FILE: ".
  void Add(std::string_view file, FaultKind kind, std::string_view text);
  // The lines that say how many of each kind were left out since the last
  // call, one per file and kind, in the order in which they first occurred.
  void Summarize();

  // No fault was reported.
  bool Sound() const { return faults_ == 0; }

 private:
  struct Tally {
    std::string file;
    FaultKind kind;
    std::int64_t lines = 0;
  };
  std::ostream& out_;
  std::int64_t linesPerKind_;
  std::int64_t faults_ = 0;
  std::vector<Tally> tallies_;  // a few per file: a short list is enough
};

// "record n: " as it stands in a line.
std::string Record(std::int64_t n);
// "records a-b: ", or "record a: " when they are the same.
std::string Records(std::int64_t first, std::int64_t last);

}  // namespace ft::checker
