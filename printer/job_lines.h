#pragma once
// The lines of a print job gathered in a file, each ended by CR LF as the
// printer receives it, read one at a time through a small buffer.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "storage/input_file.h"

namespace ft {

// A line feed without a carriage return before it stays inside the line;
// text after the last line feed is a line of its own.
class JobLines {
 public:
  explicit JobLines(const std::filesystem::path& job);
  bool Opened() const { return in_.has_value(); }
  // Whether reading stopped at a read error rather than the end.
  bool Failed() const { return failed_; }
  // The next line without its CR LF; false when none is left.
  bool Next(std::string& line);

 private:
  bool NextPiece(std::string& piece, bool& ended);
  bool Fill();

  std::optional<InputFile> in_;
  std::string buffer_;
  std::size_t at_ = 0;
  std::int64_t offset_ = 0;
  bool failed_ = false;
};

// Whether the line is the form feed that ejects a page.
inline bool IsFormFeed(const std::string& line) { return line.size() == 1 && line[0] == '\f'; }

}  // namespace ft
