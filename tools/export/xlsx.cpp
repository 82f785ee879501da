#include "tools/export/xlsx.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <memory>
#include <string>
#include <string_view>

#include "records/files.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/printout_files.h"
#include "tools/export/rows.h"
#include "tools/export/xlsx_sheet.h"

namespace ft::exporter {

namespace {

using Path = std::filesystem::path;

// The folder the file is in: its own folder, or the working folder.
Path FolderOf(const Path& path) { return path.has_parent_path() ? path.parent_path() : Path("."); }

// Whether the name ends in ".xlsx", in capitals or not.
bool WorkbookSuffix(const std::string& name) {
  constexpr std::string_view suffix = ".xlsx";
  if (name.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    const char c = name[name.size() - suffix.size() + i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != suffix[i]) return false;
  }
  return true;
}

void CheckWorkbookName(const Path& path, const Path& departmentDir) {
  const std::string shown = path.string();
  const Path name = path.filename();
  if (name.empty() || name == "." || name == "..") {
    throw ExportFault(shown + ": names a folder, not a workbook file");
  }
  // No name of the department's own files ends so: a workbook there never
  // takes the place of one of them, or of a file beside one.
  if (!WorkbookSuffix(name.string()) && SameFile(FolderOf(path), departmentDir)) {
    throw ExportFault(shown + ": a workbook in the department's folder is named *.xlsx, " +
                      "so that it never replaces a file of the department");
  }
  const FileKind kind = StateOf(path).kind;
  if (kind == FileKind::Folder) throw ExportFault(shown + ": is a folder");
  if (kind == FileKind::Other) throw ExportFault(shown + ": not a plain file");
  const std::string folder = FolderOf(path).string();
  const FileKind folderKind = StateOf(folder).kind;
  if (folderKind == FileKind::None) {
    throw ExportFault(shown + ": the folder " + folder + " does not exist");
  }
  if (folderKind != FileKind::Folder) throw ExportFault(shown + ": " + folder + " is not a folder");
}

// The name under which the library writes the new file: the file made
// here, reached through its open descriptor, so that whatever is put at
// its name meanwhile (a link) is never written through; the name itself
// where the system offers no such way.
std::string LibraryName(int fd, const Path& made) {
  const Path opened = "/proc/self/fd/" + std::to_string(fd);
  return StateOf(opened).kind == FileKind::File ? opened.string() : made.string();
}

// Both sheets into the file the library reaches at name; the workbook is
// told as shown.
void FillWorkbook(ExportSet& set, const std::string& name, const Path& shown,
                  std::uint32_t sheetRows) {
  // Rows written as they come keep the memory small whatever the department.
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  std::unique_ptr<lxw_workbook, void (*)(lxw_workbook*)> book(
      workbook_new_opt(name.c_str(), &options), &lxw_workbook_free);
  if (!book) throw ExportFault(shown.string() + ": no memory for the workbook");
  SheetFormats formats(book.get());
  XlsxSheet cells(book.get(), formats, "cells", sheetRows);
  WriteCellRows(set, cells);
  cells.Finish();
  XlsxSheet fighters(book.get(), formats, "fire fighters", sheetRows);
  WriteWideRows(set, fighters);
  fighters.Finish();
  // The file is written as the workbook is closed, which frees it too; a
  // write that failed leaves its errno (a full disk) for the message.
  errno = 0;
  const lxw_error closed = workbook_close(book.release());
  if (closed != LXW_NO_ERROR) {
    const int error = errno;
    throw ExportFault(shown.string() + ": the workbook could not be written: " +
                      (error != 0 ? FailureReason(error) : std::string(lxw_strerror(closed))) +
                      " (" + shown.string() + " is unchanged)");
  }
}

// The workbook into the new file made at beside, whole on the disk.
void WriteNewWorkbook(ExportSet& set, const Path& path, const Path& beside,
                      std::uint32_t sheetRows) {
  OpenedDescriptor made = CreatePrintout(beside);
  if (made.descriptor.Get() < 0) throw FileFault("cannot create", beside.string(), made.error);
  try {
    FillWorkbook(set, LibraryName(made.descriptor.Get(), beside), path, sheetRows);
    if (const int error = SyncDescriptor(made.descriptor.Get()); error != 0) {
      throw FileFault("cannot write", beside.string(), error);
    }
    if (!made.descriptor.Close()) throw FileFault("cannot write", beside.string(), errno);
  } catch (...) {
    made.descriptor.Close();
    RemoveIfPossible(beside);
    throw;
  }
}

}  // namespace

void WriteWorkbook(ExportSet& set, const Path& path, const Path& departmentDir,
                   std::uint32_t sheetRows) {
  CheckWorkbookName(path, departmentDir);
  const Path beside = path.string() + std::string(BesideSuffix);
  try {
    // What an export stopped dead left beside the name.
    RemoveFile(beside);
    WriteNewWorkbook(set, path, beside, sheetRows);
    try {
      TakeModeAndOwner(beside, path);
      MoveFile(beside, path);
    } catch (...) {
      RemoveIfPossible(beside);
      throw;
    }
    SyncFolder(FolderOf(path));
  } catch (const FileFault& fault) {
    // The fault names its file: not the department's folder.
    throw ExportFault(fault.what());
  }
}

}  // namespace ft::exporter
