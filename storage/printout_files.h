#pragma once
// The files the printer destinations write and read: the printer file, the
// print jobs gathered in the data folder and the PDF files. An opening that
// fails gives the errno that tells why instead of a fault, so that the
// printer can say it in its own words ("a FIFO that no program reads").
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ft {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, CloseFile>;

// A file descriptor that is closed when it goes out of scope.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(Descriptor&& other) noexcept : fd_(other.Release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  void Reset(int fd);
  // The descriptor, no longer closed here.
  int Release();
  // Closes it now; false when the close failed (errno tells why).
  bool Close();

 private:
  int fd_ = -1;
};

// A stream opened, or the errno that tells why it was not.
struct OpenedFile {
  FileHandle file;
  int error = 0;
};

// A descriptor opened (Get() >= 0), or the errno that tells why it was not.
struct OpenedDescriptor {
  Descriptor descriptor;
  int error = 0;
};

// Opens path for appending, creating it when missing, without waiting on
// it (ENXIO: a FIFO that no program reads) and through a link only when
// followLink (ELOOP: a link there). The stream writes straight through,
// blocking again, for a caller that gathers whole pages itself.
OpenedFile OpenPrinterFile(const std::filesystem::path& path, bool followLink);

// Creates the file at path exclusively for writing, never through a link
// (EEXIST when anything stands at the name).
OpenedDescriptor CreatePrintout(const std::filesystem::path& path);

// CreatePrintout as a stream. A file made on which no stream can be had is
// removed again and given as no file with error 0.
OpenedFile CreatePrintoutStream(const std::filesystem::path& path);

// Opens the file at path for reading.
OpenedDescriptor OpenPrintoutToRead(const std::filesystem::path& path);

// Forces what was written on the descriptor to the disk; 0, or the errno.
int SyncDescriptor(int fd);

// Gives the file at from the further name to, failing with EEXIST rather
// than replace what stands there; 0, or the errno.
int LinkAsNew(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes the file where it can: one that cannot be removed is left
// behind, unreported.
void RemoveIfPossible(const std::filesystem::path& path);

// The names of what the folder holds, folders among them; a folder that
// cannot be read gives what was read of it before, or none.
std::vector<std::string> NamesInFolder(const std::filesystem::path& dir);

// Whether a file can be made in the folder: one is made and removed again.
// 0, or the errno that tells why not.
int TryMakingFileIn(const std::filesystem::path& dir);

}  // namespace ft
