#pragma once
// What is wrong with the files read, each told as FILE:LINE: column: what
// is wrong, so that an editor or a person finds the place. Every line the
// import writes for a person goes through Tell: the file names, headings,
// values and messages in it come from outside, and a control character in
// them is written as an escape, so that one fault is one line and nothing
// in a file can act on the terminal.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ft::importer {

// A place in the files read: the file (by its place on the command line)
// and the line, from 1.
struct Source {
  std::uint16_t file = 0;
  std::uint32_t line = 0;

  bool operator==(const Source&) const = default;
  auto operator<=>(const Source&) const = default;
};

struct Fault {
  Source at;
  std::string column;  // the column's heading as the file writes it
  std::string what;
};

// Writes the line, its outside text escaped (Escaped, records/shown_text.h),
// and a line end.
void Tell(std::ostream& out, std::string_view line);

// Tells each fault on a stream as it is found, and counts them.
class FaultLog {
 public:
  FaultLog(const std::vector<std::string>& files, std::ostream& out) : files_(files), out_(out) {}

  void Add(const Fault& fault);
  void Add(Source at, std::string_view column, std::string_view what) {
    Add(Fault{at, std::string(column), std::string(what)});
  }
  // A file that cannot be read as a whole: "FILE: what is wrong".
  void AddFile(std::uint16_t file, std::string_view what);
  // A word on how a file was read, "FILE: what", which is no fault.
  void Note(std::uint16_t file, std::string_view what) const;
  // Faults found after the files were read (one value against another),
  // told in the order of their places.
  void AddInOrder(std::vector<Fault> faults);

  std::int64_t Count() const { return count_; }
  // "hours.csv:12", for a message that points at another place.
  std::string Place(Source at) const;

 private:
  const std::vector<std::string>& files_;
  std::ostream& out_;
  std::int64_t count_ = 0;
};

}  // namespace ft::importer
