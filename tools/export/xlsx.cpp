#include "tools/export/xlsx.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <memory>
#include <string>

#include "records/files.h"
#include "storage/fault.h"
#include "storage/files.h"
#include "storage/printout_files.h"
#include "tools/export/rows.h"
#include "tools/export/xlsx_sheet.h"

namespace ft::exporter {

namespace {

namespace fs = std::filesystem;

// The folder the file is in: its own folder, or the working folder.
fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

void CheckWorkbookName(const fs::path& path) {
  const std::string shown = path.string();
  const fs::path name = path.filename();
  if (name.empty() || name == "." || name == "..") {
    throw ExportFault(shown + ": names a folder, not a workbook file");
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
std::string LibraryName(int fd, const fs::path& made) {
  const fs::path opened = "/proc/self/fd/" + std::to_string(fd);
  return StateOf(opened).kind == FileKind::File ? opened.string() : made.string();
}

struct FreeWorkbook {
  void operator()(lxw_workbook* book) const { lxw_workbook_free(book); }
};

// Both sheets into the file the library reaches at name; the workbook is
// told as shown.
void FillWorkbook(ExportSet& set, const std::string& name, const fs::path& shown,
                  std::uint32_t sheetRows) {
  // Rows written as they come keep the memory small whatever the department.
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  std::unique_ptr<lxw_workbook, FreeWorkbook> book(workbook_new_opt(name.c_str(), &options));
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
void WriteNewWorkbook(ExportSet& set, const fs::path& path, const fs::path& beside,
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

void WriteWorkbook(ExportSet& set, const fs::path& path, std::uint32_t sheetRows) {
  CheckWorkbookName(path);
  const fs::path beside = path.string() + std::string(BesideSuffix);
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
