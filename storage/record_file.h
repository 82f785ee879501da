#pragma once
// Fixed-length record files: every record of a file has the same length and
// is addressed by its number, from 1. Reads go through a window buffer and
// consecutive writes through a write-back buffer, so a walk over a large
// file costs a few large system calls, not one per record.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ft {

class RecordFile {
 public:
  // Opens the file for reading and writing; a file that does not exist is
  // created empty. Throws FileFault when it cannot be opened.
  static RecordFile Open(const std::filesystem::path& path, int recordLength);

  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();  // flushes what is buffered (best effort; use Close to see failures)

  int RecordLength() const { return recordLength_; }
  const std::filesystem::path& Path() const { return path_; }
  // Length in bytes, buffered writes included.
  std::int64_t ByteLength() const { return size_; }
  // Whole records present: a partly present last record does not count.
  std::int64_t RecordCount() const { return size_ / recordLength_; }

  // Reads record n (1-based) whole into the record buffer; false when it
  // lies beyond the end of the file (the buffer is then unchanged).
  bool ReadRecord(std::int64_t n);
  // Reads the record-length bytes at record n without the end-of-file test;
  // bytes beyond the end read as they stood in the buffer before.
  void ReadRecordUnchecked(std::int64_t n);
  // Writes the record buffer as record n; n = count + 1 appends.
  void WriteRecord(std::int64_t n);

  // The record buffer: the bytes of the last record read, or as the caller
  // last set them. Always exactly RecordLength() bytes (blanks at first).
  std::string& Buffer() { return buffer_; }
  const std::string& Buffer() const { return buffer_; }

  // Writes out buffered bytes; throws FileFault on a failure.
  void Flush();
  // Flushes and forces the content to the disk (before a rename into place).
  void Sync();
  // Flushes and closes; throws FileFault on a failure. Later use is a fault.
  void Close();

 private:
  RecordFile(int fd, std::filesystem::path path, int recordLength, std::int64_t size);
  void FillWindow(std::int64_t offset);
  int fd_ = -1;
  std::filesystem::path path_;
  int recordLength_ = 1;
  std::int64_t size_ = 0;
  std::string buffer_;
  std::vector<char> window_;
  std::int64_t windowStart_ = 0;
  std::int64_t windowLength_ = 0;
  std::vector<char> pending_;
  std::int64_t pendingStart_ = 0;
};

// A record kind: its record length and the widths of the chunks into which
// the front of the record is cut (the bytes behind the last are carried).
struct RecordKind {
  int length;
  std::vector<int> chunks;
  int Used() const;
};

using RecordTexts = std::vector<std::string>;

// Reads record n into one text per chunk. Returns 0, or -1 when the record
// lies beyond the end of the file (a partial last record is not readable);
// the texts are then unchanged.
int ReadRecordAt(RecordFile& file, const RecordKind& kind, std::int64_t n, RecordTexts& texts);

// Copies each text into its chunk of the record buffer (filled with blanks
// when shorter, cut when longer) and writes the buffer as record n; the bytes
// behind the last chunk are written as the buffer holds them.
void WriteRecordAt(RecordFile& file, const RecordKind& kind, std::int64_t n,
                   const RecordTexts& texts);

}  // namespace ft
