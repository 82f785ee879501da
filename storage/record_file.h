#pragma once
// Fixed-length record files: every record of a file has the same length and
// is addressed by its number, from 1. Reads go through a window buffer and
// consecutive writes through a write-back buffer, so a walk over a large
// file costs a few large system calls, not one per record. No record
// travels from one call to the next: a read gives the caller the record's
// bytes, and a write takes all of them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ft {

struct RecordKind;
struct RecordTexts;

class RecordFile {
 public:
  // Opens the file for reading and writing; a file that does not exist is
  // created empty. Throws FileFault when it cannot be opened.
  static RecordFile Open(const std::filesystem::path& path, int recordLength);
  // Creates the file new and empty, exclusively and never through a link:
  // throws FileFault when anything stands at the name (CreateRecordFile
  // removes a leftover first) or it cannot be made.
  static RecordFile CreateNew(const std::filesystem::path& path, int recordLength,
                              unsigned mode = 0666);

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

  // Reads record n (1-based) whole into record, whose storage is reused;
  // false when it lies beyond the end of the file (record is then unchanged).
  bool ReadRecord(std::int64_t n, std::string& record);
  // What the file holds of record n: the whole record, or only the bytes
  // before the end of the file when it ends inside the record (none beyond).
  std::string ReadRecordPart(std::int64_t n);
  // The bytes of the whole records first .. first + count - 1 that the file
  // holds (fewer records when it ends before them, none beyond its end), in
  // one read where they are not in the read window already: a fire
  // fighter's detail group, or a small index held whole. A jump reads only
  // these records; a walk reads ahead. The view is valid until the next call
  // on this file.
  std::string_view ViewRecords(std::int64_t first, std::int64_t count);
  // Writes record as record n; n = count + 1 appends. A shorter record is
  // filled with blanks, a longer one cut to the record length.
  void WriteRecord(std::int64_t n, std::string_view record);
  // Writes the count records from first on (first may be the one behind
  // the last, to append), fill(char* bytes) putting all count *
  // RecordLength() of their bytes straight into the write-back buffer: a
  // writer of many records, without a copy of each. A fill that throws
  // leaves those bytes as it left them.
  template <class Fill>
  void WriteRecordsWith(std::int64_t first, std::int64_t count, Fill&& fill) {
    fill(PlaceWrite(first, count));
    FinishWrite(first, count);
  }
  // The most bytes that consecutive writes gather before they go to the
  // file (64 KB unless set): a writer of a whole large file, synced once it
  // is whole, asks for more, so that it goes out in a few large writes. A
  // block larger than 64 KB is started on its way to the disk as it is
  // written, so that the sync finds little left to write.
  void SetWriteBack(std::int64_t bytes);

  // Writes whole records (a multiple of the record length) from record first
  // on, at once: a large block goes to the file in one write.
  void WriteRecords(std::int64_t first, std::string_view records);

  // Writes out buffered bytes; throws FileFault on a failure.
  void Flush();
  // Flushes and forces the content to the disk (before a rename into place).
  void Sync();
  // Flushes and closes; throws FileFault on a failure. Later use is a fault.
  void Close();

 private:
  RecordFile(int fd, std::filesystem::path path, int recordLength, std::int64_t size);
  // Fills the read window from offset with at least need bytes (those the
  // file holds); a jump reads a small block, or only need bytes when exact.
  void FillWindow(std::int64_t offset, std::int64_t need, bool exact = false);
  // The bytes of record n that the file holds (fewer than a record when it
  // ends inside it), in the read window: valid until the next call.
  std::string_view Present(std::int64_t n);
  // The place of the count records from n on in the write-back buffer, for
  // the caller to fill whole, and the step that makes the filled records
  // part of the file.
  char* PlaceWrite(std::int64_t n, std::int64_t count = 1);
  void FinishWrite(std::int64_t n, std::int64_t count = 1);
  // Writes size bytes at offset, all of them; throws FileFault.
  void WriteStraight(const char* bytes, std::size_t size, std::int64_t offset);

  // The chunked routines cut and fill records in place, without a copy.
  friend int ReadRecordAt(RecordFile& file, const RecordKind& kind, std::int64_t n,
                          RecordTexts& texts);
  friend void WriteRecordAt(RecordFile& file, const RecordKind& kind, std::int64_t n,
                            const RecordTexts& texts);

  int fd_ = -1;
  std::filesystem::path path_;
  int recordLength_ = 1;
  std::int64_t size_ = 0;
  std::vector<char> window_;
  std::int64_t windowStart_ = 0;
  std::int64_t windowLength_ = 0;
  std::vector<char> pending_;
  std::int64_t pendingStart_ = 0;
  std::int64_t writeBack_;
};

// A record kind: its record length and the widths of the chunks into which
// the front of the record is cut; the bytes behind the last chunk are its tail.
struct RecordKind {
  int length;
  std::vector<int> chunks;
  int Used() const;
};

// One record as texts: one per chunk, and the tail, the bytes behind the
// last chunk, which no layout interprets and every rewrite carries along.
struct RecordTexts {
  std::vector<std::string> chunks;
  // As the file holds it after a read; a record written new has none, and
  // gets blanks there (so `{{texts...}}` may leave it out).
  std::string tail{};

  bool operator==(const RecordTexts&) const = default;
};

// Reads record n into its chunk texts and its tail, reusing their storage.
// Returns 0, or -1 when the record lies beyond the end of the file (a
// partial last record is not readable); the texts are then unchanged.
int ReadRecordAt(RecordFile& file, const RecordKind& kind, std::int64_t n, RecordTexts& texts);

// Writes record n: each text in its chunk and the tail behind the last,
// each filled with blanks when shorter and cut when longer. A record with
// no tail (a new one) has blanks behind its chunks.
void WriteRecordAt(RecordFile& file, const RecordKind& kind, std::int64_t n,
                   const RecordTexts& texts);

}  // namespace ft
