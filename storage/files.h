#pragma once
// Files as wholes: whether a file is there, small text files, removing,
// copying, shortening and syncing a file, folders. With the record
// files, the replacement of a set and the files of the printer
// (printout_files.h), these are the one way the system reaches the file
// system. A failure is a FileFault
// that names the file; a name with nothing behind it is an answer, not a
// failure.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/input_file.h"
#include "storage/record_file.h"

namespace ft {

// What stands at a name.
enum class FileKind { None, File, Folder, Other };

struct FileState {
  FileKind kind = FileKind::None;
  std::int64_t length = 0;  // in bytes, for a file
  unsigned mode = 0;        // its permission bits, for a file
};

// What stands at path, a link followed to what it names (a link to nothing
// is nothing). Throws FileFault when that cannot be told: a folder on the way
// that cannot be searched, a loop of links.
FileState StateOf(const std::filesystem::path& path);

// Whether anything stands at path: a file, a folder or anything else.
bool FileExists(const std::filesystem::path& path);

// Whether the two paths name the same file or folder; false when either
// names nothing.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// The first `most` bytes of the file, all of them unless told; std::nullopt
// when nothing stands at path. Throws FileFault when it cannot be read (a
// folder in its place, a read error).
std::optional<std::string> ReadTextFile(const std::filesystem::path& path,
                                        std::size_t most = std::numeric_limits<std::size_t>::max(),
                                        Opening opening = Opening::PlainFileOnly);

// Gives the file text as its whole content, creating it when it is missing.
// Throws FileFault when it cannot be written. A file that must never be seen
// half written is written beside its name and put in place by ReplaceFiles.
void WriteTextFile(const std::filesystem::path& path, std::string_view text);

// Writes text into a file made new at path, for a file written beside its
// final name: what stood at the name is removed (a link itself, never what
// it names) and the file is created exclusively, never through a link.
void WriteNewTextFile(const std::filesystem::path& path, std::string_view text);

// Gives the file at path text as its whole content, for a small file handed
// from one program to the next: the text is written into the new file
// beside (made new as WriteNewTextFile makes one), which is then renamed
// into place. Anything but a plain file at path (a link, a FIFO, a device,
// a folder) is refused, naming it, and never written through or waited on.
void ReplaceTextFile(const std::filesystem::path& path, const std::filesystem::path& beside,
                     std::string_view text);

// Adds text at the end of the plain file at path, made with first as its
// opening text when it is missing or empty, and syncs it. A write that
// fails part-way (a full disk) is taken back, so that the file ends where
// it ended before. Anything but a plain file at path is refused, naming it.
// Throws FileFault when the text cannot be added.
void AppendTextFile(const std::filesystem::path& path, std::string_view first,
                    std::string_view text);

// Removes the file (or an empty folder in its place). False when nothing
// stood there; throws FileFault when something does and cannot be removed.
bool RemoveFile(const std::filesystem::path& path);

// The record file opened new and empty, whatever a file of that name held:
// made new as WriteNewTextFile makes a file, never written through a link;
// with the permission bits mode (before the umask), such as those of the
// file it is to replace.
RecordFile CreateRecordFile(const std::filesystem::path& path, int recordLength,
                            unsigned mode = 0666);

// Gives the new file the permission bits of the file it is to replace, and
// its owner and group where this run may set them, so that a replacement
// leaves a file as open or as closed to others as it was. Nothing is done
// where nothing (or not a plain file) stands at replaced.
void TakeModeAndOwner(const std::filesystem::path& newFile, const std::filesystem::path& replaced);

// Copies the file from into a new file to, in place of whatever to held
// (made new the same way).
void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Moves the file from to the name to, in the same file system, in place of
// whatever file stood there.
void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Cuts the file to its first length bytes.
void ShortenFile(const std::filesystem::path& path, std::int64_t length);

// Forces the content of the file to the disk.
void SyncFile(const std::filesystem::path& path);

// Forces the names in the folder to the disk, after a rename into it. A file
// system that does not sync folders is not a failure.
void SyncFolder(const std::filesystem::path& dir);

// Makes the folder, and the folders on its way that are missing.
void MakeFolder(const std::filesystem::path& dir);

// Removes the folder if it holds nothing; false, with nothing removed, when
// it holds anything or cannot be removed.
bool RemoveEmptyFolder(const std::filesystem::path& dir);

// The names of what the folder holds other than folders, in no particular
// order; none when nothing stands at dir.
std::vector<std::string> FileNamesIn(const std::filesystem::path& dir);

}  // namespace ft
