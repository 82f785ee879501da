#include "printer/job_lines.h"

#include "storage/fault.h"

namespace ft {

namespace {

constexpr std::size_t ReadSize = 64 * 1024;

}  // namespace

JobLines::JobLines(const std::filesystem::path& job) {
  try {
    in_ = InputFile::Open(job);
  } catch (const FileFault&) {
    in_.reset();
  }
}

bool JobLines::Next(std::string& line) {
  line.clear();
  std::string piece;
  bool any = false;
  for (;;) {
    bool ended = false;  // by a line feed
    if (!NextPiece(piece, ended)) return any;
    any = true;
    if (!ended) {  // text after the last line feed
      line += piece;
      return true;
    }
    if (!piece.empty() && piece.back() == '\r') {
      piece.pop_back();
      line += piece;
      return true;
    }
    line += piece;  // a line feed inside the text of a line
    line += '\n';
  }
}

// The bytes up to the next line feed, which is taken but not kept; false
// when nothing is left.
bool JobLines::NextPiece(std::string& piece, bool& ended) {
  piece.clear();
  bool any = false;
  for (;;) {
    if (at_ == buffer_.size() && !Fill()) return any;
    any = true;
    const std::size_t feed = buffer_.find('\n', at_);
    const std::size_t end = feed == std::string::npos ? buffer_.size() : feed;
    piece.append(buffer_, at_, end - at_);
    if (feed != std::string::npos) {
      at_ = feed + 1;
      ended = true;
      return true;
    }
    at_ = buffer_.size();
  }
}

// Reads the next bytes of the job; false at its end or on a read error.
bool JobLines::Fill() {
  if (!in_ || failed_) return false;
  try {
    in_->ReadAt(offset_, ReadSize, buffer_);
  } catch (const FileFault&) {
    failed_ = true;
    buffer_.clear();
  }
  at_ = 0;
  offset_ += static_cast<std::int64_t>(buffer_.size());
  return !buffer_.empty();
}

}  // namespace ft
