#pragma once
// A file opened for reading only: it is never created or changed (a
// diskette may be write-protected, a file named on the command line is the
// user's). Reads go through a window buffer, so that a walk through a large
// file costs a few large reads.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ft {

// How a name is opened: as a plain file only (a link, a FIFO, a device or
// a folder there is refused, never followed or waited on), or as the user
// named it on the command line (a link followed, a FIFO read).
enum class Opening { PlainFileOnly, AsNamed };

class InputFile {
 public:
  // std::nullopt when nothing stands at path. Throws FileFault when
  // something does that cannot be opened for reading (a folder, a file
  // without read permission; with PlainFileOnly, anything but a plain file).
  static std::optional<InputFile> Open(const std::filesystem::path& path,
                                       Opening opening = Opening::PlainFileOnly);

  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&& other) noexcept;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  const std::filesystem::path& Path() const { return path_; }
  // The length in bytes when the file was opened.
  std::int64_t Length() const { return length_; }

  // Reads size bytes from offset into bytes, which holds fewer when the
  // file ends before. Throws FileFault when the file cannot be read.
  void ReadAt(std::int64_t offset, std::size_t size, std::string& bytes);
  // Reads up to size bytes at offset straight into to, past the window (a
  // reader of large blocks); the number read, fewer when the file ends.
  std::size_t ReadInto(std::int64_t offset, char* to, std::size_t size) {
    return offset < 0 ? 0 : ReadStraight(offset, to, size);
  }

 private:
  InputFile(int fd, std::filesystem::path path, std::int64_t length);
  // Reads up to size bytes at offset straight into to; the number read.
  std::size_t ReadStraight(std::int64_t offset, char* to, std::size_t size);
  int fd_ = -1;
  std::filesystem::path path_;
  std::int64_t length_ = 0;
  std::vector<char> window_;
  std::int64_t windowStart_ = 0;
  std::int64_t windowLength_ = 0;
};

}  // namespace ft
